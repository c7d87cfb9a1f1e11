// SPDX-License-Identifier: GPL-3.0-or-later
// The table maximised on a 1920 x 1080 screen with cards that grow with the
// window, in the middle of a round of ten cards: pictures of the bidding
// and of a trick in the build folder, for a person to look at, and what
// must hold in them: sharp faces at the screen's pixel ratio, names and
// bid panel grown with the cards, and nothing lying over anything else.
// CTest runs it at pixel ratio 1 and 2.
#include "core/opnameweergave.h"
#include "core/spel.h"
#include "dialogs/schermafdruk.h"
#include "hostess/ctlpraatwolkje.h"
#include "resources/plaatjes.h"
#include "table/beeld.h"
#include "table/frmmain.h"
#include "table/tafelindeling.h"
#include "opstelling.h"

#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <vector>

using namespace wippel;
using wippel::test::Opstelling;

namespace {

// The client area of a maximised window on a 1920 x 1080 screen, below the
// window manager's title bar.
constexpr QSize Gemaximaliseerd(1920, 1056);

struct Vlak {
    QString naam;
    QRect plek;
};

QString Tekst(const Vlak& v)
{
    return QStringLiteral("%1 (%2,%3 %4x%5)")
        .arg(v.naam)
        .arg(v.plek.x())
        .arg(v.plek.y())
        .arg(v.plek.width())
        .arg(v.plek.height());
}

std::vector<Vlak> Waaiers(frmMain& v, int n)
{
    std::vector<Vlak> vlakken;
    for (int p = 1; p <= 4; ++p) {
        QRect waaier;
        for (int k = 1; k <= n; ++k)
            if (v.Tafel().HandBeeld(p, k)->isVisible())
                waaier |= v.Tafel().HandBeeld(p, k)->geometry();
        vlakken.push_back({QStringLiteral("fan %1").arg(p), waaier});
    }
    return vlakken;
}

// The part of a name label its text covers.
std::vector<Vlak> Namen(frmMain& v)
{
    std::vector<Vlak> vlakken;
    for (int p = 1; p <= 4; ++p) {
        SchaduwTekst* naam = v.Tafel().NaamLabel(p);
        const QFontMetrics maat(naam->font());
        QRect tekst = maat.boundingRect(naam->rect().adjusted(0, 0, -1, -1), int(naam->Uitlijning() | Qt::AlignTop), naam->Getoond());
        tekst.translate(naam->pos());
        vlakken.push_back({QStringLiteral("name %1").arg(p), tekst});
    }
    return vlakken;
}

void GeenOverlap(const std::vector<Vlak>& a, const std::vector<Vlak>& b)
{
    for (const Vlak& x : a)
        for (const Vlak& y : b)
            if (x.naam != y.naam && !x.plek.isEmpty() && !y.plek.isEmpty())
                QVERIFY2(!x.plek.intersects(y.plek), qPrintable(Tekst(x) + " over " + Tekst(y)));
}

// The face of the card is drawn from its picture at the size shown and the
// screen's pixel ratio: the picture on screen is the picture itself, pixel
// for pixel, not a small one stretched.
void ScherpeKaart(frmMain& v, const QImage& scherm, Beeld* kaart)
{
    const qreal ratio = scherm.devicePixelRatio();
    const QPixmap plaatje = Plaatjes::Gedeeld().Plaatje(kaart->Plaatje(), kaart->size(), ratio);
    const QImage eigen = plaatje.toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(eigen.size(), kaart->size() * ratio);
    const QPoint links = kaart->mapTo(&v, QPoint(0, 0)) * ratio;
    // Where the picture lets nothing of the table through.
    int anders = 0;
    for (int y = 0; y < eigen.height(); ++y)
        for (int x = 0; x < eigen.width(); ++x)
            if (qAlpha(eigen.pixel(x, y)) == 255 && scherm.pixel(links + QPoint(x, y)) != eigen.pixel(x, y))
                ++anders;
    QVERIFY2(anders == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(anders)));
}

