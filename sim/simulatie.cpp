// SPDX-License-Identifier: GPL-3.0-or-later
// Playing whole games one after another on one silent table.
#include "simulatie.h"

#include "core/automaat.h"

#include <chrono>

namespace wippel {

namespace {

// A seat of every level; the expert knows who he plays against.
std::vector<std::unique_ptr<Stoel>> Stoelen(uint64_t zaad, const Niveaus& niveau, int monsters,
                                            const ExpertOnderdelen& expert)
{
    const Denktijd denktijd{monsters, monsters, {}};
    std::vector<std::unique_ptr<Stoel>> stoelen;
    // A seat's place in this vector is its level number, so Computerniveaus() must list the levels
    // in the order of Niveau.
    for (const Computerniveau& n : Computerniveaus())
        stoelen.push_back(n.maak(zaad, denktijd));
    // The expert is made apart from the others, because he also needs his weighing parts and the
    // occupation of the table.
    auto expertSpeler = std::make_unique<ExpertSpeler>(zaad, denktijd, expert);
    Tafelbezetting wie{};
    for (int p = 1; p <= AantalSpelers; ++p)
        wie[p] = AlsTegenstander(niveau[p]);
    expertSpeler->ZetTafel(wie);
    // Replaces the expert that the loop put in this place; the table must therefore be set before
    // the pointer is moved away.
    stoelen[static_cast<size_t>(Niveau::Expert)] = std::move(expertSpeler);
    return stoelen;
}

} // namespace

// The lambda looks up a seat's level at the moment it is called, through this. A copied or moved
// Zitplaatsen would leave it pointing at the old object.
Zitplaatsen::Zitplaatsen(uint64_t zaad, const Niveaus& niveau, int monsters, const ExpertOnderdelen& expert)
    : niveau_(niveau), spelers_(Stoelen(zaad, niveau, monsters, expert),
                                [this](const Positie&, int speler) { return static_cast<int>(niveau_[speler]); })
{
}

namespace {

// Runs `beslis` and notes how long it took.
template <typename Beslissing>
auto Getimed(std::vector<double>& tijden, Beslissing beslis)
{
    // A steady clock, so a change of the system time cannot distort a duration. The time is noted
    // only after the decision has returned.
    const auto start = std::chrono::steady_clock::now();
    const auto keuze = beslis();
    tijden.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return keuze;
}

} // namespace

Stoel::Bod Zitplaatsen::Bied(const Positie& s, const Regels& regels, int speler)
{
    const int n = static_cast<int>(niveau_[speler]);
    Stoel& stoel = spelers_.VanNiveau(n);
    // Level 0 is played without timing, so its list in Denktijden stays empty and its moves cost
    // no clock calls.
    if (n == 0)
        return stoel.Bied(s, regels, speler);
    return Getimed(denktijden_[static_cast<size_t>(n)], [&] { return stoel.Bied(s, regels, speler); });
}

int Zitplaatsen::KiesKaart(const Positie& s, const Regels& regels, int speler)
{
    const int n = static_cast<int>(niveau_[speler]);
    Stoel& stoel = spelers_.VanNiveau(n);
    // Cards follow the same rule as bids, and both kinds of decision land in one list per level.
    if (n == 0)
        return stoel.KiesKaart(s, regels, speler);
    return Getimed(denktijden_[static_cast<size_t>(n)], [&] { return stoel.KiesKaart(s, regels, speler); });
}

// The members are built in the order of the class, with spel_ last, so the view, storage, random
// sequence and seats handed to it already exist and are destroyed after it.
Simulatie::Simulatie(uint64_t zaad, const Opties& opties, const Niveaus& niveau, int monsters,
                     const ExpertOnderdelen& expert)
    : rnd_(Willekeur::VasteReeks(zaad)), spelers_(zaad, niveau, monsters, expert),
      spel_(view_, score_, opslag_, rnd_, spelers_)
{
    // A fixed day: nothing of the run may depend on the date it ran.
    spel_.ZetKlok([] { return Datum{1, 1, 2000}; });
    // Nobody asks the simulator to play a round again.
    spel_.BewaarRondeBegin(false);
    for (int p = 1; p <= AantalSpelers; ++p)
        spel_.Spelers[p].Naam = StandaardNamen[p];
    spel_.InitVars();
    // Set after InitVars, so the rules of this run stand whatever InitVars fills in.
    spel_.opties = opties;
}

// Each call plays the next game: the random sequence is not restarted, so the same number of
// earlier calls is needed to reach the same game again.
bool Simulatie::SpeelSpel(Verslag* verslag)
{
    spel_.ZetVerslag(verslag);
    spel_.NieuwSpel();
    const bool heel = SpeelSpelUit(spel_);
    if (!heel) {
        // The general reason, used when the game stopped without a fatal error. A fatal error
        // replaces it with its own text, or with a fixed one when that text is empty. A successful
        // game leaves fout_ alone, so read it only after a false result.
        fout_ = "het spel liep vast";
        if (view_.fataal)
            fout_ = view_.fataleFout.empty() ? "een computerspeler brak zijn eigen regels" : view_.fataleFout;
    }
    // Detached after success and failure alike, since the listener belongs to the caller and may
    // be gone before spel_ is.
    spel_.ZetVerslag(nullptr);
    return heel;
}

void VerslagPaar::RondeBegint(const SpelStaat& s)
{
    if (eerste_)
        eerste_->RondeBegint(s);
    if (tweede_)
        tweede_->RondeBegint(s);
}

void VerslagPaar::Bod(const SpelStaat& s, int speler, int bod)
{
    if (eerste_)
        eerste_->Bod(s, speler, bod);
    if (tweede_)
        tweede_->Bod(s, speler, bod);
}

void VerslagPaar::KaartGespeeld(const SpelStaat& s, int speler, int slot)
{
    if (eerste_)
        eerste_->KaartGespeeld(s, speler, slot);
    if (tweede_)
        tweede_->KaartGespeeld(s, speler, slot);
}

void VerslagPaar::SlagGewonnen(const SpelStaat& s, int winnaar)
{
    if (eerste_)
        eerste_->SlagGewonnen(s, winnaar);
    if (tweede_)
        tweede_->SlagGewonnen(s, winnaar);
}

void VerslagPaar::RondeGescoord(const SpelStaat& s)
{
    if (eerste_)
        eerste_->RondeGescoord(s);
    if (tweede_)
        tweede_->RondeGescoord(s);
}

// Verslag has default bodies, as SpelStatistiek overrides only two of its calls. A new event that
// is not forwarded here would still compile, and neither listener would hear it.
void VerslagPaar::SpelAfgelopen(const SpelStaat& s)
{
    if (eerste_)
        eerste_->SpelAfgelopen(s);
    if (tweede_)
        tweede_->SpelAfgelopen(s);
}

} // namespace wippel
