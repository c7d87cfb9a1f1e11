// SPDX-License-Identifier: GPL-3.0-or-later
// For the tests of the searching players: whole seeded games with the
// usual judgement in every seat, each decision shown to the test first.
#pragma once

#include "core/automaat.h"
#include "core/hiscore.h"
#include "core/opslag.h"
#include "core/spel.h"
#include "core/willekeur.h"
#include "players/computerspeler.h"
#include "sim/stilleweergave.h"

#include <QTest>

#include <functional>

namespace wippel::test {

class Verklikker : public Stoel {
public:
    std::function<void(const Positie&, const Regels&, int)> bijElkeBeslissing;

    Bod Bied(const Positie& s, const Regels& r, int p) override
    {
        bijElkeBeslissing(s, r, p);
        return gewoon_.Bied(s, r, p);
    }
    int KiesKaart(const Positie& s, const Regels& r, int p) override
    {
        bijElkeBeslissing(s, r, p);
        return gewoon_.KiesKaart(s, r, p);
    }

private:
    ComputerSpeler gewoon_;
};

// Plays whole seeded games with `stoel` in the computer's seats.
inline void SpeelSpellen(Stoel& stoel, uint64_t zaad, int spellen, const Opties& opties)
{
    StilleWeergave view;
    HiScoreLijst score;
    GeenOpslag opslag;
    Willekeur rnd(Willekeur::VasteReeks(zaad));
    Spel spel(view, score, opslag, rnd, stoel);
    spel.InitVars();
    spel.opties = opties;
    for (int i = 0; i < spellen; ++i) {
        spel.NieuwSpel();
        QVERIFY(SpeelSpelUit(spel));
    }
}

// Boerenbridge with trumping in compulsory: every rule that differs.
inline Opties Boerenbridge()
{
    Opties o;
    ZetRegelsBoerenbridge(o);
    o.IntroevenVerplicht = true;
    return o;
}

} // namespace wippel::test