QImage Bewaar(frmMain& v, const QString& moment)
{
    const qreal ratio = v.devicePixelRatioF();
    const QString pad = wippel::test::BewaarSchermafdruk(
        v, QStringLiteral("tafel-1920x1080-%1-%2x").arg(moment).arg(ratio));
    QImage beeld(pad);
    beeld.setDevicePixelRatio(ratio);
    return beeld;
}

} // namespace

class TestGrootVenster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void bieden();
    void slag();

private:
    std::unique_ptr<Opstelling> o;
};

void TestGrootVenster::initTestCase()
{
    o = std::make_unique<Opstelling>("AutomatischeKaarten = 1\r\n");
    frmMain& v = o->venster();
    Spel& s = o->spel();
    v.resize(Gemaximaliseerd.width(), Gemaximaliseerd.height() + v.menuBar()->sizeHint().height());
    v.Tafel().FormResize();
    // Nine rounds without the screen, the last trick of the ninth on it.
    OpnameWeergave stil;
    stil.opnemen = false;
    s.ZetWeergave(stil);
    while (!(s.RondeNr == 9 && s.AantalKaarten == 1 && s.toestand == Toestand::KiesKaart)) {
        QVERIFY(!s.SpelIsAfgelopen());
        if (s.toestand == Toestand::Voorspel)
            s.VoorspeldMens(s.BerekenAdvies());
        else
            s.KaartGekozenMens(s.BerekenAdvies());
    }
    s.ZetWeergaven(v.Rollen());
    v.Tafel().FormResize();
    s.KaartGekozenMens(s.BerekenAdvies());
    QCOMPARE(s.RondeNr, 10);
    QCOMPARE(s.toestand, Toestand::Voorspel);
}

void TestGrootVenster::bieden()
{
    frmMain& v = o->venster();
    Spel& s = o->spel();
    s.opties.Spelhulp = true;
    v.SpelhulpAanUit();
    QTest::qWait(50);
    const QImage scherm = Bewaar(v, "bieden");
    QCOMPARE(scherm.size(), v.size() * v.devicePixelRatioF());

    // Cards at this size are well past the normal 71 pixels.
    const QSize kaart = v.Tafel().HandBeeld(1, 1)->size();
    QVERIFY2(kaart.width() >= 140, qPrintable(QString::number(kaart.width())));
    const double schaal = kaart.width() / 71.0;
    ScherpeKaart(v, scherm, v.Tafel().HandBeeld(1, 10));
    // A covered card shows its whole corner index, a "10" too.
    for (int k = 1; k < 10; ++k)
        QVERIFY(v.Tafel().HandBeeld(1, k + 1)->x() - v.Tafel().HandBeeld(1, k)->x() >= HoekIndexAandeel * kaart.width());

    // The bid panel and the names grew with the cards: not smaller than the
    // normal ones grown by the whole pixels of the card, not larger than
    // the free scale allows.
    const auto groeide = [schaal](int gemeten, double normaal, const char* wat) {
        QVERIFY2(gemeten >= std::floor(normaal * schaal) - 1 && gemeten <= std::ceil(normaal * (schaal + 1.0 / 71)) + 1,
                 qPrintable(QStringLiteral("%1: %2 for %3 x %4").arg(wat).arg(gemeten).arg(normaal).arg(schaal)));
    };
    groeide(v.Tafel().BiedPaneel()->width(), BiedPaneelBreedte / 15.0, "panel width");
    groeide(v.Tafel().BiedPaneel()->height(), BiedPaneelHoogte / 15.0, "panel height");
    groeide(v.Tafel().BiedKnop(5)->width(), 495 / 15.0, "button width");
    groeide(v.Tafel().BiedKnop(5)->height(), 375 / 15.0, "button height");
    const QFont normaleKnop = QApplication::font(v.Tafel().BiedKnop(5));
    QVERIFY2(QFontInfo(v.Tafel().BiedKnop(5)->font()).pixelSize() >= QFontInfo(normaleKnop).pixelSize() * schaal - 1,
             qPrintable(QString::number(QFontInfo(v.Tafel().BiedKnop(5)->font()).pixelSize())));
    for (int p = 1; p <= 4; ++p) {
        SchaduwTekst* naam = v.Tafel().NaamLabel(p);
        groeide(naam->height() - 1, NaamHoogte / 15.0, "name height");
        groeide(QFontInfo(naam->font()).pixelSize(), 11, "name letters");
        QCOMPARE(naam->Getoond(), naam->Tekst());
    }

    const std::vector<Vlak> waaiers = Waaiers(v, 10);
    const std::vector<Vlak> namen = Namen(v);
    const std::vector<Vlak> paneel = {{QStringLiteral("bid panel"), v.Tafel().BiedPaneel()->geometry()}};
    GeenOverlap(paneel, waaiers);
    GeenOverlap(paneel, namen);
    GeenOverlap(namen, waaiers);
    GeenOverlap(waaiers, waaiers);
    GeenOverlap(namen, namen);

    // Vlinda's instruction leaves the trump card in sight.
    auto* wolkje = v.findChild<CtlPraatwolkje*>();
    QVERIFY(wolkje->isVisible());
    const QRect troef(v.Tafel().Troef()->mapTo(wolkje->parentWidget(), QPoint(0, 0)), v.Tafel().Troef()->size());
    QVERIFY(!wolkje->geometry().intersects(troef));
}

