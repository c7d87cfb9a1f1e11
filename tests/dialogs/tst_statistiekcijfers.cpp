// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window's figures, formats and tooltips, Vlinda's verdict
// and the clearing, worked out without a window.
#include "dialogs/statistiekcijfers.h"

#include <QTest>

#include <array>

using namespace wippel;

namespace {

// A fixed today keeps the day counts and dates the same on every run. Tests that need another date
// pass it explicitly, as the set-back clock cases do.
const Datum Vandaag{15, 3, 2026};
// The first member is the decimal sign and the second the thousands separator: with this notation
// -1234.5 comes out as -1.234,50.
const Getalnotatie Nederlands{",", "."};
const Getalnotatie Engels{".", ","};

// The record right after the first start of a first run.
Statistiek Vers()
{
    // Only what a first start fills in is set here. The other fields keep the defaults of
    // Statistiek, so no game counts as finished and the averages and bidding rows have nothing to
    // show.
    Statistiek s;
    s.Sessies = 1;
    s.SpellenBegonnen = 1;
    s.InstallDate = Vandaag;
    s.LaatstGespeeld = Vandaag;
    return s;
}

// Someone who played for a while: 10 games over 20 days, on 10 of them.
Statistiek Speler()
{
    Statistiek s = Vers();
    s.Gemiddelde = 125;
    s.SpellenBegonnen = 12;
    s.SpellenVoltooid = 10;
    s.DagenGespeeld = 10;
    // Days are counted with both ends included, so going back 19 days makes today day 20. The
    // expected 12 / 20 = 0,6 games per day depends on this.
    s.InstallDate = Datum::UitDagNummer(Vandaag.DagNummer() - 19);
    return s;
}

// Finds a row by its exact caption, colon included, so tests need not know its position. The
// pointer refers into v: keep v in a variable for as long as the row is used, since a temporary
// would leave it dangling. Returns null when no box has the caption.
const StatistiekRij* Zoek(const StatistiekVakken& v, const std::string& bijschrift)
{
    for (const auto* vak : {&v.score, &v.tijd, &v.voorspellen, &v.spellen})
        for (const StatistiekRij& rij : *vak)
            if (rij.bijschrift == bijschrift)
                return &rij;
    return nullptr;
}

// Builds all boxes anew for each lookup, so a change to the record between two calls shows up in
// the second. The date comes last among the defaults, so a caller that moves the clock must also
// spell out minutes and notation.
std::string WaardeVan(const Statistiek& s, const std::string& bijschrift, int64_t minuten = 0,
                      const Getalnotatie& notatie = Nederlands, const Datum& vandaag = Vandaag)
{
    const StatistiekVakken vakken = StatistiekTonen(s, minuten, vandaag, notatie);
    const StatistiekRij* rij = Zoek(vakken, bijschrift);
    // A caption that is not found gives a text no row shows, so a misspelt or renamed caption
    // fails as a readable mismatch instead of dereferencing null.
    return rij ? rij->waarde : "(geen rij)";
}

// The verdict is compared as one whole string, so the trailing spaces and line breaks in these
// constants count. Each sentence brings its own separator, which lets the tests join them with
// plain +.
const std::string Opening =
    "Op grond van de huidige statistische gegevens, bijgehouden door Vlinda, kan ze het volgende over je zeggen:\n\n";
const std::string GeenKaas = "Je hebt duidelijk nog geen kaas gegeten van het spel. Meer oefenen is het devies. ";
const std::string Matig = "Je prestaties zijn matig. ";
const std::string Redelijk = "Je speelt redelijk Wippel. ";
const std::string VrijAardig = "Je speelt vrij aardig Wippel. ";
const std::string Goed = "Je bent goed. ";
const std::string Optimistisch = "Wees wat minder optimistisch bij het voorspellen. ";
const std::string Pessimistisch = "Wees wat minder pessimistisch bij het voorspellen. ";
const std::string NietAf = "Veel spellen maak je niet af. ";
const std::string ZeerWeinig = "Je speelt het spel zeer weinig. Je vindt het duidelijk niet leuk. Misschien wordt het "
                               "tijd om Wippel van de computer te verwijderen. \n";
const std::string DrukBestaan = "Je speelt af en toe een aantal spelletjes. Je hebt een druk bestaan. Doe het wat "
                                "rustiger aan en neem het leven niet te serieus. \n";
const std::string VrijVaak = "Je speelt vrij vaak een spelletje Wippel. Het lijkt erop dat je het leuk vindt. \n";
const std::string Fan = "Je bent fan van Wippel. Je vindt het zelfs zo leuk, dat je niet meer achter de computer weg "
                        "te slaan bent. Een goede reden om eens een e-mailtje te schrijven aan de auteur! \n";
const std::string NogGeenSpel = "Op dit moment is het nog niet mogelijk om conclusies te trekken over je "
                                "kaartgedrag; je hebt nog geen enkel spel voltooid. ";

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data first fills the table for
// the slot of the same name, which then runs once per row. Each test builds its own record, so
// they share only constants and their order does not matter.
class TstStatistiekCijfers : public QObject {
    Q_OBJECT

private slots:
    void formaten_data()
    {
        // Column names and types must match the QFETCH calls in formaten(). The value is a double
        // for all kinds, and the minutes of a duration are cast back to a whole number there.
        QTest::addColumn<QString>("soort");
        QTest::addColumn<double>("waarde");
        QTest::addColumn<bool>("nederlands");
        QTest::addColumn<QString>("tekst");

        QTest::newRow("procent nul") << "procent" << 0.0 << true << "0%";
        QTest::newRow("procent heel") << "procent" << 1.0 << true << "100%";
        // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties. They go to the even
        // neighbour, 12 and 38, where rounding half up would give 13 for the first.
        QTest::newRow("procent half naar even omlaag") << "procent" << 0.125 << true << "12%";
        QTest::newRow("procent half naar even omhoog") << "procent" << 0.375 << true << "38%";
        QTest::newRow("procent een derde") << "procent" << 1.0 / 3 << true << "33%";
        QTest::newRow("duur nul") << "duur" << 0.0 << true << "0:00";
        // Hours are not padded but minutes take two digits: 65 is 1 hour and 5 minutes, so 1:05,
        // and 59 keeps a leading 0 hour.
        QTest::newRow("duur 65 minuten") << "duur" << 65.0 << true << "1:05";
        QTest::newRow("duur 600 minuten") << "duur" << 600.0 << true << "10:00";
        QTest::newRow("duur 59 minuten") << "duur" << 59.0 << true << "0:59";
        // Exactly zero is a bare 0, with neither sign nor decimals. It is a case of its own,
        // unlike the value near zero further down.
        QTest::newRow("afwijking nul") << "afwijking" << 0.0 << true << "0";
        QTest::newRow("afwijking negatief nl") << "afwijking" << -0.25 << true << "-0,25";
        QTest::newRow("afwijking negatief en") << "afwijking" << -0.25 << false << "-0.25";
        QTest::newRow("afwijking positief") << "afwijking" << 1.5 << true << "+1,50";
        // Thousands are grouped for negative values only. This row and the next pin that
        // difference, so using one shared format for both signs would break one of them.
        QTest::newRow("afwijking negatief gegroepeerd") << "afwijking" << -1234.5 << true << "-1.234,50";
        QTest::newRow("afwijking positief niet gegroepeerd") << "afwijking" << 1234.5 << true << "+1234,50";
        // The sign follows the value before rounding: -0.001 rounds to 0,00 at two decimals but
        // keeps its minus, and does not become the bare 0.
        QTest::newRow("afwijking bijna nul") << "afwijking" << -0.001 << true << "-0,00";
        QTest::newRow("per dag") << "perdag" << 7.0 / 40 << true << "0,2";
        // 2.25 is exact in binary and thus a tie at one decimal; it goes to the even digit, 2.2.
        // The row before it, 7 / 40 = 0.175, simply rounds up to 0,2.
        QTest::newRow("per dag en") << "perdag" << 2.25 << false << "2.2";
        QTest::newRow("per dag heel") << "perdag" << 12.0 << true << "12,0";
    }

