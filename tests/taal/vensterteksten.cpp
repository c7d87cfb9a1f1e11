// SPDX-License-Identifier: GPL-3.0-or-later
#include "vensterteksten.h"

#include "core/hiscore.h"
#include "core/kaart.h"
#include "core/willekeur.h"
#include "dialogs/frmgeluiden.h"
#include "dialogs/frminfo.h"
#include "dialogs/frmpuntentelling.h"
#include "dialogs/frmsnelheid.h"
#include "dialogs/frmstatistiek.h"
#include "dialogs/statistiekcijfers.h"
#include "hostess/nepscherm.h"
#include "hostess/vlinda.h"
#include "look/meldingen.h"
#include "sound/geluid_nep.h"
#include "storage/ini.h"
#include "storage/ini_opslag.h"
#include "support/situatie.h"
#include "support/tafel.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace wippel::test {

namespace {

// Gives one text the form in which it is compared: kind, tab, text. A newline inside the text
// becomes the two characters \n, because Vastgelegd splits its files at each newline; a box text
// of two lines would otherwise count as two entries.
QString Regel(const QString& soort, const QString& tekst)
{
    QString t = tekst;
    t.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return soort + QLatin1Char('\t') + t;
}

// Leaves out an empty text, so a widget without a tooltip or accessible name adds no line. The
// calls that use Regel directly do keep an empty text, as a line with nothing after the tab.
void Voeg(QStringList& lijst, const QString& soort, const QString& tekst)
{
    if (!tekst.isEmpty())
        lijst << Regel(soort, tekst);
}

// The window records its boxes instead of showing them.
struct Boxen {
    // The lines in the order in which the boxes would have opened: for each box its title, then
    // its text.
    QStringList teksten;

    // Both handlers hold a pointer to this object, so a Boxen must stay where it is and outlive
    // the windows that got its Meldingen. That is why it is declared before them.
    wippel::Meldingen Maak()
    {
        wippel::Meldingen m;
        m.vraagWissen = [this](QWidget*, const QString& titel, const QString& tekst) {
            teksten << Regel(QStringLiteral("vraag.titel"), titel) << Regel(QStringLiteral("vraag.tekst"), tekst);
            // The question is answered with true at once, so the calling window goes on without
            // waiting for a click.
            return true;
        };
        m.toon = [this](QWidget*, const QString& titel, const QString& tekst, QMessageBox::Icon) {
            teksten << Regel(QStringLiteral("box.titel"), titel) << Regel(QStringLiteral("box.tekst"), tekst);
        };
        return m;
    }
};

QStringList Info()
{
    QTemporaryDir map;
    const QString programma = map.filePath(QStringLiteral("wippel"));
    QFile bestand(programma);
    // An empty file is enough: it only has to exist, so that there is a file date to be found.
    bestand.open(QIODevice::WriteOnly);
    bestand.close();
    Boxen boxen;
    const InfoAdressen adressen{QStringLiteral("maker@wippel.test"), QStringLiteral("https://wippel.test/"),
                                QStringLiteral("https://installeren.test/")};
    QStringList teksten;
    {
        // The function that should open a link returns false, so the click below follows the path
        // of a link that could not be opened.
        frmInfo venster(nullptr, boxen.Maak(), [](const QUrl&) { return false; }, programma, adressen);
        // The version line carries this build's version and the file's
        // date; its form is read from fixed values below.
        venster.lblVersion->clear();
        // Read before the click, so the list holds the window as it is first built; what the click
        // brings up goes to boxen.
        teksten = TekstenVan(venster);
        QTest::mouseClick(venster.lblHomepage, Qt::LeftButton);
    }
    // Built on a path that does not exist and without a function to open links. Its own texts are
    // not read: only boxes that it asks for while being built count, so boxen is added after this
    // line.
    frmInfo zonder(nullptr, boxen.Maak(), {}, QStringLiteral("/bestaat/niet/wippel"), adressen);
    teksten << boxen.teksten;
    // Two fixed versions and dates: a last number of 0 and one of 3, a day of one digit and one of
    // two.
    teksten << Regel(QStringLiteral("versie"), VersieRegel(1, 1, 0, QDate(2005, 3, 9)))
            << Regel(QStringLiteral("versie"), VersieRegel(1, 10, 3, QDate(2026, 5, 17)));
    // One line for each month, so a month name that differs in any language shows up.
    for (int maand = 1; maand <= 12; ++maand)
        teksten << Regel(QStringLiteral("versie"), VersieRegel(2, 5, 0, QDate(2026, maand, 1)));
    return teksten;
}

// A filled-in record with everything frmStatistiek needs around it. The moments are fixed, so the
// texts do not change with the day on which the test runs.
struct StatistiekOpstelling {
    StatistiekOpstelling()
        : ini(map.filePath("wippel.ini").toStdString()),
          opslag(ini, opties, statistiek, spelers, hiscore, map.filePath("hiscore.dat").toStdString(), {})
    {
        nu.datum = {20, 3, 2026};
        nu.uur = 21;
        nu.minuut = 5;
        // Copies the date and the minutes, after which only the hour differs: the session runs
        // from 19:05 to 21:05.
        sessieStart = nu;
        sessieStart.uur = 19;
        statistiek.Gemiddelde = 118.6f;
        statistiek.PCGemiddelde = 121.5f;
        // The entries add up to 3 + 3 + 2 + 2 = 10, the number in SpellenVoltooid; change them
        // together.
        statistiek.Freq = {0, 3, 3, 2, 2};
        statistiek.Sessies = 2;
        statistiek.SpellenBegonnen = 12;
        statistiek.SpellenVoltooid = 10;
        statistiek.TotaalVoorspeld = 60;
        statistiek.TotaalVoorspeldMax = 240;
        statistiek.GoedAant = 100;
        statistiek.FoutAant = 12;
        // Only a starting value: StatistiekVenster puts -3, 0 or 5 here before it builds the
        // window.
        statistiek.FoutSaldo = -3;
        statistiek.Rondgemaakt = 3;
        statistiek.NietRondgemaakt = 9;
        statistiek.DagenGespeeld = 2;
        statistiek.InstallDate = {1, 3, 2026};
        statistiek.LaatstGespeeld = nu.datum;
    }

