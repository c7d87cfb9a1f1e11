// SPDX-License-Identifier: GPL-3.0-or-later
// The table that grows with the window: on for a new player, the start
// window drawn exactly as with growing off, and in large windows every part
// of the table grown by the one factor of the cards.
#include "controls/ctlstatusbar.h"
#include "core/spel.h"
#include "hostess/ctlpraatwolkje.h"
#include "hostess/vlindabeeld.h"
#include "score/podium.h"
#include "score/scoreblok.h"
#include "table/beeld.h"
#include "table/frmmain.h"
#include "table/laatsteslag.h"
#include "table/speeltafel.h"
#include "table/tafelindeling.h"
#include "opstelling.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace wippel;
using wippel::test::Opstelling;
using wippel::test::SpeelMetAdvies;

namespace {

// Plays on with the hint until `klaar` holds.
void SpeelTot(Spel& s, const std::function<bool()>& klaar)
{
    while (!klaar())
        SpeelMetAdvies(s);
}

bool MiddenInSlag(const Spel& s)
{
    return s.RondeNr == 4 && s.toestand == Toestand::KiesKaart && s.OpTafel[2].IsKaart();
}

int PixelLetter(const QFont& letter)
{
    return QFontInfo(letter).pixelSize();
}

} // namespace

class TestGroeiendeTafel : public QObject {
    Q_OBJECT

private slots:
    void startVensterGelijk_data();
    void startVensterGelijk();
    void delenGroeienMee_data();
    void delenGroeienMee();
    void naamBijDeKaarten();
};

void TestGroeiendeTafel::startVensterGelijk_data()
{
    QTest::addColumn<bool>("inSlag");
    QTest::newRow("bidding") << false;
    QTest::newRow("mid-trick") << true;
}

void TestGroeiendeTafel::startVensterGelijk()
{
    QFETCH(bool, inSlag);
    // No key in the settings: a new player, or one of an earlier version.
    Opstelling o;
    Spel& s = o.spel();
    frmMain& v = o.venster();
    QVERIFY(s.opties.AutomatischeKaarten);
    v.resize(648, 460);
    v.Tafel().FormResize();
    if (inSlag)
        SpeelTot(s, [&] { return MiddenInSlag(s); });
    else
        SpeelTot(s, [&] { return s.RondeNr == 3 && s.toestand == Toestand::Voorspel; });
    // A remark in the bubble, where it stands in the start window.
    v.Vlinda()->CommentaarTekst = "Dat had ik ook gedaan, maar dan beter.";
    v.Vlinda()->ToonPraatwolkje(false);
    const QImage aan = v.grab().toImage();

    v.MenuItems().mnuAutomatischeKaarten->trigger();
    QVERIFY(!s.opties.AutomatischeKaarten);
    v.Vlinda()->ToonPraatwolkje(false);
    const QImage uit = v.grab().toImage();
    QCOMPARE(aan.size(), uit.size());
    if (aan != uit) {
        aan.save(QCoreApplication::applicationDirPath() + "/start-aan.png");
        uit.save(QCoreApplication::applicationDirPath() + "/start-uit.png");
        QFAIL("the start window differs with growing on");
    }
}

void TestGroeiendeTafel::delenGroeienMee_data()
{
    QTest::addColumn<QSize>("venster");
    QTest::addColumn<QString>("deel");
    const QStringList delen = {"scoreblock", "trump card", "TROEF",     "Vlinda",     "bubble",
                               "Help",       "status bar", "podium",    "last trick", "bid panel"};
    for (const QSize venster : {QSize(1920, 1050), QSize(3840, 2130)})
        for (const QString& deel : delen)
            QTest::newRow(qPrintable(QStringLiteral("%1 x %2, %3").arg(venster.width()).arg(venster.height()).arg(deel)))
                << venster << deel;
}

