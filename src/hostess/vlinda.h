// SPDX-License-Identifier: GPL-3.0-or-later
// The hostess Vlinda: which remark she makes for what just happened, her
// verdict at the end of a game, the guided help's instructions and how they
// fade as the player learns, switching the help on and off, and the wait
// for "Doorgaan". She is the game's hostess role herself. All choosing
// happens here; showing goes through a VlindaScherm, so a test or the
// simulator can run her without a window. She speaks the language in force.
#pragma once

#include "core/spelstaat.h"
#include "core/weergave.h"
#include "taal/tekst.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace wippel {

class Willekeur;

// What the hostess needs from the table. Widths in twips, times in ms.
class VlindaScherm {
public:
    virtual ~VlindaScherm() = default;

    // The bubble with this text, above her speaking face. A remark goes away
    // by itself after `spreektijd`; help (isHulp) stays up, with "Stop
    // uitleggen" and, when toonDoorgaan, with a blinking "&Doorgaan".
    virtual void ToonPraatwolkje(const std::string& tekst, int breedte, bool isHulp, bool toonDoorgaan,
                                 int spreektijd) = 0;
    // Bubble and tail away; the face looks about again after a moment.
    virtual void WegPraatwolkje() = 0;
    // Bubble and tail away, and nothing else.
    virtual void VerbergPraatwolkje() = 0;
    virtual bool PraatwolkjeZichtbaar() const = 0;
    // The arrow at the bid buttons, at once.
    virtual void ZetPijltje(bool zichtbaar) = 0;
    // Lets the arrow blink while it is wanted.
    virtual void KnipperPijltje() = 0;
    // Handles window events until EindigWachten is called.
    virtual void WachtOpDoorgaan() = 0;
    // Ends every wait that is open.
    virtual void EindigWachten() = 0;
    virtual void SpeelGeluid(const std::string& gebeurtenis) = 0;
    // A remark with an offer to replay this round; a screen without the
    // offer's button shows the remark alone.
    virtual void ToonAanbod(const std::string& tekst, int breedte, int spreektijd, int /*ronde*/)
    {
        ToonPraatwolkje(tekst, breedte, false, false, spreektijd);
    }
};

// One step of her face between remarks: the picture and how long it stays.
struct Gezicht {
    int plaatje = 300;
    int interval = 0;
};

class clsVlinda : public GastvrouwWeergave {
public:
    static constexpr int MaxTeksten = 30;
    static constexpr int AantalKlikTeksten = 23;
    static constexpr int Marge = 120;          // twips
    static constexpr int MinHulpBreedte = 1455; // room for the 1215-wide buttons
    static constexpr int Spreekduur = 2400;     // ms, plus 80 per character
    static constexpr int TerugNaWeg = 500;      // ms until the face moves again

    clsVlinda(const SpelStaat& spel, Willekeur& rnd);

    const SpelStaat& Staat() const { return spel_; }

    // Nothing is shown without a screen (and nothing waits).
    void ZetScherm(VlindaScherm* scherm) { scherm_ = scherm; }
    // The hour of the day for the fourth click remark; the clock by default.
    void ZetUur(std::function<int()> uur) { uur_ = std::move(uur); }

    // Remarks.
    int16_t GekozenTekst = 0;
    std::string CommentaarTekst;
    int32_t Voorspelling = 0; // 0 nothing to say, 1 she called the bid low, 2 high

    void Zeg(Gebeurtenis gebeurtenis) override;
    void AfgelopenCommentaar() override;
    void VlindaVoorspelling(int oordeel) override { Voorspelling = oordeel; }
    // After a missed bid she offers to find out whether it could have been
    // made; only when she makes remarks, and without a random draw.
    static constexpr const char* TerugblikAanbod
        = WIPPEL_NOOP("Vlinda", "Dat ging niet goed. Zal ik uitzoeken of je het had kunnen halen?");
    static constexpr int AanbodExtraTijd = 5000; // ms: time to answer
    void BiedTerugblikAan(int ronde) override;
    // Key and sound of the end-of-game verdict (sound empty: none).
    struct Afloop {
        Gebeurtenis gebeurtenis;
        std::string geluid;
    };
    Afloop AfgelopenOordeel() const;

    // The candidates of the last Zeg, 1..AantalTeksten().
    int AantalTeksten() const { return aantalTeksten_; }
    const std::string& Teksten(int i) const { return teksten_.at(i); }
    int KlikTeller() const { return klikTeller_; }

    // Guided help.
    std::string HulpTekst;
    bool HulpToonDoorgaanknop = false;

    void ZegHulp(HulpMoment moment) override;
    bool ToonPijltje() const { return toonPijltje_; }
    void ZetToonPijltje(bool aan);
    // Applies the option Spelhulp after it changed; the counter of tricks
    // played with help restarts at 1.
    void SpelhulpAanUit(int16_t& hulpSlagen);

    // The bubble.
    void ToonPraatwolkje(bool isHulp);
    void WegPraatwolkje();
    // The game hides the bubble itself when the human bids or plays.
    void VerbergPraatwolkje(bool ookPijltje) override;

    // True while an instruction holds the game until "Doorgaan".
    bool WachtOpDoorgaan() const override { return wachtOpDoorgaan_; }
    // The bubble's "&Doorgaan".
    void Doorgaan();
    // A new game began: a wait of the old one ends and its bubble goes.
    void BreekWachtAf();
    void NieuwSpel() override { BreekWachtAf(); }

    // The face between remarks, from the game's random generator.
    Gezicht KiesGezicht();
    // The same from two numbers in [0, 1).
    static Gezicht GezichtVoor(double kans, double duur);

    // Width of the bubble for a text, in twips.
    static int PraatwolkjeBreedte(const std::string& tekst, bool isHulp);
    // How long a remark stays up, in ms.
    static int Spreektijd(const std::string& tekst);
    // Characters, not bytes: "Oké." is four long.
    static int Lengte(const std::string& tekst);

private:
    void VlindaTekst(const std::string& tekst);
    void VulTeksten(Gebeurtenis gebeurtenis);
    void VerdictTeksten();
    std::string HulpVoor(HulpMoment moment);
    std::string KiesEenKaart() const;
    std::string SlagNaarHoogste() const;
    bool StandaardTelling() const;
    double Gemiddelde() const;

    const SpelStaat& spel_;
    Willekeur& rnd_;
    VlindaScherm* scherm_ = nullptr;
    std::function<int()> uur_;

    std::array<std::string, MaxTeksten + 1> teksten_;
    int aantalTeksten_ = 0;
    int klikTeller_ = 0;
    bool toonPijltje_ = false;
    bool wachtOpDoorgaan_ = false;
    uint64_t wachtNummer_ = 0;
};

} // namespace wippel