    void formaten()
    {
        QFETCH(QString, soort);
        QFETCH(double, waarde);
        QFETCH(bool, nederlands);
        QFETCH(QString, tekst);
        const Getalnotatie& notatie = nederlands ? Nederlands : Engels;
        std::string uit;
        if (soort == "procent")
            uit = Procent(waarde);
        else if (soort == "duur")
            uit = Duur(static_cast<int64_t>(waarde));
        else if (soort == "afwijking")
            uit = Afwijking(waarde, notatie);
        else
            uit = EenDecimaal(waarde, notatie);
        QCOMPARE(QString::fromStdString(uit), tekst);
    }

    void versStatistiek()
    {
        Statistiek s = Vers();
        const StatistiekVakken v = StatistiekTonen(s, 0, Vandaag, Nederlands);
        // The sizes are checked before the rows are indexed below. QCOMPARE leaves the test on a
        // mismatch, so a missing row is reported and not read past the end.
        QCOMPARE(v.score.size(), 6u);
        QCOMPARE(v.tijd.size(), 5u);
        QCOMPARE(v.voorspellen.size(), 4u);
        QCOMPARE(v.spellen.size(), 4u);
        // Without a finished game the two averages show a dash, while the four shares below them
        // show 0%. The bidding rows show a dash too, as nothing has been bid.
        QCOMPARE(v.score[0].waarde, "-");
        QCOMPARE(v.score[1].waarde, "-");
        for (int i = 2; i < 6; ++i)
            QCOMPARE(v.score[i].waarde, "0%");
        for (const StatistiekRij& rij : v.voorspellen)
            QCOMPARE(rij.waarde, "-");
        QCOMPARE(v.voorspellen[2].tooltip, "Voorspel je te veel of te weinig");
        QCOMPARE(WaardeVan(s, "Waarvan voltooid:"), "0 (0%)");
        QCOMPARE(WaardeVan(s, "Dagen sinds eerste sessie:"), "1");
        QCOMPARE(WaardeVan(s, "Spellen per dag:"), "1,0");

        // With no games begun the finished share would be 0 / 0, so the row shows a dash instead
        // of a count with a percentage.
        s.SpellenBegonnen = 0;
        QCOMPARE(WaardeVan(s, "Waarvan voltooid:"), "-");
    }