void TestGroeiendeTafel::delenGroeienMee()
{
    QFETCH(QSize, venster);
    QFETCH(QString, deel);
    Opstelling o;
    Spel& s = o.spel();
    frmMain& v = o.venster();
    v.resize(venster);
    v.Tafel().FormResize();
    SpeelTot(s, [&] { return s.RondeNr == 2 && s.toestand == Toestand::Voorspel; });
    Speeltafel& t = v.Tafel();
    const double schaal = t.TafelIndeling().schaal;
    // The height decides at these sizes: the table of the start window's
    // 430 lines, the status bar included, fills the window's inside.
    QVERIFY2(schaal > venster.height() / 460.0, qPrintable(QString::number(schaal)));
    const QSize kaart = t.HandBeeld(1, 1)->size();
    QCOMPARE(kaart.width(), int(std::floor(71 * schaal)));

    // What grows, as its measure in pixels and that of the normal table.
    std::vector<std::pair<int, double>> maten;
    if (deel == "scoreblock") {
        maten = {{t.Scoreblok()->width(), 177}};
        QCOMPARE(t.Scoreblok()->Schaal(), schaal);
        if (venster.width() == 1920)
            QVERIFY(t.Scoreblok()->width() >= 1.8 * 177);
    } else if (deel == "trump card") {
        QCOMPARE(t.Troef()->size(), kaart);
        QVERIFY(t.Troef()->width() >= 0.8 * kaart.width());
        maten = {{t.Troef()->parentWidget()->width(), 85}, {t.Troef()->parentWidget()->height(), 105}};
    } else if (deel == "TROEF") {
        auto* troef = t.Troef()->parentWidget()->findChild<TroefTekst*>();
        maten = {{troef->width(), 10}, {troef->height(), 25}};
        // Right beside the trump card.
        QVERIFY(troef->x() >= t.Troef()->geometry().right());
    } else if (deel == "Vlinda") {
        maten = {{t.Vrouw()->width(), 38}, {t.Vrouw()->height(), 38}};
    } else if (deel == "bubble") {
        CtlPraatwolkje* wolkje = t.Praatwolkje();
        maten = {{wolkje->cmdStopHulp()->width(), 81}, {wolkje->cmdStopHulp()->height(), 25},
                 {wolkje->Maat(CtlPraatwolkje::Marge), 8}};
        QCOMPARE(wolkje->lblTekst()->font().pointSizeF(), 9 * schaal);
    } else if (deel == "Help") {
        maten = {{t.HelpKnop()->width(), 38}, {t.HelpKnop()->height(), 25},
                 {PixelLetter(t.HelpKnop()->font()), PixelLetter(QApplication::font(t.HelpKnop()))}};
    } else if (deel == "status bar") {
        CtlStatusBar* balk = v.StatusBar();
        maten = {{PixelLetter(balk->font()), 11}, {balk->PanelWidth(0) / 15, 80}};
        // As high as its grown letters need.
        QVERIFY(balk->height() >= QFontMetrics(balk->font()).height() + 8);
        QCOMPARE(balk->geometry().bottom(), t.height() - 1);
    } else if (deel == "podium") {
        Podium* podium = t.Einde();
        maten = {{PixelLetter(podium->RanglijstLabel(0)->font()), 24},
                 {podium->NieuwSpelKnop()->height(), 25},
                 {podium->NieuwSpelKnop()->width(), 97}};
        // Names, scores and buttons stand together in the middle: from the
        // names' left at 64 pixels to the buttons' right 32 from the edge.
        const QRect naam = podium->RanglijstLabel(0)->geometry();
        const QRect knop = podium->NieuwSpelKnop()->geometry();
        const double midden = (naam.left() + knop.right() + 1) / 2.0 - 16 * schaal;
        QVERIFY2(std::abs(midden - podium->width() / 2.0) <= 3, qPrintable(QString::number(midden)));
    } else if (deel == "last trick") {
        maten = {{PixelLetter(t.LaatsteSlag()->font()), 11}};
    } else if (deel == "bid panel") {
        QWidget* paneel = t.BiedPaneel();
        maten = {{t.BiedKnop(0)->height(), 25}, {t.BiedKnop(0)->width(), 33}};
        // Round two: the buttons 0 to 2, in the middle of the playing area.
        QRect knoppen;
        for (int k = 0; k <= 10; ++k)
            if (t.BiedKnop(k)->isVisibleTo(paneel))
                knoppen |= t.BiedKnop(k)->geometry().translated(paneel->pos());
        QCOMPARE(knoppen.width() > 0, true);
        const QPoint midden = t.Speelveld()->rect().center();
        QVERIFY2(std::abs(knoppen.center().x() - midden.x()) <= 2, qPrintable(QString::number(knoppen.center().x())));
    }
    for (const auto& [gemeten, normaal] : maten) {
        const double verwacht = normaal * schaal;
        QVERIFY2(std::abs(gemeten - verwacht) <= std::max(2.0, 0.03 * verwacht),
                 qPrintable(QStringLiteral("%1 for %2 x %3").arg(gemeten).arg(normaal).arg(schaal)));
    }
}

void TestGroeiendeTafel::naamBijDeKaarten()
{
    // Grown, the cards played from the left leave a wide gap: the human's
    // name stays beside the first card he still holds.
    Opstelling o;
    Spel& s = o.spel();
    frmMain& v = o.venster();
    v.resize(1920, 1050);
    v.Tafel().FormResize();
    SpeelTot(s, [&] {
        return s.RondeNr >= 4 && s.toestand == Toestand::KiesKaart && !s.Spelers[1].Kaart[1].IsKaart() &&
               s.Spelers[1].KaartenInHand >= 1;
    });
    Speeltafel& t = v.Tafel();
    int links = t.width();
    for (int k = 1; k <= s.KaartenDezeRonde(); ++k)
        if (t.HandBeeld(1, k)->isVisible())
            links = std::min(links, t.HandBeeld(1, k)->x());
    SchaduwTekst* naam = t.NaamLabel(1);
    const int rechts = naam->x() + naam->TekstVak().right();
    QVERIFY2(rechts < links && links - rechts <= 4 * t.TafelIndeling().schaal,
             qPrintable(QStringLiteral("name ends at %1, the cards start at %2").arg(rechts).arg(links)));
}

QTEST_MAIN(TestGroeiendeTafel)
#include "test_groeiende_tafel.moc"
