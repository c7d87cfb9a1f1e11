// SPDX-License-Identifier: GPL-3.0-or-later
#include "eerstebeeld.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace wippel {

namespace {

// Watches every event until the first widget paints. A window paints all
// its widgets in one go, so once that paint event has been handled the
// frame is whole and on the screen.
class Wachter : public QObject {
public:
    // Installed on the application object, the filter sees events before the widgets they are
    // meant for.
    Wachter() : QObject(QCoreApplication::instance()) { QCoreApplication::instance()->installEventFilter(this); }

    void Voeg(QObject* context, std::function<void()> daarna) { wachtend_.push_back({context, std::move(daarna)}); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // The paint has yet to be handled at this point, so Klaar is queued to run after it.
            // Removing the filter first keeps a second paint from queueing it again.
            QMetaObject::invokeMethod(this, [this] { Klaar(); }, Qt::QueuedConnection);
        }
        return false;
    }

    static Wachter* gedeeld;
    static bool geweest;

private:
    void Klaar()
    {
        // Both flags change before the callbacks run, so a callback that calls NaEersteBeeld is
        // posted to the event loop and does not join a list already emptied.
        gedeeld = nullptr;
        geweest = true;
        for (auto& [context, daarna] : std::exchange(wachtend_, {}))
            if (context)
                daarna();
        deleteLater();
    }

    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> wachtend_;
};

Wachter* Wachter::gedeeld = nullptr;
bool Wachter::geweest = false;

double Seconden(clockid_t klok)
{
    timespec nu{};
    clock_gettime(klok, &nu);
    return double(nu.tv_sec) + double(nu.tv_nsec) / 1e9;
}

// Milliseconds since the process started.
double Verstreken(const QByteArray& waarde)
{
    bool getal = false;
    const double begin = waarde.toDouble(&getal);
    // A small value such as "1" only switches the measurement on and falls through to the kernel's
    // start time.
    if (getal && begin > 1e9)
        return (Seconden(CLOCK_REALTIME) - begin) * 1000;
    // Field 22 of /proc/self/stat; the name in field 2 may hold spaces.
    std::ifstream stat("/proc/self/stat");
    std::string regel;
    std::getline(stat, regel);
    // Skipping the last bracket and the space after it makes field 3 the first one read, so the
    // loop ends with field 22 in veld.
    std::istringstream velden(regel.substr(regel.rfind(')') + 2));
    std::string veld;
    for (int i = 3; i <= 22 && velden >> veld; ++i) {
    }
    // The field counts ticks since boot: at 100 ticks a second, 5000 means 50 s. CLOCK_BOOTTIME
    // counts from boot as well, so the two can be subtracted.
    const double start = std::stod(veld) / double(sysconf(_SC_CLK_TCK));
    return (Seconden(CLOCK_BOOTTIME) - start) * 1000;
}

// Milliseconds of processor time of all threads so far.
double Processortijd()
{
    rusage gebruik{};
    getrusage(RUSAGE_SELF, &gebruik);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000 + double(t.tv_usec) / 1000; };
    return ms(gebruik.ru_utime) + ms(gebruik.ru_stime);
}

// Kilobytes, from the kernel's high-water mark of the resident set.
long PiekGeheugen()
{
    std::ifstream status("/proc/self/status");
    std::string naam;
    long kb = 0;
    while (status >> naam) {
        // Other labels lose the rest of their line, so the next word read is a label again.
        // Without this label the result is 0.
        if (naam == "VmHWM:" && status >> kb)
            return kb;
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

} // namespace

void NaEersteBeeld(QObject* context, std::function<void()> daarna)
{
    if (Wachter::geweest) {
        // Queued even now, so daarna does not run inside the caller, and it is dropped if context
        // is destroyed first.
        QMetaObject::invokeMethod(context, std::move(daarna), Qt::QueuedConnection);
        return;
    }
    if (!Wachter::gedeeld)
        Wachter::gedeeld = new Wachter;
    Wachter::gedeeld->Voeg(context, std::move(daarna));
}

void WachtOpEersteBeeld(std::chrono::milliseconds hoogstens)
{
    if (Wachter::geweest)
        return;
    QEventLoop lus;
    QTimer::singleShot(hoogstens, &lus, &QEventLoop::quit);
    // The loop is its own context: when the timer wins, lus is gone by the time of the first frame
    // and the callback holding its reference is skipped. Being last in the queue, it runs after
    // what was already waiting.
    NaEersteBeeld(&lus, [&lus] { lus.quit(); });
    lus.exec(QEventLoop::ExcludeUserInputEvents);
}

void MeetEersteBeeld(std::function<void()> einde)
{
    if (!qEnvironmentVariableIsSet("WIPPEL_EERSTE_BEELD"))
        return;
    NaEersteBeeld(QCoreApplication::instance(), [waarde = qgetenv("WIPPEL_EERSTE_BEELD"), einde = std::move(einde)] {
        std::printf("eerste beeld %.1f ms, processor %.1f ms, piek %ld kB\n", Verstreken(waarde), Processortijd(),
                    PiekGeheugen());
        // Output to a pipe or file is buffered, so it is written out before einde ends the
        // process.
        std::fflush(stdout);
        einde();
    });
}

} // namespace wippel
