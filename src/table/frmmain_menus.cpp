// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar and the context menus of the table. Items bound to one
// option are toggled together; the rule options first ask and then start a
// new game.
#include "frmmain.h"

#include "beeld.h"
#include "bureaublad.h"
#include "controls/aankondiger.h"
#include "controls/ctlstatusbar.h"
#include "core/spel.h"
#include "dialogs/frminfo.h"
#include "dialogs/uitgave.h"
#include "helpbestanden.h"
#include "hostess/vlindabeeld.h"
#include "score/afdrukken.h"
#include "score/frmterugblik.h"
#include "score/podium.h"
#include "score/scoreblok.h"
#include "speeltafel.h"
#include "taal/taal.h"
#include "watisdit.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QWhatsThis>

namespace wippel {

namespace {

// Makes an item with a check mark. Qt flips that mark itself when the item is chosen, before
// triggered is sent; the commands then set it from the option, which is what counts.
QAction* Vinkje(QMenu* menu, const QString& tekst)
{
    QAction* actie = menu->addAction(tekst);
    actie->setCheckable(true);
    return actie;
}

} // namespace

// An option under another name in a second menu: its check mark and whether
// it can be chosen follow the option's own item, and choosing it chooses that.
void Volgt(QAction* tweeling, QAction* optie)
{
    tweeling->setCheckable(true);
    // Copies both states from the option to its twin, never the other way, so the option's own
    // item stays the single source.
    const auto volg = [tweeling, optie] {
        tweeling->setChecked(optie->isChecked());
        tweeling->setEnabled(optie->isEnabled());
    };
    // The signal below reports later changes only, so the state of this moment is copied once
    // here.
    volg();
    // The twin is the context object, so the connection ends with it. The copying cannot start a
    // command: setChecked does not send triggered.
    QObject::connect(optie, &QAction::changed, tweeling, volg);
    // A click flips the twin's own mark, then triggers the option, whose command runs as if chosen
    // in the main menu. With the option on, both marks go off: the twin's by the click, the
    // option's by trigger(), and volg finds them equal.
    QObject::connect(tweeling, &QAction::triggered, optie, &QAction::trigger);
}

namespace {

} // namespace

// Fills menus_ and ties each command to its item. The table, its score block and the status bar
// are used here, so the constructor makes them first, and it hands menus_ to the table afterwards.
// Check marks are not set here: InitControls does that through ZetVinkjes, once the window is put
// together.
void frmMain::MaakMenus()
{
    Menus& m = menus_;
    // Listens to triggered, which comes from a click, a shortcut or trigger(), but not from
    // setChecked. That is why ZetVinkjes can set marks without running commands. The commands take
    // no argument; Qt drops the checked flag.
    auto verbind = [this](QAction* actie, auto opdracht) { connect(actie, &QAction::triggered, this, opdracht); };

    QMenu* spel = menuBar()->addMenu(QStringLiteral("&Spel"));
    m.mnuNieuwSpel = spel->addAction(QStringLiteral("&Nieuw spel"));
    m.mnuNieuwSpel->setShortcut(Qt::Key_F2);
    m.mnuSpelNieuwSpelWippel = spel->addAction(QStringLiteral("Nieuw spel Wippel..."));
    m.mnuSpelNieuwSpelBoerenbridge = spel->addAction(QStringLiteral("Nieuw spel Boerenbridge..."));
    spel->addSeparator();
    m.mnuLaatsteSlag = spel->addAction(QStringLiteral("&Laatste slag"));
    m.mnuLaatsteSlag->setShortcut(Qt::Key_L);
    // Off until the table reports through laatsteSlagBeschikbaar that there is a last trick to
    // show; the same signal can switch it off again.
    m.mnuLaatsteSlag->setEnabled(false);
    verbind(m.mnuLaatsteSlag, [this] { veld_->ToonLaatsteSlag(); });
    connect(veld_, &Speeltafel::laatsteSlagBeschikbaar, m.mnuLaatsteSlag, &QAction::setEnabled);
    spel->addSeparator();
    m.mnuSpelWebpagina = spel->addAction(QStringLiteral("Naar de &webpagina"));
    m.mnuVerwijderen = spel->addAction(QStringLiteral("Wippel &verwijderen..."));
    spel->addSeparator();
    m.mnuAfsluiten = spel->addAction(QStringLiteral("&Afsluiten"));
    verbind(m.mnuNieuwSpel, [this] { spel_.MenuNieuwSpel(); });
    // The answer tells whether the rule marks need setting again; on false they are left alone.
    verbind(m.mnuSpelNieuwSpelWippel, [this] {
        if (spel_.MenuNieuwSpelWippel())
            RegelsGewijzigd();
    });
    verbind(m.mnuSpelNieuwSpelBoerenbridge, [this] {
        if (spel_.MenuNieuwSpelBoerenbridge())
            RegelsGewijzigd();
    });
    // A build without a web page has nothing to go to.
    m.mnuSpelWebpagina->setEnabled(!QString::fromUtf8(AuteurWebpagina).isEmpty());
    verbind(m.mnuSpelWebpagina, [this] {
        const QString adres = QString::fromUtf8(AuteurWebpagina);
        if (!OpenBestand(adres))
            MeldNietGeopend(Meldingen::Standaard(), this, adres);
    });
    verbind(m.mnuVerwijderen, [this] { MenuVerwijderen(); });
    // Goes through close(), so closeEvent runs the same ending as the window's own close button.
    verbind(m.mnuAfsluiten, [this] { close(); });

    QMenu* score = menuBar()->addMenu(QStringLiteral("S&core"));
    m.mnuScorePuntentelling = score->addAction(QStringLiteral("Puntentelling..."));
    score->addSeparator();
    m.mnuScoreblok = score->addAction(QStringLiteral("Toon &highscore"));
    m.mnuScoreblok->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    m.mnuTotaal = Vinkje(score, QStringLiteral("Toon &tussenstand"));
    m.mnuScoreVerloop = score->addAction(QStringLiteral("&Verloop van het spel..."));
    score->addSeparator();
    m.mnuSpelHighscoreAfdrukken = score->addAction(QStringLiteral("Highscore &afdrukken"));
    m.mnuSpelHighscoreAfdrukken->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m.mnuScoreHighscorePdf = score->addAction(QStringLiteral("Opslaan als &PDF..."));
    m.mnuScoreHighscoreWissen = score->addAction(QStringLiteral("Highscore &wissen..."));
    score->addSeparator();
    m.mnuStatistiek = score->addAction(QStringLiteral("Statistie&k..."));
    m.mnuStatistiek->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    verbind(m.mnuScorePuntentelling, [this] { MenuPuntentelling(); });
    verbind(m.mnuScoreblok, [this] {
        // The click is handled first and the mode read after it, so the announcement names what is
        // on show now, not what was.
        veld_->Scoreblok()->ScoreblokMenuKlik();
        KondigAan(veld_, veld_->Scoreblok()->Modus() == ModusHighscore ? QStringLiteral("Highscore getoond.")
                                                                       : QStringLiteral("Scoreblok getoond."));
    });
    verbind(m.mnuTotaal, [this] { MeteenOptellenKlik(); });
    verbind(m.mnuSpelHighscoreAfdrukken, [this] { MenuAfdrukken(); });
    verbind(m.mnuScoreHighscorePdf,
            [this] { BewaarAlsPdf(this, hiscore_, QString::fromStdString(spel_.Spelers[1].Naam)); });
    verbind(m.mnuScoreHighscoreWissen, [this] { MenuHighscoreWissen(); });
    verbind(m.mnuStatistiek, [this] { MenuStatistiek(); });
    verbind(m.mnuScoreVerloop, [this] { MenuVerloop(); });
    // The item names what choosing it will do, so its text changes with the score block, which
    // sends the new title.
    connect(veld_->Scoreblok(), &ScoreBlok::ScoreblokMenuTitel, m.mnuScoreblok, &QAction::setText);

    QMenu* opties = menuBar()->addMenu(QStringLiteral("&Opties"));
    m.mnuOmgekeerdSorteren = Vinkje(opties, QStringLiteral("&Omgekeerd sorteren"));
    m.mnuBreedUitspreiden = Vinkje(opties, QStringLiteral("&Kaarten breed uitspreiden"));
    m.mnuOptiesGroot = Vinkje(opties, QStringLiteral("G&rote kaarten"));
    m.mnuAutomatischeKaarten = Vinkje(opties, QStringLiteral("Kaarten groeien &mee met het venster"));
    m.mnuKaarten = opties->addAction(QStringLiteral("Kaart&achterkant..."));
    m.mnuVoorkant = opties->addAction(QStringLiteral("&Voorkant..."));
    opties->addSeparator();
    m.mnuGeluid = Vinkje(opties, QStringLiteral("&Geluid aan"));
    m.mnuGeluid->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    m.mnuGeluiden = opties->addAction(QStringLiteral("G&eluiden..."));
    opties->addSeparator();
    m.mnuCommentaar = Vinkje(opties, QStringLiteral("&Commentaar aan"));
    m.mnuOptiesComputersInHighscore = Vinkje(opties, QStringLiteral("&Computers in highscore aan"));
    m.mnuSterkeComputerspelers = Vinkje(opties, QStringLiteral("Sterke comp&uterspelers"));
    m.mnuExpertcomputerspelers = Vinkje(opties, QStringLiteral("E&xpertcomputerspelers"));
    m.mnuComputerspelers = opties->addAction(QStringLiteral("Com&puterspelers..."));
    m.mnuSnelheid = opties->addAction(QStringLiteral("&Snelheid..."));
    m.mnuOptiesNamen = opties->addAction(QStringLiteral("&Namen..."));
    opties->addSeparator();
    m.mnuOptiesRondmaken = Vinkje(opties, QStringLiteral("Rondmaken toestaan..."));
    m.mnuOptiesVerplichtIntroeven = Vinkje(opties, QStringLiteral("Verplicht introeven..."));
    opties->addSeparator();
    opties->addMenu(MaakTaalMenu(this));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    m.mnuSpelhulp = Vinkje(help, QStringLiteral("&Hoe moet dit?"));
    m.mnuSpelhulp->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    m.mnuHelpHelponderwerpen = help->addAction(QStringLiteral("Help-&onderwerpen"));
    help->addSeparator();
    m.mnuHelpNieuw = help->addAction(QStringLiteral("&Nieuw in deze versie"));
    m.mnuInfo = help->addAction(QStringLiteral("&Info..."));

    // Context menus; their shortcuts act through the main menu. An option
    // that is in the main menu too is the same item there, or follows it
    // where its name is shorter.
    m.mnuKaartenMenu = new QMenu(QStringLiteral("Kaarten"), this);
    // The very same action as in the main menu, so its mark, state and command need no copying.
    // Volgt is for the items below that carry a shorter name.
    m.mnuKaartenMenu->addAction(m.mnuOmgekeerdSorteren);
    m.mnuKaartenBreed = m.mnuKaartenMenu->addAction(QStringLiteral("&Breed uitspreiden"));
    Volgt(m.mnuKaartenBreed, m.mnuBreedUitspreiden);
    m.mnuKaartenGroot = m.mnuKaartenMenu->addAction(QStringLiteral("&Grote kaarten"));
    Volgt(m.mnuKaartenGroot, m.mnuOptiesGroot);
    m.mnuKaartenMenu->addAction(m.mnuAutomatischeKaarten);
    verbind(m.mnuKaartenMenu->addAction(QStringLiteral("Kaart&achterkant...")), [this] { MenuAchterkant(); });
    m.mnuKaartenMenu->addAction(m.mnuVoorkant);
    m.mnuKaartenMenu->addSeparator();
    m.mnuKaartenMenu->addAction(m.mnuLaatsteSlag);

    m.mnuSpelerNaam = new QMenu(QStringLiteral("Spelernaam"), this);
    // Which player's name was clicked is asked when the item is chosen, since one menu serves all
    // the names.
    verbind(m.mnuSpelerNaam->addAction(QStringLiteral("&Naam wijzigen")),
            [this] { veld_->StartNaamWijzigen(veld_->MenuSpeler()); });

    // Makes a menu with a single explanation item. The element comes as a function, called when
    // the item is chosen, so the widget is looked up then and not while the menus are being built.
    // The window owns the menu.
    auto watIsDitMenu = [this](const QString& titel, const QString& item, auto element, TafelDeel deel) {
        auto* menu = new QMenu(titel, this);
        connect(menu->addAction(item), &QAction::triggered, this,
                [element, deel] { Speeltafel::ToonWatIsDit(element(), deel); });
        return menu;
    };
    m.mnuVoorspellen = watIsDitMenu(QStringLiteral("Voorspellen"), QStringLiteral("&Wat is dit?"),
                                    [this] { return veld_->BiedPaneel(); }, TafelDeel::Voorspellen);
    m.mnuTroef = watIsDitMenu(QStringLiteral("Troef"), QStringLiteral("Wat is dit?"),
                              [this] { return (QWidget*)veld_->Troef(); }, TafelDeel::Troef);
    m.mnuRondjes = watIsDitMenu(QStringLiteral("Rondjes"), QStringLiteral("Wat is dit?"),
                                [this] { return veld_->Speelveld(); }, TafelDeel::Rondjes);
    m.mnuSpeltype = watIsDitMenu(QStringLiteral("Speltype"), QStringLiteral("Wat is dit?"),
                                 [this] { return (QWidget*)statusBar_; }, TafelDeel::Speltype);
    m.mnuSlagenOver = watIsDitMenu(QStringLiteral("Slagen over"), QStringLiteral("Wat is dit?"),
                                   [this] { return (QWidget*)statusBar_; }, TafelDeel::SlagenOver);

    // The options.
    verbind(m.mnuOmgekeerdSorteren, [this] {
        // The option is flipped before the hand is sorted, so that the sorting can go by the new
        // direction.
        SchakelOptie(spel_.opties.Aflopend, menus_.mnuOmgekeerdSorteren);
        SorteerHand(spel_, 1);
        // Before the first round, with RondeNr still 0, there is no hand to show; the option
        // itself has been changed all the same.
        if (spel_.RondeNr >= 1)
            veld_->ToonHand(1);
    });
    verbind(m.mnuBreedUitspreiden, [this] {
        SchakelOptie(spel_.opties.BreedUitspreiden, menus_.mnuBreedUitspreiden);
        veld_->SchikKaartenVanSpeler(1);
        veld_->ToonRondjesVanSpeler(1);
    });
    verbind(m.mnuOptiesGroot, [this] {
        SchakelOptie(spel_.opties.GroteKaarten, menus_.mnuOptiesGroot);
        veld_->KaartgrootteInstellen();
    });
    verbind(m.mnuAutomatischeKaarten, [this] {
        // Not through SchakelOptie, because this option also decides whether "Grote kaarten" can
        // be chosen. ZetVinkjes sets both, and the twin in the cards menu follows through Volgt.
        spel_.opties.AutomatischeKaarten = !spel_.opties.AutomatischeKaarten;
        ZetVinkjes();
        veld_->KaartgrootteInstellen();
    });
    verbind(m.mnuKaarten, [this] { MenuAchterkant(); });
    verbind(m.mnuVoorkant, [this] { MenuVoorkant(); });
    verbind(m.mnuGeluid, [this] { SchakelOptie(spel_.opties.Geluid, menus_.mnuGeluid); });
    verbind(m.mnuGeluiden, [this] { MenuGeluiden(); });
    verbind(m.mnuCommentaar, [this] { SchakelOptie(spel_.opties.Commentaar, menus_.mnuCommentaar); });
    verbind(m.mnuSpelhulp, [this] {
        // SpelhulpAanUit sets the mark here, together with the Help button and the hostess, which
        // must change along with the option.
        spel_.opties.Spelhulp = !spel_.opties.Spelhulp;
        SpelhulpAanUit();
    });
    verbind(m.mnuOptiesComputersInHighscore, [this] {
        SchakelOptie(spel_.opties.ComputersInHighScore, menus_.mnuOptiesComputersInHighscore);
    });
    // The computer players read it at their next bid or card.
    verbind(m.mnuSterkeComputerspelers, [this] { ZetAlleSterkte(1); });
    // Choosing a level that all three already have by the quick choice switches back to level 0;
    // see ZetAlleSterkte.
    verbind(m.mnuExpertcomputerspelers, [this] { ZetAlleSterkte(2); });
    verbind(m.mnuComputerspelers, [this] { MenuComputerspelers(); });
    verbind(m.mnuSnelheid, [this] { MenuSnelheid(); });
    verbind(m.mnuOptiesNamen, [this] {
        // Names are changed on the table itself, so this item only explains how.
        Melding("Klik op de naam van een speler om deze te veranderen.", "Namen wijzigen", MeldingSoort::Informatie);
    });
    // These two items have a check mark that Qt flips on the click, before the question is even
    // asked. RegelsGewijzigd therefore runs whatever the answer was.
    verbind(m.mnuOptiesRondmaken, [this] {
        spel_.MenuRondmakenToestaan();
        RegelsGewijzigd();
    });
    verbind(m.mnuOptiesVerplichtIntroeven, [this] {
        spel_.MenuVerplichtIntroeven();
        RegelsGewijzigd();
    });
    // The folder is read when the item is chosen. The menus are made in the constructor, before
    // ZetOmgeving can have filled in programmaMap, so a path made here would start from an empty
    // folder.
    verbind(m.mnuHelpHelponderwerpen,
            [this] { StartBestand(HelpBestand(omgeving_.programmaMap, QStringLiteral("wippel.hlp.html")), this); });
    verbind(m.mnuHelpNieuw, [this] { StartBestand(HelpBestand(omgeving_.programmaMap, QStringLiteral("Whatsnew.txt")), this); });
    verbind(m.mnuInfo, [this] { MenuInfo(); });

    // Two separate actions for one widget, because the score block shows either the sheet or the
    // high scores and each has its own explanation.
    auto* watIsScoreblok = new QAction(QStringLiteral("&Wat is dit?"), this);
    auto* watIsHighscore = new QAction(QStringLiteral("Wat is dit?"), this);
    verbind(watIsScoreblok, [this] { Speeltafel::ToonWatIsDit(veld_->Scoreblok(), TafelDeel::Scoreblok); });
    verbind(watIsHighscore, [this] { Speeltafel::ToonWatIsDit(veld_->Scoreblok(), TafelDeel::Highscore); });
    // Over a finished round: that round played again with every order of
    // the human's cards.
    auto* kunnenHalen = new QAction(QStringLiteral("Had ik het &kunnen halen?"), this);
    // The round is asked at the moment of choosing, since it depends on where the score block's
    // menu was opened.
    verbind(kunnenHalen, [this] { ToonTerugblik(veld_->Scoreblok()->MenuRonde()); });
    // The actions are told apart by their place in this list alone. They are all of one type, so
    // two swapped entries would still compile and put the wrong command in the menu.
    veld_->Scoreblok()->ZetMenuActies({m.mnuTotaal, m.mnuSpelHighscoreAfdrukken, m.mnuScoreHighscoreWissen,
                              m.mnuOptiesComputersInHighscore, watIsScoreblok, watIsHighscore, m.mnuScoreHighscorePdf,
                              kunnenHalen});
    connect(statusBar_, &CtlStatusBar::PanelContextMenu, this, [this](int paneel, const QPoint& plek) {
        // Panel 0 shows the game type and panel 1 the tricks left, as MaakStatusBar sets them up;
        // another number gives no menu. popup returns at once, without waiting for a choice.
        QMenu* menu = paneel == 0 ? menus_.mnuSpeltype : paneel == 1 ? menus_.mnuSlagenOver : nullptr;
        if (menu)
            menu->popup(plek);
    });
}

// Reached from the score block's menu and from the hostess's TerugblikGekozen signal.
void frmMain::ToonTerugblik(int ronde)
{
    // Without a stored beginning for this round there is nothing to replay, and the command
    // quietly ends.
    if (const SpelStaat* begin = spel_.RondeBegin(ronde)) {
        // The replay gets seats from Naspeler, which for a thinking seat gives the same level
        // without the clock, so it answers at once instead of starting a thread and a nested event
        // loop.
        frmTerugblik venster(*begin, ronde, this, spel_.Stoelen().Naspeler(), spel_.RondeKaarten(ronde));
        venster.exec();
    }
}

// Brings the marks in line with the options, for use after any change that touches more than one
// item. Safe to repeat: setting a mark runs no command, and twins made with Volgt follow by
// themselves.
void frmMain::ZetVinkjes()
{
    const Opties& o = spel_.opties;
    const Menus& m = menus_;
    m.mnuGeluid->setChecked(o.Geluid);
    m.mnuOmgekeerdSorteren->setChecked(o.Aflopend);
    m.mnuBreedUitspreiden->setChecked(o.BreedUitspreiden);
    m.mnuOptiesGroot->setChecked(o.GroteKaarten);
    // When the cards grow with the window their size is not the player's to choose, so the item is
    // greyed. Its mark still shows the stored option, which counts again once the automatic size
    // is off.
    m.mnuOptiesGroot->setEnabled(!o.AutomatischeKaarten);
    m.mnuAutomatischeKaarten->setChecked(o.AutomatischeKaarten);
    m.mnuTotaal->setChecked(o.Optellen);
    m.mnuSpelhulp->setChecked(o.Spelhulp);
    m.mnuCommentaar->setChecked(o.Commentaar);
    m.mnuOptiesComputersInHighscore->setChecked(o.ComputersInHighScore);
    // A level's item is checked while all three play at it.
    const auto alle = [&o](int sterkte) {
        // Seats 2 to 4 are the computer players. Levels 2, 2, 2 check the expert item; 2, 1, 2
        // check neither, so the two items are never both checked.
        return SterkteVan(o, 2) == sterkte && SterkteVan(o, 3) == sterkte && SterkteVan(o, 4) == sterkte;
    };
    m.mnuSterkeComputerspelers->setChecked(alle(1));
    m.mnuExpertcomputerspelers->setChecked(alle(2));
    m.mnuOptiesRondmaken->setChecked(o.Rondmaken);
    m.mnuOptiesVerplichtIntroeven->setChecked(o.IntroevenVerplicht);
}

// Example: Rondmaken is on and the player clicks the item, then refuses. Qt has taken the mark
// off, the option is still true, and this puts the mark back. After an accepted change it sets the
// mark to the new value.
void frmMain::RegelsGewijzigd()
{
    // A refused question leaves the options, and so the check marks, as they were.
    menus_.mnuOptiesRondmaken->setChecked(spel_.opties.Rondmaken);
    menus_.mnuOptiesVerplichtIntroeven->setChecked(spel_.opties.IntroevenVerplicht);
}

void frmMain::SchakelOptie(bool& optie, QAction* vinkje)
{
    // The option is inverted, not read from the mark, and then leads: with the option on, a click
    // has already taken the mark off, the option becomes false, and setting the mark changes
    // nothing more. Called without a click, it still brings the two together.
    optie = !optie;
    vinkje->setChecked(optie);
}

void frmMain::ZetWatIsDit()
{
    // The status bar asks by topic number; its two panels carry 1006 and 1007 from MaakStatusBar.
    // Passing a function keeps the control free of the game's help texts, and the text is looked
    // up when asked for.
    statusBar_->SetHelpTeksten([](int16_t onderwerp) { return QString::fromStdString(HelpOnderwerp(onderwerp)); });
}

} // namespace wippel