void TestGrootVenster::slag()
{
    frmMain& v = o->venster();
    Spel& s = o->spel();
    s.opties.Spelhulp = false;
    v.SpelhulpAanUit();
    s.VoorspeldMens(s.BerekenAdvies());
    // Half the round, then on to a trick that others have started.
    while (s.AantalKaarten > 5 || s.Opkomer == 1) {
        QVERIFY(s.RondeNr == 10);
        QCOMPARE(s.toestand, Toestand::KiesKaart);
        s.KaartGekozenMens(s.BerekenAdvies());
    }
    QCOMPARE(s.toestand, Toestand::KiesKaart);
    QTest::qWait(50);
    const QImage scherm = Bewaar(v, "slag");

    std::vector<Vlak> tafel;
    for (int p = 2; p <= 4; ++p)
        if (v.Tafel().TafelBeeld(p)->isVisible())
            tafel.push_back({QStringLiteral("table card %1").arg(p), v.Tafel().TafelBeeld(p)->geometry()});
    // The player before the human laid the last card, on top of the others.
    QVERIFY(v.Tafel().TafelBeeld(4)->isVisible());
    ScherpeKaart(v, scherm, v.Tafel().TafelBeeld(4));
    std::vector<Vlak> rondjes;
    for (int p = 1; p <= 4; ++p) {
        QRect rij;
        for (int i = 1; i <= 10; ++i)
            if (v.Tafel().RondjeBeeld(p, i)->isVisible() && v.Tafel().RondjeBeeld(p, i)->Plaatje() != 0)
                rij |= v.Tafel().RondjeBeeld(p, i)->geometry();
        rondjes.push_back({QStringLiteral("markers %1").arg(p), rij});
    }
    const std::vector<Vlak> waaiers = Waaiers(v, 10);
    const std::vector<Vlak> namen = Namen(v);
    GeenOverlap(tafel, waaiers);
    GeenOverlap(tafel, namen);
    GeenOverlap(tafel, rondjes);
    GeenOverlap(rondjes, waaiers);
    GeenOverlap(rondjes, namen);
    GeenOverlap(rondjes, rondjes);
    const QRect speelveld = v.Tafel().Speelveld()->rect();
    for (const auto& groep : {tafel, rondjes, waaiers, namen})
        for (const Vlak& vlak : groep)
            QVERIFY2(speelveld.contains(vlak.plek), qPrintable(Tekst(vlak)));
}

QTEST_MAIN(TestGrootVenster)
#include "test_groot_venster.moc"
