// SPDX-License-Identifier: GPL-3.0-or-later
// The green table inside the window: the four fans, the table cards and
// their moves, the bid markers, the names, the bid panel, the trump corner,
// the scoreblock's place, the hostess's corner and the podium, laid out for
// any window size. It shows what the game puts on the table and turns clicks
// and keys on it into the game's input.
#pragma once

#include "core/weergave.h"
#include "laatsteslag.h"
#include "tafelindeling.h"
#include "voorspelpaneel.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QVariantAnimation;

namespace wippel {

class Beeld;
class BeurtRing;
class DelingBeeld;
class HandLijst;
struct KaartStaat;
class clsVlinda;
class CtlPraatwolkje;
class CtlStatusBar;
class HiScoreLijst;
class Pijltje;
class Podium;
class PraatwolkjePunt;
class SchaduwTekst;
class ScoreBlok;
class TroefTekst;
class Spel;
class Speelveld;
class VlindaBeeld;
struct Menus;
enum class TafelDeel;

class Speeltafel : public QWidget, public TafelWeergave {
    Q_OBJECT

public:
    Speeltafel(Spel& spel, HiScoreLijst& hiscore, QWidget* parent = nullptr);
    ~Speeltafel() override;

    // What the window lends the table: its status bar, laid out at the
    // table's foot, and the context menus the table's parts open.
    void ZetStatusBar(CtlStatusBar* statusBar) { statusBar_ = statusBar; }
    void ZetMenus(const Menus* menus) { menus_ = menus; }
    void ZetVlinda(clsVlinda* vlinda) { vlinda_ = vlinda; }
    void ZetAchterkantMap(const QString& map) { achterkantMap_ = map; }

    // The pictures and texts that need the options, once they are read.
    void InitControls();
    void FormResize();
    void KaartgrootteInstellen();
    void ZetAchterkant();
    // The faces come from another deck: every picture is drawn again.
    void ZetVoorkant();
    void SchikKaartenVanSpeler(int p);
    void ToonRondjesVanSpeler(int p);
    void StartNaamWijzigen(int p);
    void ZetPraatwolkjeOpPunt();
    // No move goes on once the window closes.
    void Sluit() { gesloten_ = true; }

    // Elements, for the tests and for the pieces that plug in.
    QWidget* Speelveld() const;
    Podium* Einde() const { return fraEinde_; }
    ScoreBlok* Scoreblok() const { return picScore_; }
    Beeld* HandBeeld(int p, int k) const { return imgInHanden_[10 * (p - 1) + (k - 1)]; }
    Beeld* TafelBeeld(int p) const { return imgOpTafel_[p - 1]; }
    Beeld* RondjeBeeld(int p, int i) const { return imgSlagen_[10 * (p - 1) + (i - 1)]; }
    SchaduwTekst* NaamLabel(int p) const { return lblNaam_[p - 1]; }
    // Why the last card was refused, above the human's hand for a moment.
    SchaduwTekst* Weigering() const { return weigerTekst_; }
    BeurtRing* Beurt() const { return beurtRing_; }
    QPushButton* BiedKnop(int k) const { return cmdVoorspellen_[k]; }
    QWidget* BiedPaneel() const { return fraVoorspellen_; }
    Beeld* Aanwijzer() const { return imgKaartAanwijs_; }
    // The hand as one list and one Tab stop, for the keyboard and screen readers.
    HandLijst* Hand() const { return handLijst_; }
    LaatsteSlagBeeld* LaatsteSlag() const { return laatsteSlagBeeld_; }
    QLineEdit* NaamWijzig() const { return txtNaamWijzig_; }
    Beeld* Troef() const { return picTroef_; }
    QPushButton* HelpKnop() const { return cmdHelp_; }
    VlindaBeeld* Vrouw() const { return imgVrouw_; }
    CtlPraatwolkje* Praatwolkje() const { return praatwolkje_; }
    PraatwolkjePunt* PraatwolkjeStip() const { return praatwolkjePunt_; }
    Pijltje* BiedPijltje() const { return picPijltje_; }
    int AangewezenKaart() const { return aangewezenKaart_; }
    // Whose name the name menu was opened on.
    int MenuSpeler() const { return menuSpeler_; }
    // The table's small type, of the names and the status bar.
    static QFont KleineLetter();
    // Twips of the layout to pixels, in one place.
    static QRect Pixels(const Rechthoek& r);
    const Indeling& TafelIndeling() const { return indeling_; }
    // The help pop-up of one part of the table, at that part.
    static void ToonWatIsDit(QWidget* element, TafelDeel deel);

