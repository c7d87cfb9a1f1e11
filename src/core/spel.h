// SPDX-License-Identifier: GPL-3.0-or-later
// The flow of a game: new games and rounds, the deal, bidding, the turn
// driver, trick play, scoring and the end of a game, with their pauses.
// Everything shown or asked goes through the view's roles; the chain of
// play unwinds back to the caller wherever the human must bid or play.
#pragma once

#include "datum.h"
#include "spelstaat.h"
#include "weergave.h"
#include "zetten.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace wippel {

class HiScoreLijst;
class Opslag;
class Stoel;
class Verslag;
class Willekeur;
struct FataleFout;

struct SpelType {
    std::string tekst;
    std::string tooltip;
};
SpelType BepaalSpelType(const Opties& opties);

// The two named rule sets.
void ZetRegelsWippel(Opties& opties);
void ZetRegelsBoerenbridge(Opties& opties);

// The bidding balance in the status bar: "2 over", "Rond", "1 te weinig",
// in brackets until the third bidder has bid.
std::string SlagenOverTekst(const SpelStaat& s);

// Steps of one card move at an animation speed (0..6).
int VerschuifStappen(int animatiesnelheid);

class Spel : public SpelStaat {
public:
    // `stoel` plays the computer's seats and gives the human's hint.
    Spel(Weergave& weergave, HiScoreLijst& score, Opslag& opslag, Willekeur& rnd, Stoel& stoel);
    // Without a table or files yet; both can be handed in later.
    Spel(HiScoreLijst& score, Willekeur& rnd, Stoel& stoel);
    // One object for every role, or each role its own; a role left null
    // shows nothing.
    void ZetWeergave(Weergave& weergave) { ZetWeergaven(Weergaven::Alle(weergave)); }
    void ZetWeergaven(const Weergaven& rollen);
    void ZetOpslag(Opslag& opslag) { opslag_ = &opslag; }

    // Where "today" comes from (the highscore's month, the days played).
    void ZetKlok(std::function<Datum()> vandaag) { vandaag_ = std::move(vandaag); }
    // Who hears of every bid, card and trick; nobody by default.
    void ZetVerslag(Verslag* verslag) { verslag_ = verslag; }

    // Once at start-up, after the options and statistics were read.
    void InitVars();
    // At shutdown: the session's minutes go to the statistics.
    void TelSessieduur(const Tijdstip& start, const Tijdstip& nu);

    // Entries of a chain of play. Each returns when the human must act
    // or the game is over.
    void NieuwSpel();
    // Takes up a game kept at a moment `bewaar` of ZetBewaarpunt was called:
    // the position and what the game noted of it come from `staat`, the
    // options and statistics stay as they are. The table shows it at once,
    // and play goes on with the bid or card that was about to be asked.
    void Hervat(const SpelStaat& staat);
    // Called each time a bid or a card is about to be asked, once the move
    // before it and its trick or round are done with: the moment an
    // unfinished game can be kept.
    void ZetBewaarpunt(std::function<void()> bewaar) { bewaarpunt_ = std::move(bewaar); }
    void VoorspeldMens(int bod);
    void KaartGekozenMens(int kaartNr);

    // Menu commands; each asks first, and a Yes starts a new game.
    void MenuNieuwSpel();
    bool MenuNieuwSpelWippel();
    bool MenuNieuwSpelBoerenbridge();
    bool MenuRondmakenToestaan();
    bool MenuVerplichtIntroeven();
    bool PuntentellingOK(int puntenPerSlag, int strafpuntenPerSlag, bool foutVoorspeldNulPunten,
                         bool negatieveScores);
    void ToonSpelType();

    // The hint: a hand slot while a card is wanted, a bid while a bid is
    // wanted, -1 otherwise. Computed at most once per turn.
    int BerekenAdvies();
    void DebugWisseltruc();