    // Members are built in the order of these declarations, whatever the constructor's list says.
    // The folder must come first because ini takes its path, and opslag must follow all that is
    // passed to it.
    QTemporaryDir map;
    IniBestand ini;
    Opties opties;
    Statistiek statistiek;
    SpelersRij spelers{};
    HiScoreLijst hiscore;
    IniOpslag opslag;
    Tijdstip nu;
    Tijdstip sessieStart;
};

QStringList StatistiekVenster()
{
    QStringList teksten;
    // Each saldo of the wrong bids has its own tooltip.
    for (int saldo : {-3, 0, 5}) {
        // A new record and a new window for each saldo, so the wiping in the first pass cannot
        // reach the next two.
        StatistiekOpstelling o;
        o.statistiek.FoutSaldo = saldo;
        Boxen boxen;
        frmStatistiek venster(o.statistiek, o.opslag, o.sessieStart, nullptr, boxen.Maak(),
                              [&o] { return o.nu; });
        venster.ZetGeschiedenis([] {});
        teksten << TekstenVan(venster);
        // The buttons are clicked in one pass only, and the window is read again afterwards, so -3
        // gives its texts twice and 0 and 5 give them once. cmdWissen comes last, so that the
        // other two work on the record as it was filled in.
        if (saldo == -3) {
            venster.cmdInfo->click();
            venster.cmdConclusies->click();
            venster.cmdWissen->click();
            teksten << TekstenVan(venster);
        }
        teksten << boxen.teksten;
    }
    return teksten;
}

// Vlinda's verdict on the record, for each of her sentences.
QStringList Conclusieteksten()
{
    QStringList teksten;
    // A fixed day to count from: 11 March 2026 lies 9 days before it and 1 January 2026 lies 78
    // days before it.
    const Datum vandaag{20, 3, 2026};
    // The cases below are filled by position, so the order of these fields matters. The second
    // case reads: average 90, 10 wrong bids with saldo -5, 4 of 10 games finished, 2 days played
    // since 1 January 2026.
    struct Geval {
        float gemiddelde;
        int fout, saldo, begonnen, voltooid, dagenGespeeld;
        Datum eerste;
    };
    const Geval gevallen[] = {
        {150, 0, 0, 0, 0, 0, {1, 3, 2026}},      {90, 10, -5, 10, 4, 2, {1, 1, 2026}},
        {110, 10, 5, 10, 10, 10, {11, 3, 2026}}, {125, 10, 0, 30, 20, 2, {1, 1, 2020}},
        {135, 10, 1, 40, 40, 10, {11, 3, 2026}}, {160, 0, 0, 4, 4, 4, {11, 3, 2026}},
    };
    for (const Geval& g : gevallen) {
        Statistiek s;
        s.Gemiddelde = g.gemiddelde;
        s.FoutAant = g.fout;
        s.FoutSaldo = g.saldo;
        s.SpellenBegonnen = g.begonnen;
        s.SpellenVoltooid = g.voltooid;
        s.DagenGespeeld = g.dagenGespeeld;
        s.InstallDate = g.eerste;
        // The whole verdict becomes one line, however many sentences it has, since Regel turns its
        // newlines into \n.
        teksten << Regel(QStringLiteral("conclusies"), QString::fromStdString(Conclusies(s, vandaag)));
    }
    return teksten;
}

QStringList Snelheid()
{
    Opties opties;
    frmSnelheid venster(opties);
    return TekstenVan(venster);
}

QStringList Geluiden()
{
    TelRegister schema;
    OpnameSpeler speler;
    frmGeluiden venster(schema, speler, QStringLiteral("/spel/geluiden"));
    return TekstenVan(venster);
}

QStringList Puntentelling()
{
    QStringList teksten;
    // The window is read under both settings of the rule. The option is set before the window is
    // built, so that its first texts already follow it.
    for (bool nul : {true, false}) {
        Tafel tafel;
        tafel.spel.opties.FoutVoorspeldNulPunten = nul;
        frmPuntentelling venster(tafel.spel);
        teksten << TekstenVan(venster);
    }
    return teksten;
}

// The texts of the box that `open` shows, which is then closed.
QStringList Box(const std::function<void()>& open)
{
    QStringList teksten;
    // The timer is set before open() because a modal box keeps that call busy until it closes; the
    // timer then fires in the box's own event loop. So `open` has to show its box before it
    // returns. With no modal widget active the list stays empty.
    QTimer::singleShot(0, [&teksten] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            teksten = TekstenVan(*box);
            // Ends the box's event loop, so that open() returns. The cast relies on the modal
            // widget being a QDialog, as a message box is.
            static_cast<QDialog*>(box)->done(0);
        }
    });
    open();
    return teksten;
}

