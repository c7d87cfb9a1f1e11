// SPDX-License-Identifier: GPL-3.0-or-later
// The first frame on the screen: what can wait at start-up is done once it
// is there, and the start-up benchmark measures when it came (with
// WIPPEL_EERSTE_BEELD set the program reports the time and its peak memory
// until then, and ends).
#pragma once

#include <chrono>
#include <functional>

class QObject;

namespace wippel {

// Runs `daarna` from the event loop once the first frame of the program is
// on the screen (at once when it already was), unless `context` is gone by
// then. Several run in the order they were asked for.
void NaEersteBeeld(QObject* context, std::function<void()> daarna);

// Runs the event loop until the first frame is on the screen and what waited
// for it has run, at most `hoogstens` (at once when it already was). The
// player's input waits meanwhile, so nothing of the game starts inside.
void WachtOpEersteBeeld(std::chrono::milliseconds hoogstens);

// Nothing without WIPPEL_EERSTE_BEELD. The process started at the variable's
// value when that is a time in seconds since 1970 (bash's $EPOCHREALTIME
// just before exec), else at the kernel's start time of the process, which
// counts in 10 ms ticks. `einde` ends the process after the report. Ask for
// it before anything else waits for the first frame.
void MeetEersteBeeld(std::function<void()> einde);

} // namespace wippel
