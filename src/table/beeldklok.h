// SPDX-License-Identifier: GPL-3.0-or-later
// The pace of a card move's frames: a position stays on screen for one frame
// of the display, while the window keeps answering its events.
#pragma once

#include <QElapsedTimer>

class QWidget;

namespace wippel {

class BeeldKlok {
public:
    // One frame of the screen `venster` shows on, 60 Hz when it says none.
    explicit BeeldKlok(const QWidget* venster);

    // Lets the event loop run (paint, keys, menus) until the end of the
    // current frame; the next frame starts where this one should have
    // ended, so a slow paint does not stretch the whole move.
    void WachtOpVolgendBeeld();

    int BeeldDuurMs() const { return beeldDuurMs_; }

    // A refresh rate in Hz to the frame length in whole milliseconds,
    // within what a player can see as motion.
    static int BeeldDuurVoor(double hertz);
    // A refresh rate for every clock from now on instead of the screen's,
    // as another display would have it; 0 goes back to the screen's.
    static void ZetVerversing(double hertz);

private:
    int beeldDuurMs_;
    int beelden_ = 0;
    QElapsedTimer sinds_;
};

} // namespace wippel
