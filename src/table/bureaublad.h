// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's services for the game: opening a web page, an e-mail
// address or a document with the application the desktop has for it.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace wippel {

// Opens an address or document; false when the desktop has nothing to open it.
bool OpenBestand(const QString& document);

// What opens a file's address; true when something took it.
using Opener = std::function<bool(const QUrl&)>;

// Opens a file with its application (the desktop's services, or `openen`).
// A missing file, or one that nothing on this computer can open, gets a
// warning box; the second names the folder the file is in.
void StartBestand(const QString& pad, QWidget* ouder, const Opener& openen = {});

} // namespace wippel
