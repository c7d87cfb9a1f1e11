// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's services for the game: opening a web page, an e-mail
// address or a document with the application the desktop has for it.
#pragma once

#include <QString>

class QWidget;

namespace wippel {

// Opens an address or document; false when the desktop has nothing to open it.
bool OpenBestand(const QString& document);

// Opens a file with its application, or says that it is missing.
void StartBestand(const QString& pad, QWidget* ouder);

} // namespace wippel
