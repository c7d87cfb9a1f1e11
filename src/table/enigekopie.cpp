// SPDX-License-Identifier: GPL-3.0-or-later
#include "enigekopie.h"

#include "storage/paden.h"

#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <csignal>

namespace wippel {

EnigeKopie::EnigeKopie(const std::string& map)
    : slot_(QString::fromStdString(PadPlusBestand(map, ".wippel.lock")))
{
    // Only a dead holder makes a lock stale, never its age: a game may run
    // for days.
    slot_.setStaleLockTime(0);
}

Kopie EnigeKopie::Claim()
{
    for (int poging = 0; poging < 20; ++poging) {
        if (slot_.tryLock(0))
            return Kopie::Enige;
        // A folder that takes no lock takes no files either.
        if (slot_.error() != QLockFile::LockFailedError)
            return Kopie::Enige;
        qint64 pid = 0;
        QString machine, programma;
        if (!slot_.getLockInfo(&pid, &machine, &programma) || pid <= 0) {
            // The holder is still writing its lock.
            QThread::msleep(50);
            continue;
        }
        if (!machine.isEmpty() && machine != QSysInfo::machineHostName())
            return Kopie::Onbereikbaar;
        if (::kill(static_cast<pid_t>(pid), SIGUSR1) == 0)
            return Kopie::NaarVoren;
        if (errno != ESRCH)
            return Kopie::Onbereikbaar;
        // The holder just ended: try again.
    }
    return Kopie::Onbereikbaar;
}

std::string AlGestartTekst(const std::string& map)
{
    return "Wippel is al gestart en speelt met de bestanden in " + map
        + ". Er kan maar één Wippel tegelijk met dezelfde bestanden spelen.";
}

} // namespace wippel