    void rijenEnTooltips()
    {
        const StatistiekVakken v = StatistiekTonen(Speler(), 0, Vandaag, Nederlands);
        // Every row of the score and bidding boxes explains itself; the
        // others have no tooltip. The first three times are in hours.
        for (const auto* vak : {&v.score, &v.voorspellen})
            for (const StatistiekRij& rij : *vak)
                QVERIFY2(!rij.tooltip.empty(), rij.bijschrift.c_str());
        for (const auto* vak : {&v.tijd, &v.spellen})
            for (const StatistiekRij& rij : *vak)
                QVERIFY2(rij.tooltip.empty(), rij.bijschrift.c_str());
        // Current session, total and average per session carry the unit u; the last two rows are
        // counts and have none.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(v.tijd[i].eenheid, i < 3 ? "u" : "");
        QVERIFY(v.score[1].ingesprongen);
        QVERIFY(v.spellen[2].ingesprongen && v.spellen[2].breed);
        QCOMPARE(v.score[0].tooltip, "150 is goed, 120 is redelijk, 90 is slecht");
    }

    void waarden_data()
    {
        QTest::addColumn<QString>("geval");
        QTest::addColumn<QString>("bijschrift");
        QTest::addColumn<QString>("waarde");

        // 120.5 and 121.5 are exact in single precision, so both are ties: one goes down to 120
        // and the other up to 122.
        QTest::newRow("gemiddelde half naar even omlaag") << "gem120.5" << "Gemiddelde:" << "120";
        QTest::newRow("gemiddelde half naar even omhoog") << "gem121.5" << "Gemiddelde:" << "122";
        QTest::newRow("pc-gemiddelde") << "pc99.6" << "PC-gemiddelde:" << "100";
        QTest::newRow("eerste plaats") << "freq" << "Eerste plaats:" << "30%";
        QTest::newRow("laatste plaats") << "freq" << "Laatste plaats:" << "10%";
        QTest::newRow("gemiddeld voorspeld") << "voorspeld" << "Gemiddeld voorspeld:" << "25%";
        QTest::newRow("goed voorspeld") << "voorspeld" << "Goed voorspeld:" << "75%";
        // The balance is divided by the number of wrong bids: -3 / 12 = -0,25.
        QTest::newRow("afwijking -3 over 12") << "saldo-3" << "Afwijking bij fout:" << "-0,25";
        QTest::newRow("rondgemaakt") << "rond" << "Rondgemaakt:" << "40%";
        // 10 of 12 is 83.3%, shown as the count followed by the rounded share.
        QTest::newRow("voltooid") << "speler" << "Waarvan voltooid:" << "10 (83%)";
        QTest::newRow("spellen per dag") << "speler" << "Spellen per dag:" << "0,6";
        QTest::newRow("dagen sinds eerste sessie") << "speler" << "Dagen sinds eerste sessie:" << "20";
        // A today before the first session would give a day count below one. It is held at 1,
        // which also keeps the division for games per day valid: 12 / 1 = 12,0.
        QTest::newRow("klok teruggezet: dagen") << "terug" << "Dagen sinds eerste sessie:" << "1";
        QTest::newRow("klok teruggezet: per dag") << "terug" << "Spellen per dag:" << "12,0";
    }