QStringList MeldingBoxen()
{
    // One Box call reads and closes one box, so each message needs a call of its own.
    return Box([] { VraagJaNee(nullptr, QStringLiteral("Titel"), QStringLiteral("Tekst")); })
           + Box([] { Waarschuw(nullptr, QStringLiteral("Titel"), QStringLiteral("Tekst")); });
}

// Vlinda at a set of moments: every candidate remark of each key, and the
// instruction of each moment of the guided help.
QStringList VlindaTeksten()
{
    QStringList teksten;
    const auto naam = [](const std::string& s) { return QString::fromStdString(s); };

    struct Stand {
        int ronde, totaal, voorspelling, uur;
    };
    // Each stand gives round, total, bid and hour: {5, 40, 2, 14} is round 5 with 40 points, a bid
    // of 2, at 14 hours. The hours are spread over day and night, for remarks that depend on the
    // time.
    for (const Stand& st : {Stand{1, 0, 0, 3}, Stand{5, 40, 1, 10}, Stand{5, 40, 2, 14}, Stand{3, 9, 1, 20},
                            Stand{8, 100, 2, 23}, Stand{4, 12, 2, 5}}) {
        SpelStaat s;
        s.opties.Spelhulp = false;
        s.RondeNr = static_cast<int16_t>(st.ronde);
        s.Spelers[1].Totaal = static_cast<int16_t>(st.totaal);
        s.Opkomer = 2;
        s.OpTafel[2] = {5, Ruiten};
        s.Troef = Schoppen;
        // Varies with the round without a field of its own: round 1 gives 1, round 5 gives 2 and
        // round 3 gives 0.
        s.SlagenOver = static_cast<int16_t>(st.ronde % 3);
        s.Spelers[1].HiScorePlaats = 3;
        s.AantalRondes = 19;
        // A fixed series instead of chance, so that each run and each language goes through the
        // same draws.
        Willekeur rnd(Willekeur::VasteReeks(7));
        clsVlinda v(s, rnd);
        v.ZetUur([&st] { return st.uur; });
        v.Voorspelling = st.voorspelling;
        // All these events go to the same v, so what one Zeg leaves behind in it is there for the
        // next. Another order can therefore give other texts.
        for (Gebeurtenis g : {Gebeurtenis::Klik, Gebeurtenis::NietRondmaken, Gebeurtenis::WeinigVoorspeld,
                              Gebeurtenis::VeelVoorspeld, Gebeurtenis::TeVeel, Gebeurtenis::TeWeinig,
                              Gebeurtenis::Goed, Gebeurtenis::KleurBekennen, Gebeurtenis::VerplichtIntroeven,
                              Gebeurtenis::HulpUit, Gebeurtenis::Highscore}) {
            v.Zeg(g);
            // Teksten counts from 1 up to and including AantalTeksten. Taking them all makes the
            // list independent of which one would be spoken.
            for (int i = 1; i <= v.AantalTeksten(); ++i)
                teksten << Regel(QStringLiteral("opmerking"), naam(v.Teksten(i)));
        }
    }
    // The verdict over the whole range of totals, and without the standard scoring.
    for (int totaal = 0; totaal <= 230; totaal += 10) {
        SpelStaat s;
        s.AantalRondes = 19;
        s.Spelers[1].Totaal = static_cast<int16_t>(totaal);
        // Only the last pass differs: the totals 0 to 220 are judged with PuntenPerSlag 1, and 230
        // with 2.
        s.opties.PuntenPerSlag = totaal == 230 ? 2 : 1;
        Willekeur rnd(Willekeur::VasteReeks(7));
        clsVlinda v(s, rnd);
        v.Zeg(Gebeurtenis::Afgelopen);
        for (int i = 1; i <= v.AantalTeksten(); ++i)
            teksten << Regel(QStringLiteral("oordeel"), naam(v.Teksten(i)));
    }
    {
        SpelStaat s;
        s.opties.Spelhulp = false;
        Willekeur rnd(Willekeur::VasteReeks(7));
        clsVlinda v(s, rnd);
        // The offer is read from the balloons that reached the screen, not from Teksten, so v
        // needs a screen before BiedTerugblikAan is called.
        NepScherm scherm;
        v.ZetScherm(&scherm);
        v.BiedTerugblikAan(3);
        for (const NepScherm::Wolkje& w : scherm.getoond)
            teksten << Regel(QStringLiteral("aanbod"), naam(w.tekst));
    }

    using Opzet = std::function<void(SpelStaat&)>;
    // Returns a function that sets up the state later, in the loop below. It copies its arguments,
    // since they are gone by the time it runs.
    const auto aanZet = [](std::vector<std::string> hand, int opkomer, std::vector<std::string> tafel, int ronde) {
        return Opzet([=](SpelStaat& s) {
            Situatie z;
            z.ronde = ronde;
            z.opkomer = opkomer;
            z.hand = hand;
            z.tafel = tafel;
            ZetOp(s, z);
        });
    };
    // A finished trick, with the cards in the order of play: kaarten[0] belongs to opkomer and
    // each next card to the next player. There must be four. The winner is not worked out here, so
    // each case has to name the one that fits: in {"k9", "h3", "k3", "k14"} led by player 1 it is
    // player 2, whose h3 is trump.
    const auto slag = [](int opkomer, std::vector<std::string> kaarten, int winnaar) {
        return Opzet([=](SpelStaat& s) {
            s.Troef = Harten;
            // A complete trick: its winner leads the next.
            s.LaatsteSlagOpkomer = static_cast<int16_t>(opkomer);
            s.Opkomer = s.AanDeBeurt = static_cast<int16_t>(winnaar);
            for (int i = 0, p = opkomer; i < 4; ++i, p = Volgende(p))
                s.OpTafel[p] = K(kaarten[i]);
            s.SlagWinnaar = static_cast<int16_t>(winnaar);
        });
    };
    // The human's bid and tricks, and who took the last trick. The winner gets the same number of
    // tricks as the human: mens(0, 2, 3, 1) gives both player 1 and player 3 two. With winner 1
    // the two lines write the same field.
    const auto mens = [](int bod, int slagen, int winnaar, int hulpSlagen) {
        return Opzet([=](SpelStaat& s) {
            s.Spelers[1].Voorspelling = static_cast<int16_t>(bod);
            s.Spelers[1].Slagen = static_cast<int16_t>(slagen);
            s.SlagWinnaar = static_cast<int16_t>(winnaar);
            s.Spelers[winnaar].Slagen = static_cast<int16_t>(slagen);
            s.HulpSlagen = static_cast<int16_t>(hulpSlagen);
        });
    };
    // A moment comes back with different states where its words depend on them; {} keeps the state
    // the loop sets. In the aanZet cases the hand has as many entries as the round number, "-"
    // included, and the table holds the cards played before player 1: three when 2 leads, two when
    // 3 leads, one when 4 leads.
    const std::pair<HulpMoment, Opzet> momenten[] = {
        {HulpMoment::Welkom, {}},
        {HulpMoment::Voorspellen, {}},
        {HulpMoment::Voorspellen, [](SpelStaat& s) { s.HulpSlagen = 2; s.Spelers[1].Verwachting = 2.4f; }},
        {HulpMoment::Voorspeld, mens(0, 0, 1, 1)},
        {HulpMoment::Voorspeld, mens(1, 0, 1, 1)},
        {HulpMoment::Voorspeld, mens(3, 0, 1, 1)},
        {HulpMoment::KiesEenKaart, aanZet({"h12"}, 1, {}, 1)},
        {HulpMoment::KiesEenKaart, aanZet({"h12", "k3", "s14"}, 1, {}, 3)},
        {HulpMoment::KiesEenKaart, aanZet({"-", "r10"}, 1, {}, 2)},
        {HulpMoment::KiesEenKaart, aanZet({"h12", "-", "s14"}, 1, {}, 3)},
        {HulpMoment::KiesEenKaart, aanZet({"k2"}, 3, {"s5", "s9"}, 1)},
        {HulpMoment::KiesEenKaart, aanZet({"k2", "s3", "h4"}, 2, {"s11", "s9", "r5"}, 3)},
        {HulpMoment::KiesEenKaart, aanZet({"k2", "h4"}, 4, {"r13"}, 2)},
        {HulpMoment::SlagNaarHoogste, slag(1, {"s14", "s2", "s3", "s4"}, 1)},
        {HulpMoment::SlagNaarHoogste, slag(2, {"k14", "k2", "k3", "h2"}, 1)},
        {HulpMoment::SlagNaarHoogste, slag(3, {"h10", "h2", "h12", "k2"}, 1)},
        {HulpMoment::SlagNaarHoogste, slag(4, {"s10", "s12", "k2", "r3"}, 1)},
        {HulpMoment::SlagNaarHoogste, slag(3, {"r9", "r2", "r3", "k14"}, 3)},
        {HulpMoment::SlagNaarHoogste, slag(1, {"k9", "h3", "k3", "k14"}, 2)},
        {HulpMoment::SlagNaarHoogste, slag(1, {"k9", "k13", "k3", "k14"}, 4)},
        {HulpMoment::SlagErbij, mens(0, 1, 1, 1)},
        {HulpMoment::SlagErbij, mens(0, 2, 1, 1)},
        {HulpMoment::SlagErbij, mens(0, 1, 3, 1)},
        {HulpMoment::SlagErbij, mens(0, 2, 3, 1)},
        {HulpMoment::Score, mens(1, 1, 1, 2)},
        {HulpMoment::Score, mens(0, 0, 1, 4)},
        {HulpMoment::Score, mens(3, 1, 1, 5)},
        {HulpMoment::Score, mens(2, 3, 1, 1)},
    };
    for (const auto& [moment, opzet] : momenten) {
        SpelStaat s;
        for (int p = 1; p <= 4; ++p)
            s.Spelers[p].Naam = StandaardNamen[p];
        s.opties.Spelhulp = true;
        // Set before opzet runs, so that a case can replace it: mens(0, 0, 1, 4) turns HulpSlagen
        // from 1 into 4.
        s.RondeNr = 1;
        s.HulpSlagen = 1;
        // Calling an empty std::function throws, and the cases with {} have one.
        if (opzet)
            opzet(s);
        Willekeur rnd(Willekeur::VasteReeks(3));
        clsVlinda v(s, rnd);
        v.ZegHulp(moment);
        teksten << Regel(QStringLiteral("hulp"), naam(v.HulpTekst));
    }
    {
        SpelStaat s;
        s.opties.Spelhulp = false;
        Willekeur rnd(Willekeur::VasteReeks(3));
        clsVlinda v(s, rnd);
        int16_t hulpSlagen = 0;
        v.SpelhulpAanUit(hulpSlagen);
        // This text is found in CommentaarTekst, whereas the moments above leave theirs in
        // HulpTekst.
        teksten << Regel(QStringLiteral("hulp uit"), naam(v.CommentaarTekst));
    }
    return teksten;
}

} // namespace

