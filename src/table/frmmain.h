// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the menus and their commands, the status bar, the
// dialogs and boxes, the hostess's wiring, the window's place on the screen
// and its closing. The green table inside it is the Speeltafel.
#pragma once

#include "core/datum.h"
#include "core/weergave.h"
#include "menus.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;

namespace wippel {

class frmAchterkant;
class frmVoorkant;
class Geschiedenis;
class clsVlinda;
class CtlStatusBar;
class VlindaHoek;
class Willekeur;
class Geluidsysteem;
class HiScoreLijst;
class IniOpslag;
class Spel;
class Speeltafel;

// What the table needs of the rest of the program for its commands.
struct Omgeving {
    IniOpslag* opslag = nullptr;
    Tijdstip* sessieStart = nullptr;
    std::string hiscorePad;
    QString achterkantMap;
    QString programmaMap;
    Geschiedenis* geschiedenis = nullptr;
};

class frmMain : public QMainWindow, public OnderbrekingWeergave {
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
    // What the game talks to: this table, the hostess once made, the sound.
    Weergaven Rollen();
    // The window's own sounds and the hostess's.
    void SpeelGeluid(const std::string& gebeurtenis);
    void InitControls();
    // Says so, once, when the deck chosen for the faces could not be used.
    void ControleerVoorkant();
    // Shows the window at this size, frame included, centred on the screen.
    void ToonOpStartmaat(QSize maat);
    // Maximised; un-maximised later it has this size in the middle.
    void ToonGemaximaliseerd(QSize maat);
    // Shows the window where the player left it (the option Vensterplaats);
    // false, showing nothing, when there is no such place or it does not
    // fit on the screen.
    bool ToonOpVensterplaats(const std::string& plaats);
    std::string Vensterplaats() const;

    // The green table, the status bar at its foot and the menus.
    Speeltafel& Tafel() const { return *veld_; }
    CtlStatusBar* StatusBar() const { return statusBar_; }
    const Menus& MenuItems() const { return menus_; }

    // What may run the event loop: pauses, the card moves on the table, the
    // questions and boxes.
    void Wacht(float seconden) override;
    void SpeelKaart(int speler, int slot, const Kaart& kaart, const std::string& tooltip, int stappen) override;
    void HaalKaartBinnen(int speler, int winnaar, int stappen) override;
    std::optional<std::string> VraagTekst(const std::string& vraag, const std::string& titel,
                                          const std::string& standaard) override;
    bool VraagJaNee(const std::string& vraag, const std::string& titel) override;
    void Melding(const std::string& tekst, const std::string& titel, MeldingSoort soort) override;
    void FataleFout(const std::string& tekst) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void MaakStatusBar();
    void MaakMenus();
    void PasStartmaatAan();
    QPoint MiddenOpScherm(QSize maat) const; // top left of a window of this size
    // Inverts an option and sets its check mark; its twins follow.
    void SchakelOptie(bool& optie, QAction* vinkje);
    void ZetVinkjes();
    void ZetWatIsDit();

    // Menu commands
    void MenuPuntentelling();
    void MenuStatistiek();
    // "Verloop van het spel": the sheet and chart of the rounds played so far.
    void MenuVerloop();
    void MenuAchterkant();
    void MenuVoorkant();
    void MenuSnelheid();
    // "Computerspelers...": the level of each computer player.
    void MenuComputerspelers();
    // The quick choice: all three computer players at `sterkte`, or back
    // to the usual ones when they all were.
    void ZetAlleSterkte(int16_t sterkte);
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

    Speeltafel* veld_ = nullptr;
    CtlStatusBar* statusBar_ = nullptr;
    std::unique_ptr<clsVlinda> vlinda_;
    VlindaHoek* vlindaHoek_ = nullptr;
    frmAchterkant* achterkant_ = nullptr;
    frmVoorkant* voorkant_ = nullptr;
    bool eindeBezig_ = false;
    QSize startMaat_; // until the frame is known

    Menus menus_;
};

} // namespace wippel