    void waarden()
    {
        QFETCH(QString, geval);
        QFETCH(QString, bijschrift);
        QFETCH(QString, waarde);
        // Each case changes just the fields its row depends on. The rest stays as in Speler(), so
        // 12 games begun, 10 finished and 20 days remain the basis.
        Statistiek s = Speler();
        Datum vandaag = Vandaag;
        if (geval == "gem120.5")
            s.Gemiddelde = 120.5f;
        else if (geval == "gem121.5")
            s.Gemiddelde = 121.5f;
        else if (geval == "pc99.6")
            s.PCGemiddelde = 99.6f;
        else if (geval == "freq")
            s.Freq = {0, 3, 4, 2, 1};
        else if (geval == "voorspeld") {
            // Bid 25 of a possible 100 gives 25%. Right bids are taken over right and wrong
            // together: 9 / (9 + 3) = 75%.
            s.TotaalVoorspeld = 25;
            s.TotaalVoorspeldMax = 100;
            s.GoedAant = 9;
            s.FoutAant = 3;
        } else if (geval == "saldo-3") {
            s.FoutSaldo = -3;
            s.FoutAant = 12;
        } else if (geval == "rond") {
            // The share is taken over both counts: 2 / (2 + 3) = 40%.
            s.Rondgemaakt = 2;
            s.NietRondgemaakt = 3;
        } else if (geval == "terug") {
            // The clock stands a month before the first session.
            vandaag = Datum::UitDagNummer(s.InstallDate.DagNummer() - 30);
        }
        QCOMPARE(QString::fromStdString(WaardeVan(s, bijschrift.toStdString(), 0, Nederlands, vandaag)), waarde);
    }

    void afwijkingTooltip_data()
    {
        QTest::addColumn<int>("saldo");
        QTest::addColumn<QString>("begin");
        QTest::newRow("nul") << 0 << "Nul: gemiddeld evenveel gehaald als voorspeld";
        QTest::newRow("negatief") << -3 << "Negatief: minder gehaald dan voorspeld; te hoog voorspeld";
        QTest::newRow("positief") << 2 << "Positief: meer gehaald dan voorspeld; te laag voorspeld";
    }

    void afwijkingTooltip()
    {
        QFETCH(int, saldo);
        QFETCH(QString, begin);
        Statistiek s = Speler();
        // There must be wrong bids for the deviation to exist; the sign of the balance then picks
        // the tooltip.
        s.FoutAant = 12;
        s.FoutSaldo = static_cast<int16_t>(saldo);
        const StatistiekVakken vakken = StatistiekTonen(s, 0, Vandaag, Nederlands);
        const StatistiekRij* rij = Zoek(vakken, "Afwijking bij fout:");
        QVERIFY(rij);
        QCOMPARE(QString::fromStdString(rij->tooltip), begin);
    }

    void sessieduur_data()
    {
        QTest::addColumn<int>("minuten");
        QTest::addColumn<int>("totaalduur");
        QTest::addColumn<int>("sessies");
        QTest::addColumn<QStringList>("tijden");
        // The expected times are this session, the total and the average. 125 / 2 = 62.5 minutes
        // shows as 1:02, so the half minute does not round up.
        QTest::newRow("125 minuten, 2 sessies") << 125 << 0 << 2 << QStringList{"2:05", "2:05", "1:02"};
        // The running session is not yet in Totaalduur and is added to it: 115 + 5 = 120 minutes,
        // or 2:00, and over 3 sessions that is 0:40.
        QTest::newRow("eerdere sessies tellen mee") << 5 << 115 << 3 << QStringList{"0:05", "2:00", "0:40"};
        // With zero sessions in the record the average divides by one, so all three times are the
        // 30 minutes of this session.
        QTest::newRow("geen sessies in het record") << 30 << 0 << 0 << QStringList{"0:30", "0:30", "0:30"};
    }

