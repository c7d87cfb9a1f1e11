// SPDX-License-Identifier: GPL-3.0-or-later
// How the table keeps up with a card move, with the table grown for a
// maximised 1920 x 1080 or 3840 x 2160 window: one frame (the card one step
// further and the table painted again where it was and where it is), a
// whole move in wall time at each position of the "Animaties" slider, and
// the card motion of a whole game at the default speeds. Runs on the
// offscreen platform unless another is asked for (QT_QPA_PLATFORM=xcb
// maximises the window on the display); QT_SCALE_FACTOR=2 gives a screen
// of twice the pixel density.
#include "core/spel.h"
#include "storage/paden.h"
#include "table/beeld.h"
#include "table/beweging.h"
#include "table/frmmain.h"
#include "table/speeltafel.h"
#include "table/toepassing.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <fstream>
#include <memory>

namespace {

using namespace wippel;

// The client area of a maximised window on a 1920 x 1080 screen, or on a
// screen `schermBreedte` wide of the same shape.
QSize Gemaximaliseerd(int schermBreedte = 1920)
{
    return schermBreedte == 1920 ? QSize(1920, 1056) : QSize(schermBreedte, schermBreedte * 9 / 16 - 24);
}

struct Tafel {
    QTemporaryDir map;
    std::unique_ptr<Toepassing> app;
    bool klaar = false; // shown at its size

    explicit Tafel(int schermBreedte = 1920, const char* snelheden = "Spelsnelheid = 6\r\nAnimatiesnelheid = 6\r\n")
    {
        const QSize gemaximaliseerd = Gemaximaliseerd(schermBreedte);
        std::ofstream ini(map.filePath("wippel.ini").toStdString());
        ini << "[Opties]\r\nSpelhulp = 0\r\nCommentaar = 0\r\n" << snelheden;
        ini.close();
        app = std::make_unique<Toepassing>(BestandsplaatsenIn(map.path().toStdString()));
        app->ZetStop([] {});
        app->Main(gemaximaliseerd.width());
        frmMain& v = app->venster();
        // Offscreen the window takes the size it would have maximised; on a
        // display the window manager maximises it, a moment later.
        const bool scherm = QGuiApplication::platformName() != QLatin1String("offscreen");
        const QSize maat(gemaximaliseerd.width(), gemaximaliseerd.height() + v.menuBar()->sizeHint().height());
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
    Tafel tafel(int(state.range(0)));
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
BENCHMARK(BM_BeeldVanEenBeweging)->Arg(1920)->Arg(3840)->Unit(benchmark::kMillisecond);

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

// Times the card moves of the game it hands on to the window.
struct BewegingKlok : OnderbrekingWeergave {
    OnderbrekingWeergave& venster;
    double spelen = 0; // seconds
    double binnenhalen = 0;
    explicit BewegingKlok(OnderbrekingWeergave& v) : venster(v) {}

    void Wacht(float seconden) override { venster.Wacht(seconden); }
    void SpeelKaart(int speler, int slot, const Kaart& kaart, const std::string& tooltip, int stappen) override
    {
        QElapsedTimer klok;
        klok.start();
        venster.SpeelKaart(speler, slot, kaart, tooltip, stappen);
        spelen += klok.nsecsElapsed() / 1e9;
    }
    void HaalKaartBinnen(int speler, int winnaar, int stappen) override
    {
        QElapsedTimer klok;
        klok.start();
        venster.HaalKaartBinnen(speler, winnaar, stappen);
        binnenhalen += klok.nsecsElapsed() / 1e9;
    }
    std::optional<std::string> VraagTekst(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    bool VraagJaNee(const std::string&, const std::string&) override { return false; }
    void Melding(const std::string&, const std::string&, MeldingSoort) override {}
    void FataleFout(const std::string& tekst) override { venster.FataleFout(tekst); }
};

// One whole game at the default animation speed, the human playing the
// hint; the pauses are the fastest, as they are no card motion.
void BM_KaartbewegingVanEenSpel(benchmark::State& state)
{
    for (auto _ : state) {
        Tafel tafel(1920, "Animatiesnelheid = 4\r\nSpelsnelheid = 6\r\n");
        frmMain& v = tafel.app->venster();
        Spel& spel = tafel.app->spel();
        Weergaven rollen = v.Rollen();
        BewegingKlok klok(*rollen.onderbreking);
        rollen.onderbreking = &klok;
        spel.ZetWeergaven(rollen);
        QTimer speler;
        QObject::connect(&speler, &QTimer::timeout, [&spel] {
            if (spel.toestand == Toestand::Voorspel)
                spel.VoorspeldMens(spel.BerekenAdvies());
            else if (spel.toestand == Toestand::KiesKaart)
                spel.KaartGekozenMens(spel.BerekenAdvies());
        });
        speler.start(5);
        while (!spel.SpelIsAfgelopen())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        speler.stop();
        state.counters["spelen_s"] = klok.spelen;
        state.counters["binnenhalen_s"] = klok.binnenhalen;
        // The deal flies beside the game, on its own clock.
        double delen = 0;
        for (int r = 1; r <= spel.AantalRondes; ++r)
            delen += DeelDuur(4 * spel.KaartenPerRonde[r], 4);
        state.counters["delen_s"] = delen;
        state.counters["samen_s"] = klok.spelen + klok.binnenhalen + delen;
    }
}
BENCHMARK(BM_KaartbewegingVanEenSpel)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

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