    // The last completed trick over the table, until a key or a click; not
    // while a card moves or a question waits.
    void ToonLaatsteSlag();

    // What the game puts on the table. The moves run the event loop: the
    // window hands them on as it does its boxes.
    bool ToontTeksten() const override { return true; }
    void StatusTekst(const std::string& tekst) override;
    void PaneelTekst(int paneel, const std::string& tekst) override;
    void PaneelTooltip(int paneel, const std::string& tooltip) override;
    void NieuwSpelTafel() override;
    void TafelLeeg() override;
    void SchikKaarten(int speler) override;
    void ToonHandKaart(int speler, int slot, const Kaart& kaart) override;
    void ToonHand(int speler) override;
    void ToonTafelKaart(int speler, const Kaart& kaart) override;
    void ToonTroef(const Kaart& kaart, const std::string& tooltip) override;
    void VerbergTroef() override;
    void ToonOpkomen(int opkomer) override;
    void SpeelKaart(int speler, int slot, const Kaart& kaart, const std::string& tooltip, int stappen);
    void HaalKaartBinnen(int speler, int winnaar, int stappen);
    void ToonRondjes(int speler) override;
    void ToonNaam(int speler) override;
    void ToonBiedPaneel(int hoogsteBod) override;
    void VerbergBiedPaneel() override;
    void WijsKaartAan(int slot) override;
    void ToonBeurt(int speler, int slagOpkomer) override;
    void Piep() override;
    void ToonScore() override;
    void ToonVoorspelling(bool aan) override;
    void ToonHiScore() override;
    void ToonRanglijst() override;

signals:
    // A trick was taken in, or a new game has none yet.
    void laatsteSlagBeschikbaar(bool beschikbaar);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void MaakTafel();
    Beeld* HandSlot(int i);   // created on first use
    Beeld* RondjeSlot(int i);
    QSize KaartMaat() const;  // twips
    double Schaal() const;    // how far automatic cards grew, else 1
    int WaaierStap(int p) const; // twips between the cards of a fan
    void ZetKaartMaat();      // the cards' widgets to KaartMaat
    void ZetTekstMaat();      // names, pointer and bid panel to Schaal
    // A card's way in twips: to `tussen` in the first `VerzamelDeel` of
    // the time when it has one, then on to `naar`.
    struct Vlucht {
        QWidget* beeld = nullptr;
        QPoint van;
        QPoint naar;
        std::optional<QPoint> tussen;
    };
    // Moves the cards together on the clock for `duur` seconds, a position
    // each frame; false when a new game or the closing took the table away
    // meanwhile, and the cards are no longer ours.
    bool Beweeg(const std::vector<Vlucht>& vluchten, double duur);
    bool Beweegt(const QWidget* beeld) const;
    // The hands just dealt, flown in from the dealer.
    void ToonDeling();
    void PlaatsPraatwolkje();
    void CentreerBiedPaneel();
    void PlaatsBeurtRing();
    void ZetWatIsDit();
    void ToonContextMenu(QMenu* menu);