// Takes the window itself first and then all widgets below it, at any depth. The window need not
// be on screen: isVisibleTo asks whether a widget would show if the window did, so only widgets
// that are themselves hidden, or lie in a hidden parent, are left out.
QStringList TekstenVan(const QWidget& venster)
{
    QStringList teksten;
    Voeg(teksten, QStringLiteral("titel"), venster.windowTitle());
    QList<const QWidget*> widgets{&venster};
    for (const QWidget* w : venster.findChildren<QWidget*>())
        if (w->isVisibleTo(&venster))
            widgets << w;
    for (const QWidget* w : widgets) {
        // The class name of the widget itself, so a QPushButton gives "QPushButton.tekst". The
        // casts below also accept derived classes, which then appear under their own name.
        const QString soort = QString::fromLatin1(w->metaObject()->className());
        if (const auto* label = qobject_cast<const QLabel*>(w))
            Voeg(teksten, soort + QStringLiteral(".tekst"), label->text());
        if (const auto* knop = qobject_cast<const QAbstractButton*>(w))
            Voeg(teksten, soort + QStringLiteral(".tekst"), knop->text());
        if (const auto* vak = qobject_cast<const QGroupBox*>(w))
            Voeg(teksten, soort + QStringLiteral(".titel"), vak->title());
        // The hint shown in an empty field, not what has been typed into it.
        if (const auto* regel = qobject_cast<const QLineEdit*>(w))
            Voeg(teksten, soort + QStringLiteral(".leeg"), regel->placeholderText());
        Voeg(teksten, soort + QStringLiteral(".tooltip"), w->toolTip());
        Voeg(teksten, soort + QStringLiteral(".watisdit"), w->whatsThis());
        Voeg(teksten, soort + QStringLiteral(".naam"), w->accessibleName());
        Voeg(teksten, soort + QStringLiteral(".beschrijving"), w->accessibleDescription());
    }
    return teksten;
}

