// SPDX-License-Identifier: GPL-3.0-or-later
// The card table: the main window with the playing area, the four fans,
// the table cards, the bid markers, the bid panel, the trump corner, the
// scoreblock's place, the hostess's corner, the podium and the status bar.
// It is the game's Weergave: it shows what the game asks and turns clicks
// and keys into the game's input.
#pragma once

#include "core/datum.h"
#include "laatsteslag.h"
#include "core/weergave.h"
#include "menus.h"
#include "tafelindeling.h"
#include "voorspelpaneel.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;

namespace wippel {

class Beeld;
class HandLijst;
struct KaartStaat;
class frmAchterkant;
class Geschiedenis;
class clsVlinda;
class CtlPraatwolkje;
class CtlStatusBar;
class Pijltje;
class PraatwolkjePunt;
class VlindaBeeld;
class VlindaHoek;
class Willekeur;
class Geluidsysteem;
class HiScoreLijst;
class IniOpslag;
class Podium;
class SchaduwTekst;
class ScoreBlok;
class Spel;
enum class TafelDeel;

// What the table needs of the rest of the program for its commands.
struct Omgeving {
    IniOpslag* opslag = nullptr;
    Tijdstip* sessieStart = nullptr;
    std::string hiscorePad;
    QString achterkantMap;
    QString programmaMap;
    Geschiedenis* geschiedenis = nullptr;
};

class frmMain : public QMainWindow, public Weergave {
    Q_OBJECT

public:
    frmMain(Spel& spel, HiScoreLijst& hiscore, QWidget* parent = nullptr);
    ~frmMain() override;

    void ZetOmgeving(Omgeving omgeving);
    void ZetGeluid(Geluidsysteem* geluid) { geluid_ = geluid; }
    // Called when the window closes, for any reason: saves and ends.
    void ZetEinde(std::function<void()> einde) { einde_ = std::move(einde); }
    // How a fatal error ends the program; by default at once, saving nothing.
    void ZetFataalEinde(std::function<void()> einde) { fataalEinde_ = std::move(einde); }

    // The hostess, with the game's own random generator.
    void MaakVlinda(Willekeur& rnd);
    // Applies the option Spelhulp: check marks, the Help button, the hostess.
    void SpelhulpAanUit();
    clsVlinda* Vlinda() const { return vlinda_.get(); }
    void InitControls();
    // Shows the window at this size, frame included, centred on the screen.
    void ToonOpStartmaat(QSize maat);
    // Shows the window where the player left it (the option Vensterplaats);
    // false, showing nothing, when there is no such place or it does not
    // fit on the screen.
    bool ToonOpVensterplaats(const std::string& plaats);
    std::string Vensterplaats() const;
    void FormResize();
    void KaartgrootteInstellen();
    void SchikKaartenVanSpeler(int p);
    void ToonRondjesVanSpeler(int p);
    void StartNaamWijzigen(int p);

    // Elements, for the tests and for the pieces that plug in.
    CtlStatusBar* StatusBar() const { return statusBar_; }
    QWidget* Speelveld() const { return fraSpelen_; }
    Podium* Einde() const { return fraEinde_; }
    ScoreBlok* Scoreblok() const { return picScore_; }
    const Menus& MenuItems() const { return menus_; }
    Beeld* HandBeeld(int p, int k) const { return imgInHanden_[10 * (p - 1) + (k - 1)]; }
    Beeld* TafelBeeld(int p) const { return imgOpTafel_[p - 1]; }
    Beeld* RondjeBeeld(int p, int i) const { return imgSlagen_[10 * (p - 1) + (i - 1)]; }
    SchaduwTekst* NaamLabel(int p) const { return lblNaam_[p - 1]; }
    QPushButton* BiedKnop(int k) const { return cmdVoorspellen_[k]; }
    QWidget* BiedPaneel() const { return fraVoorspellen_; }
    Beeld* Aanwijzer() const { return imgKaartAanwijs_; }
    // The hand as one list and one Tab stop, for the keyboard and screen readers.
    HandLijst* Hand() const { return handLijst_; }
    LaatsteSlagBeeld* LaatsteSlag() const { return laatsteSlagBeeld_; }
    // The last completed trick over the table, until a key or a click; not
    // while a card moves or a question waits.
    void ToonLaatsteSlag();
    QLineEdit* NaamWijzig() const { return txtNaamWijzig_; }
    Beeld* Troef() const { return picTroef_; }
    QPushButton* HelpKnop() const { return cmdHelp_; }
    int AangewezenKaart() const { return aangewezenKaart_; }
    // Twips of the layout to pixels, in one place.
    static QRect Pixels(const Rechthoek& r);
    const Indeling& TafelIndeling() const { return indeling_; }