    void sessieduur()
    {
        QFETCH(int, minuten);
        QFETCH(int, totaalduur);
        QFETCH(int, sessies);
        QFETCH(QStringList, tijden);
        Statistiek s = Speler();
        s.Totaalduur = totaalduur;
        s.Sessies = sessies;
        const StatistiekVakken v = StatistiekTonen(s, minuten, Vandaag, Nederlands);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(QString::fromStdString(v.tijd[i].waarde), tijden[i]);
    }

    void conclusies_data()
    {
        QTest::addColumn<QString>("geval");
        QTest::addColumn<QString>("zinnen");

        const auto Q = [](const std::string& s) { return QString::fromStdString(s); };
        // Speler(): 10 of 12 games finished, on 10 of 20 days: 1.2 a day.
        QTest::newRow("geen spel voltooid") << "vers" << Q(NogGeenSpel);
        // The average is rounded to a whole number before its band is chosen: 100.4 becomes 100
        // and stays in the lowest band, 100.6 becomes 101 and reaches the next. The rows around
        // 120 and 140 test those edges the same way.
        QTest::newRow("gemiddelde 100.4") << "gem100.4" << Q(GeenKaas + VrijVaak);
        QTest::newRow("gemiddelde 100.6") << "gem100.6" << Q(Matig + VrijVaak);
        QTest::newRow("gemiddelde 100.5 rondt af naar 100") << "gem100.5" << Q(GeenKaas + VrijVaak);
        QTest::newRow("gemiddelde 0") << "gem0" << Q(GeenKaas + VrijVaak);
        QTest::newRow("gemiddelde -0.4 leest als 0") << "gem-0.4" << Q(GeenKaas + VrijVaak);
        // A negative average falls in no band, so the skill sentence is left out. -0.4 in the row
        // above first rounds to 0 and does get one.
        QTest::newRow("gemiddelde negatief") << "gem-5" << Q(VrijVaak);
        QTest::newRow("gemiddelde 120.4") << "gem120.4" << Q(Matig + VrijVaak);
        QTest::newRow("gemiddelde 120.6") << "gem120.6" << Q(Redelijk + VrijVaak);
        QTest::newRow("gemiddelde 130.6") << "gem130.6" << Q(VrijAardig + VrijVaak);
        QTest::newRow("gemiddelde 125") << "speler" << Q(Redelijk + VrijVaak);
        QTest::newRow("gemiddelde 140") << "gem140" << Q(VrijAardig + VrijVaak);
        QTest::newRow("gemiddelde 140.5 rondt af naar 140") << "gem140.5" << Q(VrijAardig + VrijVaak);
        QTest::newRow("gemiddelde 140.6") << "gem140.6" << Q(Goed + VrijVaak);
        // -3 / 12 = -0.25 is still tolerated, while 4 / 12 = 0.33 in either direction adds a
        // bidding sentence.
        QTest::newRow("-3 over 12: geen zin") << "saldo-3" << Q(Redelijk + VrijVaak);
        QTest::newRow("-4 over 12: optimistisch") << "saldo-4" << Q(Redelijk + Optimistisch + VrijVaak);
        QTest::newRow("+4 over 12: pessimistisch") << "saldo+4" << Q(Redelijk + Pessimistisch + VrijVaak);
        // 10 of 30 finished is under half. The same 30 games over 10 played days make 3 a day, so
        // the fan sentence appears as well.
        QTest::newRow("minder dan de helft af") << "nietaf" << Q(Redelijk + NietAf + Fan);
        QTest::newRow("druk bestaan") << "druk" << Q(Redelijk + DrukBestaan);
        QTest::newRow("precies een op tien dagen") << "tiende" << Q(Redelijk + ZeerWeinig);
        QTest::newRow("fan") << "fan" << Q(Redelijk + Fan);
        // 12 games on 15 played days is 0.8 a day, for which no sentence about playing frequency
        // follows.
        QTest::newRow("minder dan een spel per dag") << "weinigspellen" << Q(Redelijk);
        QTest::newRow("klok teruggezet") << "terug" << Q(Redelijk);
    }

