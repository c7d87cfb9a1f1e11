// SPDX-License-Identifier: GPL-3.0-or-later
// How the table keeps up with a card move, with cards that grew with a
// maximised 1920 x 1080 window: one frame (the card one step further and
// the table painted again where it was and where it is), and a whole move
// in wall time at each position of the "Animaties" slider. Runs on the
// offscreen platform unless another is asked for (QT_QPA_PLATFORM=xcb
// maximises the window on the display); QT_SCALE_FACTOR=2 gives a screen
// of twice the pixel density.
#include "core/spel.h"
#include "storage/paden.h"
#include "table/beeld.h"
#include "table/frmmain.h"
#include "table/speeltafel.h"
#include "table/toepassing.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

#include <fstream>
#include <memory>

namespace {

using namespace wippel;

// The client area of a maximised window on a 1920 x 1080 screen.
constexpr QSize Gemaximaliseerd(1920, 1056);

struct Tafel {
    QTemporaryDir map;
    std::unique_ptr<Toepassing> app;
    bool klaar = false; // shown at its size

    Tafel()
    {
        std::ofstream ini(map.filePath("wippel.ini").toStdString());
        ini << "[Opties]\r\nAutomatischeKaarten = 1\r\nSpelhulp = 0\r\nCommentaar = 0\r\n"
               "Spelsnelheid = 6\r\nAnimatiesnelheid = 6\r\n";
        ini.close();
        app = std::make_unique<Toepassing>(BestandsplaatsenIn(map.path().toStdString()));
        app->ZetStop([] {});
        app->Main(Gemaximaliseerd.width());
        frmMain& v = app->venster();
        // Offscreen the window takes the size it would have maximised; on a
        // display the window manager maximises it, a moment later.
        const bool scherm = QGuiApplication::platformName() != QLatin1String("offscreen");
        const QSize maat(Gemaximaliseerd.width(), Gemaximaliseerd.height() + v.menuBar()->sizeHint().height());
        if (scherm)
            v.showMaximized();
        else
            v.resize(maat);
        QElapsedTimer wacht;
        wacht.start();
        const auto klaarVoorBeeld = [&] {
            return (scherm ? v.isMaximized() : v.size() == maat) && v.windowHandle() && v.windowHandle()->isExposed();
        };
        while (!klaarVoorBeeld() && wacht.elapsed() < 3000) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(10);
        }
        // Sizes settle after the state.
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(10);
        }
        klaar = klaarVoorBeeld();
        v.Tafel().FormResize();
        QApplication::processEvents();
    }
};

// Counts the paints of a widget, to be sure each frame painted.
struct Verf : QObject {
    long long keer = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++keer;
        return false;
    }
};

void BM_BeeldVanEenBeweging(benchmark::State& state)
{
    Tafel tafel;
    frmMain& v = tafel.app->venster();
    if (!tafel.klaar) {
        state.SkipWithError("the window did not get its size on the screen");
        return;
    }
    Beeld* kaart = v.Tafel().TafelBeeld(3);
    kaart->ZetKaart(Kaart{12, 4});
    kaart->show();
    kaart->raise();
    // From the top fan to the table in the slowest move's steps.
    const QPoint van = v.Tafel().HandBeeld(3, 1)->pos();
    const QPoint naar = Speeltafel::Pixels(v.Tafel().TafelIndeling().opTafel[2]).topLeft();
    const int n = VerschuifStappen(0);
    kaart->move(van);
    kaart->repaint(); // the face drawn once into the cache
    Verf verf;
    kaart->installEventFilter(&verf);
    int h = 0;
    for (auto _ : state) {
        h = (h + 1) % (n + 1);
        // What a frame paints: the table where the card was and where it is.
        const QRect oud = kaart->geometry();
        kaart->move(van + (naar - van) * h / n);
        kaart->parentWidget()->repaint(oud.united(kaart->geometry()));
    }
    kaart->removeEventFilter(&verf);
    if (verf.keer < state.iterations())
        state.SkipWithError("not every frame painted the card");
    state.counters["kaart_px"] = kaart->width();
    state.counters["ratio"] = v.devicePixelRatioF();
    state.counters["verfd_per_beeld"] = benchmark::Counter(double(verf.keer), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BeeldVanEenBeweging)->Unit(benchmark::kMillisecond);

void BM_BewegingPerSnelheid(benchmark::State& state)
{
    Tafel tafel;
    frmMain& v = tafel.app->venster();
    const int stappen = VerschuifStappen(int(state.range(0)));
    for (auto _ : state)
        v.SpeelKaart(3, 1, Kaart{12, 4}, "", stappen);
    state.counters["stappen"] = stappen;
}
BENCHMARK(BM_BewegingPerSnelheid)->DenseRange(0, 6)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
