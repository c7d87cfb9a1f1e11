// SPDX-License-Identifier: GPL-3.0-or-later
#include "signaalwacht.h"

#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace wippel {

namespace {

constexpr int Signalen[] = {SIGTERM, SIGHUP, SIGINT, SIGUSR1};

// A handler may do almost nothing: it passes the signal's number on through
// a pipe that the event loop reads.
int pijp[2] = {-1, -1};

// write is allowed inside a signal handler. errno is put back because the interrupted code may be
// about to read it. A full pipe drops the byte instead of blocking.
void Doorgeven(int signaal)
{
    const int bewaard = errno;
    const char teken = static_cast<char>(signaal);
    [[maybe_unused]] const ssize_t n = ::write(pijp[1], &teken, 1);
    errno = bewaard;
}

} // namespace

Signaalwacht::Signaalwacht(QObject* ouder) : QObject(ouder)
{
    // Non-blocking also lets Lees read until the pipe is empty. If this fails, melder_ stays null
    // and the signals keep their former handling.
    if (::pipe2(pijp, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    melder_ = new QSocketNotifier(pijp[0], QSocketNotifier::Read, this);
    connect(melder_, &QSocketNotifier::activated, this, &Signaalwacht::Lees);
    struct sigaction actie {};
    actie.sa_handler = Doorgeven;
    sigemptyset(&actie.sa_mask);
    actie.sa_flags = SA_RESTART;
    for (const int signaal : Signalen)
        ::sigaction(signaal, &actie, nullptr);
}

// The handlers go first, so no signal can write to a closed pipe; the notifier goes before the
// descriptor it watches.
Signaalwacht::~Signaalwacht()
{
    if (!melder_)
        return;
    for (const int signaal : Signalen)
        std::signal(signaal, SIG_DFL);
    delete melder_;
    ::close(pijp[0]);
    ::close(pijp[1]);
    pijp[0] = pijp[1] = -1;
}

// One wake-up may stand for several signals: each byte is one, handled in order of arrival.
void Signaalwacht::Lees()
{
    char teken;
    while (::read(pijp[0], &teken, 1) == 1) {
        if (teken == SIGUSR1)
            emit NaarVoren();
        else
            emit Afsluiten();
    }
}

void HaalNaarVoren(QWidget& venster)
{
    // Clears just the minimized bit, so a maximized window stays maximized.
    venster.setWindowState((venster.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    venster.show();
    venster.raise();
    venster.activateWindow();
}

} // namespace wippel