    // The game stopped for good after a failed check of a computer player.
    bool Gestopt() const { return gestopt_; }
    // The program ends: a chain paused somewhere stops at its next step.
    void Stop();
    bool SpelIsAfgelopen() const { return afgelopen_; }

    // The round is over: its points, as the last card's record gives them,
    // go into the table of rounds.
    void RondeScoren(const KaartUitkomst& zet);
    void BepaalRangen();

    // Round `ronde` of this game as it stood after its last bid, before
    // its first card; null for a round not yet bid.
    const SpelStaat* RondeBegin(int ronde) const;
    // Whether each round's start is kept for RondeBegin (on by default); a
    // run that never looks back saves the copies.
    void BewaarRondeBegin(bool aan) { bewaarRondeBegin_ = aan; }
    // The cards laid in round `ronde`, in the order they were laid; empty
    // for a round not yet played.
    const std::vector<Kaart>& RondeKaarten(int ronde) const;
    // The seats, to play a round again as they played it.
    const Stoel& Stoelen() const { return stoel_; }

private:
    void ResetVars();
    void ResetRondeVars();
    void NieuwSpelKeten();
    void NieuweRonde();
    void TafelLeeg();
    void Delen();
    void VolgendeBeurt();
    void Voorspellen();
    void Bewaarpunt()
    {
        if (bewaarpunt_)
            bewaarpunt_();
    }
    // Everything of the round on the table at once, without motion.
    void ToonTafel();
    // A computer player is about to decide at the level of the option.
    void NoteerSterkte(int speler) { SpelSterkte = std::max(SpelSterkte, SterkteVan(opties, speler)); }
    void Voorspeld(const BodUitkomst& zet);
    void KaartLeggen(int kaartNr);
    void SlagNaarHoogste(const KaartUitkomst& zet);
    void SpelAfgelopen();

    // Pauses and waits may let a new game start; the old chain then stops.
    void Wacht(float seconden);
    void ZegHulp(HulpMoment moment);
    void ControleerKeten(uint64_t generatie) const;
    void Keten(const std::function<void()>& stap);
    // A computer player broke its own rules: the game stops for good, with
    // the box that says so.
    void Fataal(const FataleFout& fout);
    // A call that may handle window events, followed by the check that
    // this chain's game still runs.
    template <typename Roep>
    decltype(auto) Bewaakt(Roep&& roep)
    {
        const uint64_t generatie = generatie_;
        if constexpr (std::is_void_v<std::invoke_result_t<Roep>>) {
            roep();
            ControleerKeten(generatie);
        } else {
            auto resultaat = roep();
            ControleerKeten(generatie);
            return resultaat;
        }
    }

    // Texts for the table are made only when it shows them.
    template <typename Maak>
    void Status(Maak&& maak)
    {
        if (tafel_->ToontTeksten())
            tafel_->StatusTekst(maak());
    }
    void Status(const char* tekst)
    {
        if (tafel_->ToontTeksten())
            tafel_->StatusTekst(tekst);
    }

    // The rules in force, read from the options when a game starts and
    // whenever the human acts: only a new game changes them, and a move
    // needs them at every card.
    void LeesRegels() { regels_ = Regels::Van(opties); }
    Regels regels_;

    TafelWeergave* tafel_;
    GastvrouwWeergave* gastvrouw_;
    GeluidWeergave* geluid_;
    OnderbrekingWeergave* onderbreking_;
    HiScoreLijst& score_;
    Opslag* opslag_;
    Willekeur& rnd_;
    Stoel& stoel_;
    std::function<Datum()> vandaag_;
    Verslag* verslag_ = nullptr;
    std::function<void()> bewaarpunt_;
    std::vector<std::optional<SpelStaat>> rondeBegin_;
    std::vector<std::vector<Kaart>> rondeKaarten_;
    bool bewaarRondeBegin_ = true;
    uint64_t generatie_ = 0;
    bool gestopt_ = false;
    bool afgelopen_ = false;
};

} // namespace wippel
