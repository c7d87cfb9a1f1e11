// SPDX-License-Identifier: GPL-3.0-or-later
#include "denkendestoel.h"

#include <QEventLoop>

#include <exception>
#include <memory>
#include <thread>

namespace wippel {

namespace {

// Runs `beslis` on its own copy of the position on a thread and waits in a
// nested event loop. A new game or the end may come meanwhile; the chain
// that asked sees so once the answer is in, as after a pause.
template <typename Uitkomst, typename Beslis>
Uitkomst Denk(const Positie& s, const Regels& regels, std::unique_ptr<Stoel> stoel, Beslis beslis)
{
    // Holds all the thread reads and writes about the position, so the game may change its own
    // while the loop below handles events. An exception is carried in `fout`, because one that
    // leaves a thread's function ends the program.
    struct Taak {
        Positie positie;
        Regels regels;
        std::unique_ptr<Stoel> stoel;
        Uitkomst uitkomst{};
        std::exception_ptr fout;
    };
    auto taak = std::make_unique<Taak>(Taak{s, regels, std::move(stoel), {}, {}});
    QEventLoop lus;
    // The references to the task, `beslis` and the loop stay valid because Denk joins the thread
    // before it returns.
    std::thread denker([&taak = *taak, &beslis, &lus] {
        try {
            taak.uitkomst = beslis(*taak.stoel, taak.positie, taak.regels);
        } catch (...) {
            taak.fout = std::current_exception();
        }
        // Queued, so the loop's own thread does the quitting. If the answer is ready before exec()
        // starts, the call waits in the queue; a direct quit at that moment would be lost and the
        // wait would not end.
        QMetaObject::invokeMethod(&lus, &QEventLoop::quit, Qt::QueuedConnection);
    });
    lus.exec();
    // After the join nothing else touches the task, so result and exception can be read without a
    // lock.
    denker.join();
    if (taak->fout)
        std::rethrow_exception(taak->fout);
    return taak->uitkomst;
}

} // namespace

DenkendeStoel::DenkendeStoel(int niveau, uint64_t zaad, const Denktijd& denktijd)
    : niveau_(niveau), zaad_(zaad), denktijd_(denktijd)
{
}

// Builds a new seat for each decision from the same level, seed and thinking time. Nothing the
// seat works out for one decision carries over to the next, and the table has to be passed on here
// before it is asked anything.
std::unique_ptr<Stoel> DenkendeStoel::Gezeten() const
{
    auto stoel = MaakStoel(niveau_, zaad_, denktijd_);
    stoel->ZieTafel(tafel_);
    return stoel;
}

Stoel::Bod DenkendeStoel::Bied(const Positie& s, const Regels& regels, int speler)
{
    // `speler` is captured by value; the position and rules come in as the task's copies, not as
    // the caller's `s` and `regels`.
    return Denk<Bod>(s, regels, Gezeten(),
                     [speler](Stoel& stoel, const Positie& positie, const Regels& r) {
                         return stoel.Bied(positie, r, speler);
                     });
}

int DenkendeStoel::KiesKaart(const Positie& s, const Regels& regels, int speler)
{
    return Denk<int>(s, regels, Gezeten(),
                     [speler](Stoel& stoel, const Positie& positie, const Regels& r) {
                         return stoel.KiesKaart(positie, r, speler);
                     });
}

Computerspelers DenkendeSpelers(uint64_t zaad, Computerspelers::NiveauKeuze keuze, Denktijd denktijd)
{
    std::vector<std::unique_ptr<Stoel>> stoelen;
    const auto niveaus = Computerniveaus();
    for (size_t n = 0; n < niveaus.size(); ++n) {
        // The index is the level, so the seats must stay in the order of Computerniveaus(). Levels
        // that think long are wrapped to run on a thread; the others answer directly in the
        // caller's.
        if (niveaus[n].denktLang)
            stoelen.push_back(std::make_unique<DenkendeStoel>(static_cast<int>(n), zaad, denktijd));
        else
            stoelen.push_back(niveaus[n].maak(zaad, denktijd));
    }
    return Computerspelers(std::move(stoelen), std::move(keuze));
}

} // namespace wippel
