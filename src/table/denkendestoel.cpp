// SPDX-License-Identifier: GPL-3.0-or-later
#include "denkendestoel.h"

#include <QEventLoop>

#include <exception>
#include <memory>
#include <thread>

namespace wippel {

namespace {

// Runs `beslis` on its own copy of the game on a thread and waits in a
// nested event loop. A new game or the end may come meanwhile; the chain
// that asked sees so once the answer is in, as after a pause.
template <typename Uitkomst, typename Beslis>
Uitkomst Denk(const SpelStaat& s, uint64_t zaad, const Denktijd& denktijd, Beslis beslis)
{
    struct Taak {
        SpelStaat staat;
        SterkeSpeler speler;
        Uitkomst uitkomst{};
        std::exception_ptr fout;
    };
    auto taak = std::make_unique<Taak>(Taak{s, SterkeSpeler(zaad, denktijd), {}, {}});
    QEventLoop lus;
    std::thread denker([&taak = *taak, &beslis, &lus] {
        try {
            taak.uitkomst = beslis(taak.speler, taak.staat);
        } catch (...) {
            taak.fout = std::current_exception();
        }
        QMetaObject::invokeMethod(&lus, &QEventLoop::quit, Qt::QueuedConnection);
    });
    lus.exec();
    denker.join();
    if (taak->fout)
        std::rethrow_exception(taak->fout);
    return taak->uitkomst;
}

} // namespace

DenkendeStoel::DenkendeStoel(uint64_t zaad, Denktijd denktijd) : zaad_(zaad), denktijd_(denktijd) {}

Stoel::Bod DenkendeStoel::Bied(const SpelStaat& s, int speler)
{
    if (!Computerspelers::Sterk(s, speler))
        return gewoon_.Bied(s, speler);
    return Denk<Bod>(s, zaad_, denktijd_, [speler](SterkeSpeler& sterk, const SpelStaat& staat) {
        return sterk.Bied(staat, speler);
    });
}

int DenkendeStoel::KiesKaart(const SpelStaat& s, int speler)
{
    if (!Computerspelers::Sterk(s, speler))
        return gewoon_.KiesKaart(s, speler);
    return Denk<int>(s, zaad_, denktijd_, [speler](SterkeSpeler& sterk, const SpelStaat& staat) {
        return sterk.KiesKaart(staat, speler);
    });
}

} // namespace wippel
