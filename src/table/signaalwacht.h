// SPDX-License-Identifier: GPL-3.0-or-later
// Signals from outside the window. The system ending the session (SIGTERM,
// SIGHUP) or Ctrl+C closes the game as its close box does, so what was
// played is saved; SIGUSR1 is a second start of the game asking this one to
// come to the front. At most one watcher lives in a process.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace wippel {

class Signaalwacht : public QObject {
    Q_OBJECT

public:
    explicit Signaalwacht(QObject* ouder = nullptr);
    ~Signaalwacht() override;

signals:
    void Afsluiten();
    void NaarVoren();

private:
    void Lees();

    QSocketNotifier* melder_ = nullptr;
};

// Brings the window up from the task bar and to the front.
void HaalNaarVoren(QWidget& venster);

} // namespace wippel