    // For screen readers and the keyboard alone
    void MaakToegang();
    void ZetTabVolgorde();
    KaartStaat HandKaartStaat(const Beeld* kaart) const;
    // A player's name with his bid and his tricks, as a screen reader says it.
    void ZetNaamToegang(int p);
    void LegHandOmheen(); // the hand's list around its cards
    void HandKrijgtFocus();
    void HandNaKnop(); // after Vlinda's buttons
    // The points of the round just scored, to be read out.
    QString RondeUitslag() const;
    // The podium in words: the places, and whether the human won.
    QString RanglijstTekst() const;
    // What the keys of the ear say: the hand by suit, the trick so far,
    // the totals, the hint; a key that says nothing returns false.
    bool SpreekToets(const QString& toets);
    QString HandPerKleur() const;
    QString SlagTotNu() const;
    QString Stand() const;
    QString AdviesTekst(int advies) const;
    // Arrows, Home and End on the hand go over every card, as in a list.
    void BladerDoorHand(int toets);
    void ToonAanwijzer(); // the yellow arrow over the pointed card

    // Input
    bool ToetsIngedrukt(QKeyEvent* event);
    void ToetsLosgelaten(QKeyEvent* event);
    void ZoekAanTeWijzenKaart(char richting);
    void ToonAdvies();
    void VerbergAdvies();
    void HandKaartGeklikt(int i, Qt::MouseButton knop);
    void Bied(int bod);
    // A refused card: a hop with a red outline, and the reason by the hand.
    void ToonWeigering(int slot);
    void VerbergWeigering();
    void NaamAccepteren();
    void NaamAnnuleren();
    void NaamWegNaarHand();

    Spel& spel_;
    HiScoreLijst& hiscore_;
    CtlStatusBar* statusBar_ = nullptr;
    const Menus* menus_ = nullptr;
    clsVlinda* vlinda_ = nullptr;
    QString achterkantMap_;

    Indeling indeling_;
    wippel::Speelveld* fraSpelen_ = nullptr;
    Podium* fraEinde_ = nullptr;
    QWidget* fraTroef_ = nullptr;
    ScoreBlok* picScore_ = nullptr;
    Beeld* picTroef_ = nullptr;
    TroefTekst* troefTekst_ = nullptr;
    VlindaBeeld* imgVrouw_ = nullptr;
    CtlPraatwolkje* praatwolkje_ = nullptr;
    PraatwolkjePunt* praatwolkjePunt_ = nullptr;
    Pijltje* picPijltje_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
    std::array<Beeld*, 40> imgInHanden_{};
    std::array<Beeld*, 4> imgOpTafel_{};
    std::array<Beeld*, 40> imgSlagen_{};
    std::array<SchaduwTekst*, 4> lblNaam_{};
    VoorspelPaneel* fraVoorspellen_ = nullptr;
    std::array<QPushButton*, 11> cmdVoorspellen_{};
    Beeld* imgKaartAanwijs_ = nullptr;
    HandLijst* handLijst_ = nullptr;
    LaatsteSlagBeeld* laatsteSlagBeeld_ = nullptr;
    GespeeldeSlag laatsteSlag_;
    std::vector<QWidget*> bewegend_; // the cards in motion, which a new layout leaves alone
    DelingBeeld* deling_ = nullptr;
    BeurtRing* beurtRing_ = nullptr;
    QLineEdit* txtNaamWijzig_ = nullptr;
    QTimer* timResize_ = nullptr;

    // Counts the tables a new game laid out, so a move knows its own is gone.
    uint64_t tafelGeneratie_ = 0;
    int aangewezenKaart_ = 0;
    // The hint card raised while "/" is held, 0 for none: every layout of
    // the hand raises it, so a resize cannot lose or double the raise.
    int verhoogdeKaart_ = 0;
    int naamWijzigSpeler_ = 0;
    int gekozenKaart_ = 0; // the slot the human chose last
    std::array<uint16_t, 4> gespeeld_{}; // per player, bit k: slot k played this round
    Beeld* weigerKaart_ = nullptr;
    SchaduwTekst* weigerTekst_ = nullptr;
    QTimer* weigerTijd_ = nullptr;
    QVariantAnimation* weigerSprong_ = nullptr;
    int menuSpeler_ = 0;
    bool naamBezig_ = false;
    bool gesloten_ = false;
    double kaartSchaal_ = 1; // of automatic cards, from the last layout
    double tekstSchaal_ = 1; // what the names and the bid panel were last sized for
};

} // namespace wippel