// The macro must be a string literal, since it is joined to the next one at compile time. For
// "info" the path ends in /nederlands/info.txt.
QString Vastlegging(const QString& naam)
{
    return QStringLiteral(WIPPEL_TAAL_BRON "/nederlands/") + naam + QStringLiteral(".txt");
}

// A file that cannot be opened gives an empty list, the same as an empty file. The bytes are read
// as UTF-8 without translating line ends, so the files need a bare \n. Skipping empty parts drops
// the one after the last newline.
QStringList Vastgelegd(const QString& naam)
{
    QFile bestand(Vastlegging(naam));
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(bestand.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Builds and reads all windows again at each call, in the language then in force, so it needs a
// running QApplication. The names also serve as file names for Vastlegging: renaming a group means
// renaming its recorded file.
QList<Tekstgroep> AlleTeksten()
{
    return {
        {QStringLiteral("info"), Info()},
        {QStringLiteral("statistiek"), StatistiekVenster()},
        {QStringLiteral("conclusies"), Conclusieteksten()},
        {QStringLiteral("snelheid"), Snelheid()},
        {QStringLiteral("geluiden"), Geluiden()},
        {QStringLiteral("puntentelling"), Puntentelling()},
        {QStringLiteral("meldingen"), MeldingBoxen()},
        {QStringLiteral("vlinda"), VlindaTeksten()},
    };
}

} // namespace wippel::test
