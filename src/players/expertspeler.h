// SPDX-License-Identifier: GPL-3.0-or-later
// The expert computer player: the strong player's search over drawn deals
// of the unseen cards, with the deals weighed by all the table has shown.
// A larger draw is weighed at once by the bids and by every card the
// others laid this round, each judged as the player at that seat would
// play (a usual computer player to the card, a strong one or a person
// more loosely), and the deals to play out are drawn again from it in
// proportion to their weight. Its draws come from a generator of its own,
// seeded from the game's seed, the seat and the decision; it reads nothing
// of the others' hands.
#pragma once

#include "bodbewijs.h"
#include "computerspeler.h"
#include "niveau.h"
#include "spelbewijs.h"
#include "sterkespeler.h"
#include "trekking.h"
#include "uitspelen.h"

#include <array>
#include <cstdint>
#include <vector>

namespace wippel {

// What the expert player weighs; each part can be left out to measure it.
struct ExpertOnderdelen {
    int trekkingen = 4;       // deals drawn for every deal played out
    bool bodBewijs = true;    // weigh deals by the bids
    bool spelBewijs = true;   // weigh deals by the cards laid
    bool wieErZit = true;     // each seat as what sits there, else all usual
    SpelBewijs::Afwijking afwijking{};
    // The weighed deals must amount to this share of the deals played out
    // at least, or the weights are flattened; 0: never.
    double spreiding = 0.25;
};

class ExpertSpeler : public Stoel {
public:
    explicit ExpertSpeler(uint64_t zaad = 0, Denktijd denktijd = {}, ExpertOnderdelen onderdelen = {});

    void ZetZaad(uint64_t zaad) { zaad_ = zaad; }
    void ZetDenktijd(const Denktijd& denktijd);
    // Who sits at each seat; the expert's own seat is not read. Set so, it
    // stays: the table's own word (ZieTafel) no longer changes it.
    void ZetTafel(const Tafelbezetting& wie)
    {
        wie_ = wie;
        vasteTafel_ = true;
    }
    void ZieTafel(const std::array<int, AantalSpelers + 1>& niveaus) override;

    Bod Bied(const Positie& s, const Regels& regels, int speler) override;
    int KiesKaart(const Positie& s, const Regels& regels, int speler) override;
    // The same player without the clock, at the same table.
    std::unique_ptr<Stoel> Naspeler() const override
    {
        auto naspeler = std::make_unique<ExpertSpeler>(zaad_, ZonderKlok(denktijd_), onderdelen_);
        naspeler->wie_ = wie_;
        naspeler->vasteTafel_ = vasteTafel_;
        return naspeler;
    }

    // The deals played out for the last decision, counted with their weight.
    int Monsters() const { return monsters_; }
    // And how many different ones that were.
    int Uitgespeeld() const { return uitgespeeld_; }

private:
    // One drawn deal: the hands of the three others.
    struct Deling {
        std::array<std::array<Kaart, MaxSlots + 1>, AantalSpelers + 1> hand;
    };

    template <typename Speel>
    int Kies(const Positie& s, const Regels& regels, int speler, uint64_t beslissing, const Keuzes& keuzes,
             Speel speel);
    // Draws the weighed deals; returns how many.
    // Flattens the first n weights until they amount to `nodig` deals at
    // least; returns their new sum.
    double Verzacht(int n, double nodig, double totaal);
    int TrekVoorraad(int speler, Loting& loting, std::chrono::steady_clock::time_point start);
    void Bewaar(Deling& d, int speler) const;
    void Leg(const Deling& d, int speler);

    ComputerSpeler gewoon_;
    uint64_t zaad_;
    Denktijd denktijd_;
    ExpertOnderdelen onderdelen_;
    Tafelbezetting wie_{};
    bool vasteTafel_ = false;
    int monsters_ = 0;
    int uitgespeeld_ = 0;
    Trekking trekking_;
    BodBewijs bodBewijs_;
    SpelBewijs spelBewijs_;
    uint64_t onbekend_ = 0;
    std::vector<Deling> voorraad_;
    std::vector<double> gewicht_;
    std::vector<double> logGewicht_;
    std::vector<int> keer_;
    std::array<double, MaxSlots + 1> som_{};
    Positie monster_;
    Positie werk_;
};

} // namespace wippel
