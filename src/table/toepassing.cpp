// SPDX-License-Identifier: GPL-3.0-or-later
#include "toepassing.h"

#include "eerstebeeld.h"
#include "frmmain.h"
#include "hostess/vlinda.h"
#include "look/meldingen.h"
#include "resources/plaatjes.h"
#include "speeltafel.h"
#include "storage/bestand.h"
#include "storage/hiscore_bestand.h"
#include "storage/overnemen.h"
#include "storage/eindejournaal.h"
#include "storage/records.h"
#include "storage/spelwachtrij.h"
#include "taal/taal.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdlib>

namespace wippel {

namespace {

// A screen wider than this many twips keeps the window at its own size.
constexpr int BreedScherm = 9600;

// The closing sound may hold up the end of the process this long at most.
constexpr std::chrono::milliseconds LangsteSluitgeluid{1500};

// Where no frame ever comes (a display that shows nothing), the first game
// starts anyway.
constexpr std::chrono::milliseconds LangsteWachtOpEersteBeeld{2000};

// How often a game waiting for a busy history is offered again.
constexpr std::chrono::seconds WachtrijPoging{10};

} // namespace

Toepassing::Toepassing(Bestandsplaatsen plaatsen)
    : plaatsen_(std::move(plaatsen)), spelersZaad_(Willekeur::Klok()()),
      spelers_(DenkendeSpelers(spelersZaad_, NiveauKeuze())), stop_([] { std::_Exit(EXIT_SUCCESS); })
{
}

Computerspelers::NiveauKeuze Toepassing::NiveauKeuze()
{
    return [this](const Positie& s, int speler) { return NiveauUitOpties(spel_->opties)(s, speler); };
}

Toepassing::~Toepassing()
{
    ZetTaalBewaarder({});
}

void Toepassing::Main(int schermBreedte)
{
    rnd_.Herzaai();
    sessieStart_ = Tijdstip::Nu();

    const auto waarschuwing = [](const std::string& tekst, const std::string& titel) {
        Waarschuw(nullptr, QString::fromStdString(titel), QString::fromStdString(tekst));
    };
    // What a killed save left behind; before anything is read or copied.
    RuimTijdelijkeBestandenOp(plaatsen_.map);
    const std::string notitie = NeemBestandenOver(plaatsen_);
    const std::string wachtrij = PadPlusBestand(plaatsen_.map, WachtrijNaam);
    // A game's end that a kill cut short is finished before anything is read.
    if (plaatsen_.opslaan)
        MaakJournaalAf(plaatsen_.map, wachtrij);
    ini_.ZetPad(plaatsen_.ini);
    ini_.ZetMelding(waarschuwing);
    ini_.LeesIniBestand();
    // The language chosen in the menu is written with the other options.
    ZetTaalBewaarder([this](const QString& code) { ini_.SchrijfIniWaarde("Opties", "Taal", code.toStdString()); });
    InlezenHiScore(hiscore_, plaatsen_.hiscore, Datum::Vandaag());
    if (hiscore_.BestandTeGroot())
        waarschuwing("Het bestand " + plaatsen_.hiscore
                         + " is groter dan 4 MB en wordt daarom niet gelezen. De highscore wordt niet opgeslagen.",
                     "Fout");

    spel_ = std::make_unique<Spel>(hiscore_, rnd_, spelers_);
    LeesOpties(ini_, spel_->opties, spel_->Spelers);
    LeesStatistiek(ini_, spel_->statistiek);
    bewaardPad_ = PadPlusBestand(plaatsen_.map, BewaardSpelNaam);
    const GelezenBewaardSpel bewaard = plaatsen_.opslaan ? LeesBewaardSpel(bewaardPad_) : GelezenBewaardSpel{};
    // A run killed in the middle of a game wrote nothing of what it
    // counted; the kept game holds it.
    if (bewaard.uitkomst == BewaardSpelUitkomst::Gelezen)
        spel_->statistiek = StatistiekNaHervatten(spel_->statistiek, bewaard.spel.staat.statistiek);
    spel_->InitVars();

    venster_ = std::make_unique<frmMain>(*spel_, hiscore_);
    // The first frame is the empty table (with Vlinda's welcome when guided
    // help is on), so the card faces are read on a worker thread once it is
    // on the screen.
    Plaatjes::Gedeeld().ZetVoorkant(QString::fromStdString(spel_->opties.Voorkant));
    NaEersteBeeld(venster_.get(), [this] {
        Plaatjes::Gedeeld().LaadKaartspelAlvast();
        // Said once the table is up; the deck is read by then or soon.
        QTimer::singleShot(0, venster_.get(), [this] { venster_->ControleerVoorkant(); });
    });
    venster_->ZetEinde([this] { Einde(); });
    spel_->ZetWeergaven(venster_->Rollen());
    opslag_ = std::make_unique<IniOpslag>(ini_, spel_->opties, spel_->statistiek, spel_->Spelers, hiscore_,
                                          plaatsen_.hiscore, [this](const std::string& tekst, const std::string& titel) {
                                              venster_->Melding(tekst, titel, MeldingSoort::Waarschuwing);
                                          });
    if (!plaatsen_.opslaan)
        opslag_->ZetZonderOpslaan();
    spel_->ZetOpslag(*opslag_);
    geschiedenis_ = std::make_unique<Geschiedenis>(
        PadPlusBestand(plaatsen_.map, GeschiedenisNaam), [this](const std::string& tekst, const std::string& titel) {
            venster_->Melding(tekst, titel, MeldingSoort::Waarschuwing);
        });
    geschiedenis_->ZetWachtrij(wachtrij);
    if (plaatsen_.opslaan)
        opslag_->ZetJournaal(plaatsen_.map, wachtrij, [this] { HistorieBijwerken(); });
    venster_->ZetOmgeving({opslag_.get(), &sessieStart_, plaatsen_.hiscore, QString::fromStdString(plaatsen_.achterkant),
                           QString::fromStdString(ProgrammaMap()), geschiedenis_.get()});
    geluid_ = std::make_unique<Geluidsysteem>(spel_->opties);
    venster_->ZetGeluid(geluid_.get());

    venster_->InitControls();
    // Where the player left it; the very first time as the game always opened.
    if (!venster_->ToonOpVensterplaats(spel_->opties.Vensterplaats)) {
        if (schermBreedte * 15 > BreedScherm) {
            venster_->ToonOpStartmaat({648, 460});
        } else {
            venster_->ToonGemaximaliseerd({648, 460});
            venster_->Tafel().FormResize();
        }
    }

    if (!plaatsen_.opslaan)
        venster_->Melding("Wippel kan nergens bestanden bewaren: de map van het programma en je eigen "
                          "gegevensmap zijn allebei alleen-lezen. Je kunt spelen, maar je instellingen, "
                          "statistieken en highscore worden deze keer niet bewaard.",
                          "Wippel", MeldingSoort::Waarschuwing);
    venster_->MaakVlinda(rnd_);
    spel_->ZetWeergaven(venster_->Rollen());
    // The start sound waits for the first frame: opening the sound library
    // and starting playback would hold the table up.
    NaEersteBeeld(venster_.get(), [this] { venster_->SpeelGeluid("Programma starten"); });
    // Once the table is up the history is checked, and games that waited
    // for it since an earlier run go in.
    NaEersteBeeld(venster_.get(), [this] {
        geschiedenis_->OpenBestaand();
        HistorieBijwerken();
    });
    if (spel_->opties.Spelhulp) {
        venster_->SpelhulpAanUit();
        venster_->Vlinda()->ZegHulp(HulpMoment::Welkom);
    } else {
        // The deal waits for the empty table on the screen, as it waits for
        // the welcome with guided help, so the first frame needs no faces.
        WachtOpEersteBeeld(LangsteWachtOpEersteBeeld);
    }
    if (plaatsen_.opslaan)
        spel_->ZetBewaarpunt([this] { BewaarSpel(); });
    if (!HervatBewaardSpel(bewaard))
        spel_->NieuwSpel();
    if (!notitie.empty())
        venster_->Tafel().StatusTekst(notitie);
}

void Toepassing::HistorieBijwerken()
{
    if (geschiedenis_->Verwerk()) {
        if (wachtrijKlok_)
            wachtrijKlok_->stop();
        return;
    }
    if (!geschiedenis_->Bezig())
        return;
    // Another program holds the file: try again now and then.
    if (!wachtrijKlok_) {
        wachtrijKlok_ = new QTimer(venster_.get());
        QObject::connect(wachtrijKlok_, &QTimer::timeout, venster_.get(), [this] { HistorieBijwerken(); });
    }
    if (!wachtrijKlok_->isActive())
        wachtrijKlok_->start(WachtrijPoging);
}

void Toepassing::BewaarSpel()
{
    BewaardSpel spel;
    spel.staat = *spel_;
    spel.willekeur = rnd_.HuidigeStand();
    spel.spelersZaad = spelersZaad_;
    spel.bewaard = Tijdstip::Nu();
    SchrijfBewaardSpel(bewaardPad_, spel);
}

namespace {

std::string TweeCijfers(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

bool Toepassing::HervatBewaardSpel(const GelezenBewaardSpel& bewaard)
{
    if (bewaard.uitkomst == BewaardSpelUitkomst::Ontbreekt)
        return false;
    if (bewaard.uitkomst != BewaardSpelUitkomst::Gelezen) {
        const std::string opzij = ZetBewaardSpelOpzij(bewaardPad_);
        const std::string waarom = bewaard.uitkomst == BewaardSpelUitkomst::Nieuwer
                                       ? "is bewaard door een nieuwere versie van Wippel"
                                       : "is beschadigd";
        venster_->Melding("Het bewaarde spel dat nog niet uit was, kan niet verder worden gespeeld: het "
                              "bestand " + waarom + ". Er begint een nieuw spel."
                              + (opzij.empty() ? std::string() : "\nHet bestand staat nu als " + opzij + "."),
                          "Wippel", MeldingSoort::Waarschuwing);
        return false;
    }
    const BewaardSpel& spel = bewaard.spel;
    const Tijdstip& t = spel.bewaard;
    const std::string vraag = "Wil je verder met het spel van " + TweeCijfers(t.datum.dag) + "-"
                              + TweeCijfers(t.datum.maand) + "-" + std::to_string(t.datum.jaar) + ", "
                              + TweeCijfers(t.uur) + ":" + TweeCijfers(t.minuut) + ", ronde "
                              + std::to_string(spel.staat.RondeNr) + "?";
    if (!VraagJaNee(venster_.get(), QStringLiteral("Wippel"), QString::fromStdString(vraag))) {
        VerwijderBestand(bewaardPad_);
        return false;
    }
    // The rules and levels the game began with stay in force.
    Opties& o = spel_->opties;
    const Opties& b = spel.staat.opties;
    o.Rondmaken = b.Rondmaken;
    o.IntroevenVerplicht = b.IntroevenVerplicht;
    o.PuntenPerSlag = b.PuntenPerSlag;
    o.StrafpuntenPerSlag = b.StrafpuntenPerSlag;
    o.FoutVoorspeldNulPunten = b.FoutVoorspeldNulPunten;
    o.NegatieveScores = b.NegatieveScores;
    o.Computersterkte = b.Computersterkte;
    o.Sterkten = b.Sterkten;
    o.HintOpSterkte = b.HintOpSterkte;
    if (spel.spelersZaad != spelersZaad_) {
        spelersZaad_ = spel.spelersZaad;
        spelers_ = DenkendeSpelers(spelersZaad_, NiveauKeuze());
    }
    rnd_.ZetStand(spel.willekeur);
    spel_->Hervat(spel.staat);
    return true;
}

void Toepassing::Einde()
{
    venster_->SpeelGeluid("Programma sluiten");
    const auto geluidUit = std::chrono::steady_clock::now() + LangsteSluitgeluid;
    spel_->TelSessieduur(sessieStart_, Tijdstip::Nu());
    if (venster_->isVisible())
        spel_->opties.Vensterplaats = venster_->Vensterplaats();
    opslag_->BewaarInstellingen();
    geschiedenis_->Verwerk();
    spel_->Stop();
    // The player sees the game gone while its closing sound dies away.
    venster_->hide();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    geluid_->WachtOpGeluid(geluidUit);
    if (stop_)
        stop_();
}

} // namespace wippel
