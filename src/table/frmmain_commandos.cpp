// SPDX-License-Identifier: GPL-3.0-or-later
// The menu commands that open the game's windows or act on the score.
#include "frmmain.h"

#include "beeld.h"
#include "controls/ctlstatusbar.h"
#include "core/spel.h"
#include "core/gespeeldspel.h"
#include "dialogs/frmachterkant.h"
#include "dialogs/frmcomputerspelers.h"
#include "dialogs/frmgeschiedenis.h"
#include "dialogs/frmgeluiden.h"
#include "dialogs/frminfo.h"
#include "dialogs/frmpuntentelling.h"
#include "dialogs/frmsnelheid.h"
#include "dialogs/frmvoorkant.h"
#include "resources/kaartspellen.h"
#include "resources/plaatjes.h"
#include "dialogs/frmstatistiek.h"
#include "score/afdrukken.h"
#include "score/frmverloop.h"
#include "core/hiscore.h"
#include "score/scoreblok.h"
#include "speeltafel.h"
#include "sound/geluidsysteem.h"

#include <QAction>
#include <QFileInfo>
#include <QMessageBox>

#include <filesystem>

namespace wippel {

// The dialog lives on the stack and exec() runs its own event loop, so it is gone again when the
// command returns.
void frmMain::MenuPuntentelling()
{
    frmPuntentelling venster(spel_, this);
    venster.exec();
}

void frmMain::MenuStatistiek()
{
    // Both pointers are null until ZetOmgeving fills them in, and both are dereferenced below, so
    // the command does nothing before then.
    if (!omgeving_.opslag || !omgeving_.sessieStart)
        return;
    frmStatistiek venster(spel_.statistiek, *omgeving_.opslag, *omgeving_.sessieStart, this);
    // The history is optional: without it the statistics open with no way to reach the list. The
    // captured address of venster stays valid while the dialog is open, because exec() returns
    // before venster is destroyed.
    if (Geschiedenis* geschiedenis = omgeving_.geschiedenis)
        venster.ZetGeschiedenis([&venster, geschiedenis] {
            frmGeschiedenis overzicht(*geschiedenis, &venster);
            overzicht.exec();
        });
    venster.exec();
}

// Serves both the Score menu and the Verloop signal of the podium. The game is recorded at the
// moment of opening.
void frmMain::MenuVerloop()
{
    frmVerloop venster(NeemSpelOp(spel_, {}), this);
    venster.exec();
}

void frmMain::MenuAchterkant()
{
    // One chooser for the whole run, so it remembers where the player was.
    if (!achterkant_) {
        achterkant_ = new frmAchterkant(spel_.opties, omgeving_.achterkantMap, this);
        // Connected where the chooser is made, not at each opening; otherwise every visit would
        // add another handler and one choice would reset the backs several times.
        connect(achterkant_, &frmAchterkant::AchterkantGekozen, this, [this] { veld_->ZetAchterkant(); });
    }
    achterkant_->exec();
}

void frmMain::MenuVoorkant()
{
    // One chooser for the whole run: its decks are read once.
    if (!voorkant_) {
        voorkant_ = new frmVoorkant(spel_.opties, GegevensMappen(), this);
        // The order matters: the shared pictures switch first, then the table takes up the new
        // fronts, and last comes the check, which reads from those same pictures whether the deck
        // failed.
        connect(voorkant_, &frmVoorkant::VoorkantGekozen, this, [this](const QString& voorkant) {
            Plaatjes::Gedeeld().ZetVoorkant(voorkant);
            veld_->ZetVoorkant();
            ControleerVoorkant();
        });
    }
    voorkant_->exec();
}

// Only reports: the name of the failed deck stays in the options.
void frmMain::ControleerVoorkant()
{
    if (Plaatjes::Gedeeld().VoorkantMislukt())
        Melding("Het kaartspel " + spel_.opties.Voorkant
                    + " kan niet worden gelezen. De kaarten krijgen de gewone voorkanten.",
                "Kaartvoorkant", MeldingSoort::Waarschuwing);
}

void frmMain::MenuSnelheid()
{
    frmSnelheid venster(spel_.opties, this);
    venster.exec();
}

void frmMain::MenuComputerspelers()
{
    // Indexed by seat, 1 to AantalSpelers, so entry 0 stays empty.
    std::array<std::string, 5> namen;
    for (int p = 1; p <= AantalSpelers; ++p)
        namen[p] = spel_.Spelers[p].Naam;
    frmComputerspelers venster(spel_.opties, namen, this);
    // The computer players read it at their next bid or card.
    if (venster.exec() == QDialog::Accepted)
        ZetVinkjes();
}

void frmMain::ZetAlleSterkte(int16_t sterkte)
{
    Opties& o = spel_.opties;
    // Must be worked out before the lines below overwrite both fields. With no levels per seat and
    // Computersterkte 2, choosing 2 gives 0 and choosing 1 gives 1. A list of levels per seat
    // never counts as "all already there", so then the chosen level is set.
    const bool alAlle = o.Sterkten.empty() && o.Computersterkte == sterkte;
    o.Computersterkte = alAlle ? int16_t{0} : sterkte;
    o.Sterkten.clear();
    // Qt has already flipped the mark of the clicked item, and the other level's item may have to
    // lose its own, so all marks are set again from the options.
    ZetVinkjes();
}

void frmMain::MenuGeluiden()
{
    // Null until ZetGeluid is called; there is no scheme or player to show then.
    if (!geluid_)
        return;
    frmGeluiden venster(geluid_->Schema(), geluid_->Speler(), QString::fromStdString(geluid_->EigenGeluidenMap()),
                        this);
    venster.exec();
}

void frmMain::MenuInfo()
{
    frmInfo venster(this);
    venster.exec();
}

void frmMain::MenuAfdrukken()
{
    // A reader and a writer for the text of the status bar, so the printing code needs no
    // knowledge of the window.
    const StatusRegel status{[this] { return statusBar_->SimpleText(); },
                             [this](const QString& tekst) { statusBar_->SetSimpleText(tekst); }};
    // The qualification is needed: inside this class the bare name finds the member without
    // parameters, which hides the free function.
    wippel::MenuAfdrukken(this, hiscore_, QString::fromStdString(spel_.Spelers[1].Naam), status);
}

void frmMain::MenuHighscoreWissen()
{
    // Qualified for the same reason as in MenuAfdrukken. The places are reset only when the free
    // function returns true, so otherwise the players keep theirs.
    if (wippel::MenuHighscoreWissen(this, hiscore_, omgeving_.hiscorePad, *veld_->Scoreblok())) {
        // The places of this game's players are gone with the old list.
        for (int p = 1; p <= 4; ++p)
            spel_.Spelers[p].HiScorePlaats = 0;
    }
}

void frmMain::MeteenOptellenKlik()
{
    // The option must change before the score block is updated on the next line.
    SchakelOptie(spel_.opties.Optellen, menus_.mnuTotaal);
    veld_->Scoreblok()->Update();
}

void frmMain::MenuVerwijderen()
{
    // No control panel to hand over to on this desktop: say how it is done,
    // and name every file the game keeps, for the player to remove himself.
    const std::string map = std::filesystem::path(omgeving_.hiscorePad).parent_path().string();
    // The sound settings have a file of their own, which need not be in the folder of the high
    // scores, so its folder is looked up separately.
    const QFileInfo geluiden(InstellingenRegister().Bestand());
    Melding("Wippel verwijder je met het softwarebeheer van je systeem. Heb je Wippel zelf in een map gezet, "
            "verwijder dan die map. Wat het spel van jou bewaart, blijft staan: in de map "
                + map + " je instellingen (wippel.ini), je highscores (hiscore.dat en hiscore.sterk), de "
                "geschiedenis van je spellen (geschiedenis.sqlite) en je eigen kaartachterkanten (de map "
                "Achterkant), en in de map " + geluiden.absolutePath().toStdString()
                + " je geluiden (geluiden.ini). Verwijder die als je ze niet meer wilt bewaren.",
            "Wippel verwijderen", MeldingSoort::Informatie);
}

} // namespace wippel