    void conclusies()
    {
        QFETCH(QString, geval);
        QFETCH(QString, zinnen);
        Statistiek s = Speler();
        Datum vandaag = Vandaag;
        // Counts the first day and today both, as the program does: 40 goes back 39 days. It
        // changes s through a reference, so it acts on the record the case is building.
        const auto dagenGeleden = [&](int d) { s.InstallDate = Datum::UitDagNummer(Vandaag.DagNummer() - (d - 1)); };
        if (geval == "vers")
            s = Vers();
        else if (geval.startsWith("gem"))
            s.Gemiddelde = geval.mid(3).toFloat();
        else if (geval == "saldo-3" || geval == "saldo-4" || geval == "saldo+4") {
            s.FoutAant = 12;
            // What follows the five letters is the signed balance: "-3" gives -3 and "+4" gives 4.
            s.FoutSaldo = static_cast<int16_t>(geval.mid(5).toInt());
        } else if (geval == "nietaf") {
            s.SpellenBegonnen = 30; // 10 of 30 finished, 3 a day played
        } else if (geval == "druk") {
            s.DagenGespeeld = 3; // r = 3 / 40 = 0.075, f = 7 / 3
            s.SpellenBegonnen = 7;
            s.SpellenVoltooid = 7;
            dagenGeleden(40);
        } else if (geval == "tiende") {
            s.DagenGespeeld = 2; // r = 2 / 20 = 0.1 in single precision
            s.SpellenBegonnen = 4;
            s.SpellenVoltooid = 4;
        } else if (geval == "fan") {
            s.SpellenBegonnen = 25; // 2.5 a day
            s.SpellenVoltooid = 25;
        } else if (geval == "weinigspellen") {
            s.DagenGespeeld = 15;
        } else if (geval == "terug") {
            // Ten days played, but the clock says the first run is tomorrow.
            vandaag = Datum::UitDagNummer(s.InstallDate.DagNummer() - 1);
        }
        // The order is part of the check: opening, skill, bidding, unfinished games, then playing
        // frequency.
        QCOMPARE(QString::fromStdString(Conclusies(s, vandaag)), QString::fromStdString(Opening) + zinnen);
    }

    void wissen()
    {
        Statistiek s = Speler();
        // The counters are given values other than zero first, so a field that the clearing
        // forgets shows up below.
        s.PCGemiddelde = 130;
        s.Freq = {0, 1, 2, 3, 4};
        s.Sessies = 40;
        s.TotaalVoorspeld = 300;
        s.TotaalVoorspeldMax = 1000;
        s.GoedAant = 50;
        s.FoutAant = 20;
        s.FoutSaldo = -7;
        s.Rondgemaakt = 4;
        s.NietRondgemaakt = 6;
        s.Totaalduur = 900;
        // A date other than Vandaag proves that the clearing takes the date it is given and does
        // not keep the one already in the record.
        const Datum later{1, 4, 2026};
        WisStatistiek(s, later);

        QCOMPARE(s.Gemiddelde, 0.0f);
        QCOMPARE(s.PCGemiddelde, 0.0f);
        // The extra parentheses keep the comma in the template arguments from splitting the macro
        // argument in two.
        QVERIFY((s.Freq == std::array<int32_t, 5>{}));
        QCOMPARE(s.SpellenVoltooid, 0);
        QCOMPARE(s.TotaalVoorspeld, 0);
        QCOMPARE(s.TotaalVoorspeldMax, 0);
        QCOMPARE(s.GoedAant, 0);
        QCOMPARE(s.FoutAant, 0);
        QCOMPARE(s.FoutSaldo, int16_t{0});
        QCOMPARE(s.Rondgemaakt, 0);
        QCOMPARE(s.NietRondgemaakt, 0);
        QCOMPARE(s.Totaalduur, 0);
        // The running session and game are the first ones of the new count.
        QCOMPARE(s.Sessies, 1);
        QCOMPARE(s.SpellenBegonnen, 1);
        QCOMPARE(s.DagenGespeeld, 1);
        QVERIFY(s.LaatstGespeeld == later);
        QVERIFY(s.InstallDate == later);
        // Right after clearing Vlinda has nothing to go on yet.
        QCOMPARE(QString::fromStdString(Conclusies(s, later)), QString::fromStdString(Opening + NogGeenSpel));
    }
};

// Runs the tests with a core application only, so they need no display.
QTEST_GUILESS_MAIN(TstStatistiekCijfers)
#include "tst_statistiekcijfers.moc"