    // Weergave
    void StatusTekst(const std::string& tekst) override;
    void PaneelTekst(int paneel, const std::string& tekst) override;
    void PaneelTooltip(int paneel, const std::string& tooltip) override;
    void Wacht(float seconden) override;
    void NieuwSpelTafel() override;
    void TafelLeeg() override;
    void SchikKaarten(int speler) override;
    void ToonHandKaart(int speler, int slot, const Kaart& kaart) override;
    void VerbergHandKaart(int speler, int slot) override;
    void ToonHand(int speler) override;
    void ToonTroef(const Kaart& kaart, const std::string& tooltip) override;
    void VerbergTroef() override;
    void ToonOpkomen(int opkomer) override;
    void SpeelKaart(int speler, int slot, const Kaart& kaart, const std::string& tooltip, int stappen) override;
    void HaalKaartBinnen(int speler, int winnaar, int stappen) override;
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
    void Zeg(const std::string& gebeurtenis) override;
    void ZegHulp(const std::string& gebeurtenis) override;
    void AfgelopenCommentaar() override;
    void VlindaVoorspelling(int oordeel) override;
    void WegPraatwolkje(bool ookPijltje) override;
    bool WachtOpDoorgaan() const override;
    void SpeelGeluid(const std::string& gebeurtenis) override;
    void BiedTerugblikAan(int ronde) override;
    std::optional<std::string> VraagTekst(const std::string& vraag, const std::string& titel,
                                          const std::string& standaard) override;
    bool VraagJaNee(const std::string& vraag, const std::string& titel) override;
    void Melding(const std::string& tekst, const std::string& titel, MeldingSoort soort) override;
    void FataleFout(const std::string& tekst) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void MaakTafel();
    void MaakMenus();
    void MaakStatusBar();
    Beeld* HandSlot(int i);   // created on first use
    Beeld* RondjeSlot(int i);
    QSize KaartMaat() const;  // twips
    double Schaal() const;    // how far automatic cards grew, else 1
    int WaaierStap(int p) const; // twips between the cards of a fan
    void ZetKaartMaat();      // the cards' widgets to KaartMaat
    void ZetTekstMaat();      // names, pointer and bid panel to Schaal
    // Moves a card in `stappen` + 1 frames; false when a new game or the
    // closing took the table away meanwhile, and the card is no longer ours.
    bool Verschuif(QWidget* beeld, QPoint van, QPoint naar, int stappen, int afloop, bool naarVoren);
    void ZetAchterkant();
    void ToonHandVanMens();
    void PasStartmaatAan();
    QPoint MiddenOpScherm(QSize maat) const; // top left of a window of this size

    // For screen readers and the keyboard alone
    void MaakToegang();
    void ZetTabVolgorde();
    KaartStaat HandKaartStaat(const Beeld* kaart) const;
    // A player's name with his bid and his tricks, as a screen reader says it.
    void ZetNaamToegang(int p);
    void LegHandOmheen(); // the hand's list around its cards
    void HandKrijgtFocus();
    // The points of the round just scored, to be read out.
    QString RondeUitslag() const;

    // Input
    bool ToetsIngedrukt(QKeyEvent* event);
    void ToetsLosgelaten(QKeyEvent* event);
    void ZoekAanTeWijzenKaart(char richting);
    void ToonAdvies();
    void VerbergAdvies();
    void HandKaartGeklikt(int i, Qt::MouseButton knop);
    void Bied(int bod);
    void NaamAccepteren();
    void NaamAnnuleren();

    void SchakelOptie(bool& optie, std::initializer_list<QAction*> vinkjes);
    void ToonContextMenu(QMenu* menu);
    void ZetVinkjes();
    void PlaatsPraatwolkje();
    void ZetPraatwolkjeOpPunt();
    void ZetWatIsDit();
    void ToonWatIsDit(QWidget* element, TafelDeel deel);

    // Menu commands
    void MenuPuntentelling();
    void MenuStatistiek();
    // "Verloop van het spel": the sheet and chart of the rounds played so far.
    void MenuVerloop();
    void MenuAchterkant();
    void MenuSnelheid();
    void MenuGeluiden();
    void MenuInfo();
    // "Had ik het kunnen halen?" for a finished round of this game.
    void ToonTerugblik(int ronde);
    void MenuAfdrukken();
    void MenuHighscoreWissen();
    void MenuVerwijderen();
    void MeteenOptellenKlik();
    void RegelsGewijzigd();

    Spel& spel_;
    HiScoreLijst& hiscore_;
    Omgeving omgeving_;
    Geluidsysteem* geluid_ = nullptr;
    std::function<void()> einde_;
    std::function<void()> fataalEinde_;

    Indeling indeling_;
    QWidget* centraal_ = nullptr;
    QWidget* fraSpelen_ = nullptr;
    Podium* fraEinde_ = nullptr;
    QWidget* fraTroef_ = nullptr;
    ScoreBlok* picScore_ = nullptr;
    Beeld* picTroef_ = nullptr;
    VlindaBeeld* imgVrouw_ = nullptr;
    CtlPraatwolkje* praatwolkje_ = nullptr;
    PraatwolkjePunt* praatwolkjePunt_ = nullptr;
    Pijltje* picPijltje_ = nullptr;
    std::unique_ptr<clsVlinda> vlinda_;
    VlindaHoek* vlindaHoek_ = nullptr;
    frmAchterkant* achterkant_ = nullptr;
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
    QWidget* bewegend_ = nullptr; // the card in motion, which a new layout leaves alone
    QLineEdit* txtNaamWijzig_ = nullptr;
    CtlStatusBar* statusBar_ = nullptr;
    QTimer* timResize_ = nullptr;

    // Counts the tables a new game laid out, so a move knows its own is gone.
    uint64_t tafelGeneratie_ = 0;
    int aangewezenKaart_ = 0;
    // The hint card raised while "/" is held, 0 for none: every layout of
    // the hand raises it, so a resize cannot lose or double the raise.
    int verhoogdeKaart_ = 0;
    int naamWijzigSpeler_ = 0;
    int menuSpeler_ = 0;
    bool naamBezig_ = false;
    bool eindeBezig_ = false;
    QSize startMaat_; // until the frame is known
    double kaartSchaal_ = 1; // of automatic cards, from the last layout
    double tekstSchaal_ = 1; // what the names and the bid panel were last sized for

    Menus menus_;
};

} // namespace wippel
