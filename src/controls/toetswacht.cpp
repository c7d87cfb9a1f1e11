// SPDX-License-Identifier: GPL-3.0-or-later
#include "toetswacht.h"

#include <QEvent>
#include <QKeyEvent>

namespace wippel {

// Filters key events by swallowing them with true; Start begins the delay, and ingedrukt_ ties a
// release to a press that was let through.
ToetsWacht::ToetsWacht(QObject* parent, int bedenktijdMs) : QObject(parent), bedenktijd_(bedenktijdMs) {}

void ToetsWacht::Bewaak(QObject* object)
{
    object->installEventFilter(this);
}

void ToetsWacht::Start()
{
    getoond_.start();
    ingedrukt_.clear();
}

bool ToetsWacht::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* toets = static_cast<QKeyEvent*>(event);
        if (toets->isAutoRepeat())
            return true;
        if (event->type() == QEvent::KeyPress) {
            // Before the first Start the timer is invalid and presses are swallowed; with 1000 ms,
            // one at 999 is dropped and one at 1000 passes.
            if (!getoond_.isValid() || getoond_.elapsed() < bedenktijd_)
                return true;
            ingedrukt_.insert(toets->key());
        } else if (!ingedrukt_.remove(toets->key())) {
            return true;
        }
    }
    return QObject::eventFilter(object, event);
}

} // namespace wippel
