// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/kaart.h"
#include "resources/kaartvoorkanten.h"
#include "resources/plaatjes.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace wippel;

namespace {

// Without a size the picture comes at the normal size of its number. Comparing images compares
// pixels, where a QPixmap offers only its cache key.
QImage Beeld(Plaatjes& plaatjes, int nummer, QSize grootte = {}, qreal ratio = 1.0)
{
    return plaatjes.Plaatje(nummer, grootte, ratio).toImage();
}

// Converting to one format first makes equal pictures give equal bytes. At four bytes per pixel
// the rows have no padding that could differ, and QByteArray copies the bytes, so the result
// outlives the converted image.
QByteArray Vingerafdruk(const QImage& beeld)
{
    const QImage vast = beeld.convertToFormat(QImage::Format_ARGB32);
    return QByteArray(reinterpret_cast<const char*>(vast.constBits()), vast.sizeInBytes());
}

// Allows 24 steps per channel for smoothing and lossy formats: 231 still matches 255, 230 does
// not. Alpha is not compared.
bool Lijkt(QColor a, QColor b)
{
    const int marge = 24;
    return qAbs(a.red() - b.red()) <= marge && qAbs(a.green() - b.green()) <= marge && qAbs(a.blue() - b.blue()) <= marge;
}

// Replaces whatever the file held. The file is closed on return, so the contents are on disk
// before the caller lets Plaatjes read them. A failed open leaves only this helper, not the test.
void Schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile bestand(pad);
    QVERIFY(bestand.open(QIODevice::WriteOnly));
    bestand.write(inhoud);
}

} // namespace

class PlaatjesTest : public QObject {
    Q_OBJECT

private slots:
    void elkNummerHeeftZijnMaat_data();
    void elkNummerHeeftZijnMaat();
    void onbekendNummerGeeftVervangplaatje_data();
    void onbekendNummerGeeftVervangplaatje();
    void cacheGeeftHetzelfdePlaatje();
    void voorkantHoortBijDeKaart();
    void elkPlaatjeVanEenReeksIsAnders_data();
    void elkPlaatjeVanEenReeksIsAnders();
    void zonderKaartspelTekenenWeZelf_data();
    void zonderKaartspelTekenenWeZelf();
    void geinstalleerdKaartspelWordtGebruikt();
    void alvastGelezenKaartspelGeeftDezelfdeVoorkanten_data();
    void alvastGelezenKaartspelGeeftDezelfdeVoorkanten();
    void rondjesHebbenHunKleuren_data();
    void rondjesHebbenHunKleuren();
    void achterkantUitBestandValtTerugOp200_data();
    void achterkantUitBestandValtTerugOp200();
    void achterkantUitBestandWordtUitgerekt();
    void kapotteAchterkantEenKeerGelezen();
    void achterkantVanDeKeuze_data();
    void achterkantVanDeKeuze();
    void achterkantBestandOngeachtHoofdletters_data();
    void achterkantBestandOngeachtHoofdletters();
    void gedeeldIsEen();
};

void PlaatjesTest::elkNummerHeeftZijnMaat_data()
{
    QTest::addColumn<int>("van");
    QTest::addColumn<int>("tot");
    QTest::addColumn<QSize>("gevraagd");
    QTest::addColumn<QSize>("verwacht");
    QTest::addColumn<qreal>("ratio");
    // The ratio becomes part of the row name, because the same five rows are made for each ratio.
    for (qreal ratio : {1.0, 2.0}) {
        const QByteArray r = "@" + QByteArray::number(ratio);
        QTest::newRow("voorkanten" + r) << 101 << 152 << QSize() << QSize(71, 96) << ratio;
        QTest::newRow("achterkanten" + r) << 200 << 209 << QSize() << QSize(71, 96) << ratio;
        QTest::newRow("gezichten" + r) << 300 << 304 << QSize() << QSize(38, 38) << ratio;
        QTest::newRow("rondjes" + r) << 400 << 404 << QSize() << QSize(12, 12) << ratio;
        // Runs from the faces through the backs; the numbers from 153 to 199 in between do not
        // exist and are skipped by the test.
        QTest::newRow("grote kaarten" + r) << 101 << 209 << QSize(142, 192) << QSize(142, 192) << ratio;
    }
    // Asks every kind of picture for the size of a card at a ratio that does not come out in whole
    // pixels: 71 * 1.5 = 106.5.
    QTest::newRow("ratio 1.5") << 101 << 404 << QSize(71, 96) << QSize(71, 96) << 1.5;
}

void PlaatjesTest::elkNummerHeeftZijnMaat()
{
    QFETCH(int, van);
    QFETCH(int, tot);
    QFETCH(QSize, gevraagd);
    QFETCH(QSize, verwacht);
    QFETCH(qreal, ratio);
    Plaatjes plaatjes;
    for (int nummer = van; nummer <= tot; ++nummer) {
        if (!Plaatjes::Bestaat(nummer))
            continue;
        const QPixmap plaatje = plaatjes.Plaatje(nummer, gevraagd, ratio);
        QVERIFY2(!plaatje.isNull(), qPrintable(QString::number(nummer)));
        QCOMPARE(plaatje.devicePixelRatio(), ratio);
        // At a ratio like 1.5 a pixel can be half a point; it rounds.
        const QSize fysiek(qRound(verwacht.width() * ratio), qRound(verwacht.height() * ratio));
        // For the row with ratio 1.5 this is 107 by 144 pixels. Divided by the ratio again that
        // gives a width of about 71.3 points, which is why the next line starts from fysiek and
        // not from verwacht.
        QCOMPARE(plaatje.size(), fysiek);
        QCOMPARE(plaatje.deviceIndependentSize(), QSizeF(fysiek) / ratio);
    }
}

void PlaatjesTest::onbekendNummerGeeftVervangplaatje_data()
{
    QTest::addColumn<int>("nummer");
    // The numbers just outside both ends of each range, with a negative one, zero and a very large
    // one.
    for (int nummer : {-1, 0, 100, 153, 199, 210, 299, 305, 399, 405, 100000})
        QTest::newRow(qPrintable(QString::number(nummer))) << nummer;
}

void PlaatjesTest::onbekendNummerGeeftVervangplaatje()
{
    QFETCH(int, nummer);
    Plaatjes plaatjes;
    QVERIFY(!Plaatjes::Bestaat(nummer));
    for (qreal ratio : {1.0, 2.0}) {
        const QPixmap plaatje = plaatjes.Plaatje(nummer, {}, ratio);
        // An unknown number has no normal size of its own, so the placeholder takes that of a
        // card.
        QCOMPARE(plaatje.deviceIndependentSize(), QSizeF(71, 96));
        QCOMPARE(plaatje.toImage(), Plaatjes::Vervangplaatje(nummer, {}, ratio).toImage());
    }
    // Visible: the middle of the placeholder is not transparent.
    const QImage beeld = Beeld(plaatjes, nummer, QSize(40, 40));
    QCOMPARE(beeld.size(), QSize(40, 40));
    QCOMPARE(beeld.pixelColor(10, 20).alpha(), 255);
}

void PlaatjesTest::cacheGeeftHetzelfdePlaatje()
{
    Plaatjes plaatjes;
    const QPixmap eerst = plaatjes.Plaatje(137, QSize(71, 96), 2.0);
    // Copies of a QPixmap share their cache key, so an equal key means that the kept picture came
    // back and nothing was drawn again.
    QCOMPARE(plaatjes.Plaatje(137, QSize(71, 96), 2.0).cacheKey(), eerst.cacheKey());
    // An empty size is turned into the normal size before the lookup; otherwise the same picture
    // would be kept twice.
    QCOMPARE(plaatjes.Plaatje(137, {}, 2.0).cacheKey(), eerst.cacheKey());
    // Ratio, size and number each have to tell pictures apart. If one were left out of the lookup,
    // a picture of the wrong sharpness, size or card would come back.
    QVERIFY(plaatjes.Plaatje(137, {}, 1.0).cacheKey() != eerst.cacheKey());
    QVERIFY(plaatjes.Plaatje(137, QSize(142, 192), 2.0).cacheKey() != eerst.cacheKey());
    QVERIFY(plaatjes.Plaatje(138, {}, 2.0).cacheKey() != eerst.cacheKey());
    plaatjes.LeegCache();
    const QPixmap opnieuw = plaatjes.Plaatje(137, {}, 2.0);
    // After emptying the cache the picture is made anew, hence another key, but it must have the
    // same pixels. The first pixmap is still held here and is not affected by LeegCache.
    QVERIFY(opnieuw.cacheKey() != eerst.cacheKey());
    QCOMPARE(opnieuw.toImage(), eerst.toImage());
}

// The core's numbering of cards is the one the table asks for.
void PlaatjesTest::voorkantHoortBijDeKaart()
{
    Plaatjes plaatjes;
    // Drawn straight from the same decks, without Plaatjes, so that the comparison tests the step
    // from card to number to face.
    KaartVoorkanten voorkanten(Plaatjes::StandaardKaartspellen());
    for (int kleur = 1; kleur <= 4; ++kleur)
        for (int waarde = 2; waarde <= 14; ++waarde) {
            const Kaart kaart{int16_t(waarde), int16_t(kleur)};
            QImage verwacht(71, 96, QImage::Format_ARGB32_Premultiplied);
            // A new QImage has undefined contents; without this fill the parts that the face
            // leaves open would differ at random.
            verwacht.fill(Qt::transparent);
            QPainter p(&verwacht);
            // The images are compared pixel for pixel, so these hints have to give the same
            // smoothing as Plaatjes does.
            p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
            voorkanten.Teken(p, waarde, kleur, QRectF(0, 0, 71, 96));
            p.end();
            QVERIFY2(Beeld(plaatjes, KaartPlaatje(kaart)) == verwacht, KaartNaam(kaart).c_str());
        }

    struct Geval {
        int waarde, kleur;
        const char* id;
    };
    // The ace has value 14 in the core but is number 1 in the deck's element names, and the
    // picture cards go by a word. The cases cover all four suits.
    for (const Geval& g : {Geval{2, 1, "club_2"}, Geval{14, 1, "club_1"}, Geval{11, 2, "diamond_jack"},
                           Geval{12, 3, "spade_queen"}, Geval{13, 4, "heart_king"}, Geval{10, 4, "heart_10"}})
        QCOMPARE(KaartVoorkanten::ElementNaam(g.waarde, g.kleur), QString::fromLatin1(g.id));
}

void PlaatjesTest::elkPlaatjeVanEenReeksIsAnders_data()
{
    QTest::addColumn<int>("van");
    QTest::addColumn<int>("tot");
    QTest::newRow("voorkanten") << 101 << 152;
    QTest::newRow("achterkanten") << 200 << 209;
    QTest::newRow("gezichten") << 300 << 304;
    QTest::newRow("rondjes") << 400 << 404;
}

void PlaatjesTest::elkPlaatjeVanEenReeksIsAnders()
{
    QFETCH(int, van);
    QFETCH(int, tot);
    Plaatjes plaatjes;
    QSet<QByteArray> gezien;
    // Two equal pictures leave one entry in the set, so its size falls below the number of
    // pictures: 152 - 101 + 1 = 52 for the faces.
    for (int nummer = van; nummer <= tot; ++nummer)
        gezien.insert(Vingerafdruk(Beeld(plaatjes, nummer)));
    QCOMPARE(gezien.size(), tot - van + 1);
}

void PlaatjesTest::zonderKaartspelTekenenWeZelf_data()
{
    QTest::addColumn<QByteArray>("inhoud"); // empty: no file at all
    QTest::newRow("geen bestand") << QByteArray();
    QTest::newRow("geen svg") << QByteArray("dit is geen kaartspel");
    // A valid SVG that even has an element with the right name for one card. That must not be
    // enough to accept it as a deck.
    QTest::newRow("svg zonder kaarten")
        << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                      "<rect id=\"club_2\" width=\"10\" height=\"10\"/></svg>");
}

void PlaatjesTest::zonderKaartspelTekenenWeZelf()
{
    QFETCH(QByteArray, inhoud);
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("kaarten.svg"));
    if (!inhoud.isEmpty())
        Schrijf(pad, inhoud);
    // Only this one path is offered, so an installed deck cannot take over.
    Plaatjes plaatjes({pad});
    QVERIFY(plaatjes.Kaartspel().isEmpty());

    QSet<QByteArray> gezien;
    for (int nummer = EersteVoorkant; nummer <= LaatsteVoorkant; ++nummer) {
        const QImage beeld = Beeld(plaatjes, nummer);
        QVERIFY(beeld != Plaatjes::Vervangplaatje(nummer).toImage());
        gezien.insert(Vingerafdruk(beeld));
    }
    // All 52 faces must differ from one another; the check in the loop only shows that none is the
    // placeholder.
    QCOMPARE(gezien.size(), 52);

    // Hearts and diamonds are red, clubs and spades carry no red at all.
    auto heeftRood = [&](int nummer) {
        const QImage beeld = Beeld(plaatjes, nummer);
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x) {
                const QColor c = beeld.pixelColor(x, y);
                // Only a fully opaque and clearly red pixel counts, so that the blended edges of
                // smoothed shapes cannot decide the outcome.
                if (c.alpha() == 255 && c.red() > 150 && c.green() < 60 && c.blue() < 60)
                    return true;
            }
        return false;
    };
    QVERIFY(heeftRood(KaartPlaatje({7, Harten})));
    QVERIFY(heeftRood(KaartPlaatje({14, Ruiten})));
    QVERIFY(!heeftRood(KaartPlaatje({7, Klaver})));
    QVERIFY(!heeftRood(KaartPlaatje({14, Schoppen})));
}

void PlaatjesTest::geinstalleerdKaartspelWordtGebruikt()
{
    const QStringList spellen = Plaatjes::StandaardKaartspellen();
    // Whether the deck is there depends on the machine, so its absence skips the test and does not
    // fail it. Only the first path of the standard list is looked at.
    if (!QFile::exists(spellen.front()))
        QSKIP("the card deck of gnome-cards-data is not installed");
    Plaatjes plaatjes;
    QCOMPARE(plaatjes.Kaartspel(), spellen.front());
    // The deck's faces, not ours.
    Plaatjes eigen({QString()});
    // Without this, a deck that is reported but not used for drawing would go unnoticed.
    QVERIFY(Beeld(plaatjes, 137) != Beeld(eigen, 137));
}

void PlaatjesTest::alvastGelezenKaartspelGeeftDezelfdeVoorkanten_data()
{
    QTest::addColumn<QByteArray>("inhoud"); // empty: the installed deck
    QTest::addColumn<bool>("geinstalleerd");
    QTest::newRow("geinstalleerd kaartspel") << QByteArray() << true;
    // Has the same empty contents as the row above; the second column tells the two apart.
    QTest::newRow("geen bestand") << QByteArray() << false;
    QTest::newRow("geen svg") << QByteArray("dit is geen kaartspel") << false;
}

// A face asked for while the worker still reads the deck waits for it: the
// first picture, and the one kept for its size, are the deck's own.
void PlaatjesTest::alvastGelezenKaartspelGeeftDezelfdeVoorkanten()
{
    QFETCH(QByteArray, inhoud);
    QFETCH(bool, geinstalleerd);
    QTemporaryDir map;
    // Starts with the standard list and replaces it in the rows without an installed deck, so that
    // those rows never read what the machine happens to have.
    QStringList spellen = Plaatjes::StandaardKaartspellen();
    if (geinstalleerd && !QFile::exists(spellen.front()))
        QSKIP("the card deck of gnome-cards-data is not installed");
    if (!geinstalleerd) {
        spellen = {map.filePath(QStringLiteral("kaarten.svg"))};
        if (!inhoud.isEmpty())
            Schrijf(spellen.front(), inhoud);
    }

    // The yardstick: the same decks, read without a worker.
    Plaatjes gewoon(spellen);
    Plaatjes alvast(spellen);
    alvast.LaadKaartspelAlvast();
    // A second call, possibly while the first is still reading, must not change the result.
    alvast.LaadKaartspelAlvast();
    // Number 137 comes twice: the first time possibly while the deck is still being read, the last
    // time when its picture may already be kept. A picture drawn too early and then kept would
    // show up there.
    for (const int nummer : {137, 101, 152, 137})
        for (const QSize grootte : {QSize(), QSize(142, 192)})
            QVERIFY2(Beeld(alvast, nummer, grootte) == Beeld(gewoon, nummer, grootte),
                     qPrintable(QStringLiteral("%1 op %2x%3").arg(nummer).arg(grootte.width()).arg(grootte.height())));
    // Without a usable deck both must report the same as well, so reading ahead may not claim a
    // deck that failed.
    QCOMPARE(alvast.Kaartspel(), gewoon.Kaartspel());

    // Gone while the worker still reads: it waits for the worker.
    Plaatjes weg(spellen);
    // This is the last statement on purpose: weg is destroyed right after it, before the list of
    // decks and the temporary folder.
    weg.LaadKaartspelAlvast();
}

void PlaatjesTest::rondjesHebbenHunKleuren_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QColor>("midden");
    QTest::addColumn<QColor>("rand"); // 4.5 pixels above the middle
    // The colours expected at the two sample points. Where the edge is given as tafel, the
    // background shows at that distance from the middle.
    const QColor tafel(0, 128, 0), fel(0, 255, 0), grijs(192, 192, 192), rood(255, 0, 0);
    QTest::newRow("400 voorspeld") << 400 << grijs << fel;
    QTest::newRow("401 gehaald") << 401 << QColor(Qt::black) << fel;
    QTest::newRow("402 onhaalbaar") << 402 << grijs << rood;
    QTest::newRow("403 onvoorspeld") << 403 << rood << tafel;
    QTest::newRow("404 nul") << 404 << QColor(150, 150, 150) << tafel;
}

void PlaatjesTest::rondjesHebbenHunKleuren()
{
    QFETCH(int, nummer);
    QFETCH(QColor, midden);
    QFETCH(QColor, rand);
    Plaatjes plaatjes;
    for (int ratio : {1, 2}) {
        const QImage beeld = Beeld(plaatjes, nummer, {}, ratio);
        // The circle is 12 points wide, so the middle is pixel (6, 6) at ratio 1 and (12, 12) at
        // ratio 2. The edge is sampled in the same column at height 1 or 2.
        const QColor m = beeld.pixelColor(6 * ratio, 6 * ratio);
        const QColor r = beeld.pixelColor(6 * ratio, ratio);
        QVERIFY2(Lijkt(m, midden), qPrintable(m.name()));
        QVERIFY2(Lijkt(r, rand), qPrintable(r.name()));
        // The corner lies outside the circle and has the green of the table, so the picture brings
        // its own background.
        QVERIFY(Lijkt(beeld.pixelColor(0, 0), QColor(0, 128, 0)));
    }
}

void PlaatjesTest::achterkantUitBestandValtTerugOp200_data()
{
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QByteArray>("inhoud"); // empty: nothing is written
    QTest::newRow("ontbreekt") << QStringLiteral("weg.bmp") << QByteArray();
    // Nothing is written for this row either; the test makes a folder with this name, which exists
    // but cannot be read as a picture.
    QTest::newRow("map") << QStringLiteral("map.jpg") << QByteArray();
    QTest::newRow("onzin") << QStringLiteral("onzin.png") << QByteArray("geen plaatje maar tekst");
    // The length is given because a text constant would otherwise end at the zero byte. The file
    // thus holds one byte, and since the array is not empty it does get written.
    QTest::newRow("leeg") << QStringLiteral("leeg.gif") << QByteArray("\0", 1);
    QTest::newRow("wmf") << QStringLiteral("oud.wmf") << QByteArray("\xd7\xcd\xc6\x9a\0\0", 6);
    // Begins like a PNG and then stops, so recognising the format is not enough: decoding has to
    // succeed too.
    QTest::newRow("afgekapt") << QStringLiteral("half.png") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
}

void PlaatjesTest::achterkantUitBestandValtTerugOp200()
{
    QFETCH(QString, naam);
    QFETCH(QByteArray, inhoud);
    QTemporaryDir map;
    const QString pad = map.filePath(naam);
    if (naam == QLatin1String("map.jpg"))
        QVERIFY(QDir(map.path()).mkdir(naam));
    else if (!inhoud.isEmpty())
        Schrijf(pad, inhoud);

    Plaatjes plaatjes;
    // Static, so it answers without a Plaatjes and has to agree with what the drawing below does.
    QVERIFY(!Plaatjes::IsLeesbareAchterkant(pad));
    for (qreal ratio : {1.0, 2.0}) {
        const QPixmap achterkant = plaatjes.AchterkantUitBestand(pad, QSize(142, 192), ratio);
        QCOMPARE(achterkant.deviceIndependentSize(), QSizeF(142, 192));
        // The standard back has to come at the size and ratio asked for, not as a small picture
        // scaled up.
        QCOMPARE(achterkant.toImage(), Beeld(plaatjes, StandaardAchterkant, QSize(142, 192), ratio));
    }
    // The same outcome by the other way in, where the choice is a file name and a folder.
    QCOMPARE(plaatjes.Achterkant(naam, map.path()).toImage(), Beeld(plaatjes, StandaardAchterkant));
}

// A damaged picture is read once, not at every repaint: the same file on
// disk stays failed until the player chooses a back or the file changes.
void PlaatjesTest::kapotteAchterkantEenKeerGelezen()
{
    QTemporaryDir map;
    const QString pad = map.filePath("kapot.png");
    QImage rood(71, 96, QImage::Format_RGB32);
    rood.fill(QColor(255, 0, 0));
    QByteArray goed;
    QBuffer buffer(&goed);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && rood.save(&buffer, "PNG"));
    // Keeps the first 8 bytes, by which a PNG is recognised, and zeroes the rest. The length stays
    // that of the good picture, so the two can trade places later without changing the file size.
    const QByteArray kapot = goed.left(8) + QByteArray(goed.size() - 8, '\0');
    Schrijf(pad, kapot);
    // Noted before the first read, so that later contents can be given the very same time.
    const QDateTime tijd = QFileInfo(pad).lastModified();

    Plaatjes plaatjes;
    const QImage standaard = Beeld(plaatjes, StandaardAchterkant);
    QCOMPARE(plaatjes.AchterkantUitBestand(pad).toImage(), standaard);

    // A good picture behind the same name, time and size is not looked at.
    const auto vervang = [&](const QByteArray& inhoud) {
        // Writing sets a new modification time, so the old one is put back afterwards. ReadWrite
        // opens the file without emptying it.
        Schrijf(pad, inhoud);
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::ReadWrite));
        QVERIFY(bestand.setFileTime(tijd, QFileDevice::FileModificationTime));
    };
    vervang(goed);
    QCOMPARE(plaatjes.AchterkantUitBestand(pad).toImage(), standaard);
    // The failure belongs to the file and not to one size: another size and ratio do not cause a
    // new read either.
    QCOMPARE(plaatjes.AchterkantUitBestand(pad, QSize(142, 192), 2.0).toImage(),
             Beeld(plaatjes, StandaardAchterkant, QSize(142, 192), 2.0));

    plaatjes.VergeetMislukteAchterkanten();
    // The pixel in the middle of a 71 by 96 picture. Red proves that the good file was already
    // there and that only the remembered failure held it back.
    QCOMPARE(plaatjes.AchterkantUitBestand(pad).toImage().pixelColor(35, 48), QColor(255, 0, 0));

    // A file that changes on disk is read again.
    Plaatjes ander;
    // A new instance knows of no failure yet, so it first has to read the damaged file itself.
    vervang(kapot);
    QCOMPARE(ander.AchterkantUitBestand(pad).toImage(), standaard);
    // The five extra bytes change the size, so the change is noticed even if the clock gives the
    // same time. A PNG ends at its own end marker, so they do not harm the picture.
    Schrijf(pad, goed + "extra");
    QCOMPARE(ander.AchterkantUitBestand(pad).toImage().pixelColor(35, 48), QColor(255, 0, 0));
}

void PlaatjesTest::achterkantUitBestandWordtUitgerekt()
{
    QTemporaryDir map;
    // Red above and blue below, in a shape far narrower than a card, so that stretching and
    // orientation can both be seen.
    QImage bron(10, 30, QImage::Format_RGB32);
    bron.fill(QColor(0, 0, 255));
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 15; ++y)
            bron.setPixelColor(x, y, QColor(255, 0, 0));
    for (const char* soort : {"bmp", "png", "jpg", "gif"}) {
        const QString pad = map.filePath(QStringLiteral("eigen.") + QLatin1String(soort));
        // Saving fails when Qt cannot write the format, and then that format is left out of the
        // test.
        if (!bron.save(pad, soort))
            continue; // an image format plugin that is not installed
        QVERIFY(Plaatjes::IsLeesbareAchterkant(pad));
        Plaatjes plaatjes;
        for (qreal ratio : {1.0, 2.0}) {
            const QPixmap achterkant = plaatjes.AchterkantUitBestand(pad, {}, ratio);
            QCOMPARE(achterkant.deviceIndependentSize(), QSizeF(71, 96));
            // The picture is made at full physical size, 142 by 192 pixels at ratio 2.
            QCOMPARE(achterkant.size(), QSize(71, 96) * ratio);
            const QImage beeld = achterkant.toImage();
            // Sampled at one fifth and four fifths of the height, rows 19 and 76 of 96, well away
            // from the border at 48 where smoothing mixes the colours.
            QVERIFY2(Lijkt(beeld.pixelColor(beeld.width() / 2, beeld.height() / 5), QColor(255, 0, 0)), soort);
            QVERIFY2(Lijkt(beeld.pixelColor(beeld.width() / 2, beeld.height() * 4 / 5), QColor(0, 0, 255)), soort);
        }
        // Asking twice has to give the kept picture and not read and scale the file again.
        QCOMPARE(plaatjes.AchterkantUitBestand(pad).cacheKey(), plaatjes.AchterkantUitBestand(pad).cacheKey());
    }
}

void PlaatjesTest::achterkantVanDeKeuze_data()
{
    QTest::addColumn<QString>("keuze");
    QTest::addColumn<int>("nummer");
    QTest::newRow("0") << QStringLiteral("0") << 200;
    QTest::newRow("3") << QStringLiteral("3") << 203;
    QTest::newRow("9") << QStringLiteral("9") << 209;
    // Only 0 to 9 choose a built-in back; 10 and -1 are numbers too but fall back to 200, and do
    // not become 210 or 199.
    QTest::newRow("10") << QStringLiteral("10") << 200;
    QTest::newRow("-1") << QStringLiteral("-1") << 200;
    QTest::newRow("leeg") << QString() << 200;
    QTest::newRow("bestand weg") << QStringLiteral("7.bmp") << 200;
}

void PlaatjesTest::achterkantVanDeKeuze()
{
    QFETCH(QString, keuze);
    QFETCH(int, nummer);
    // The folder stays empty, so a choice that is taken for a file name finds nothing.
    QTemporaryDir map;
    Plaatjes plaatjes;
    for (qreal ratio : {1.0, 2.0})
        QCOMPARE(plaatjes.Achterkant(keuze, map.path(), {}, ratio).toImage(), Beeld(plaatjes, nummer, {}, ratio));
}

void PlaatjesTest::achterkantBestandOngeachtHoofdletters_data()
{
    QTest::addColumn<QStringList>("bestanden");
    QTest::addColumn<QString>("keuze");
    QTest::addColumn<QString>("gevonden"); // empty: none, so back 200
    QTest::newRow("zelfde naam") << QStringList{"foto.jpg"} << "foto.jpg" << "foto.jpg";
    QTest::newRow("andere letters") << QStringList{"foto.jpg"} << "FOTO.JPG" << "foto.jpg";
    // Both names match when case is ignored, so the exact match has to win, whatever order the
    // folder is listed in.
    QTest::newRow("precies gelijk gaat voor") << QStringList{"Foto.jpg", "foto.jpg"} << "foto.jpg" << "foto.jpg";
    QTest::newRow("tussen andere") << QStringList{"a.png", "Foto.jpg", "z.png"} << "FOTO.JPG" << "Foto.jpg";
    QTest::newRow("geen") << QStringList{"foto.jpg"} << "fotoo.jpg" << "";
    // Without the folder part this would match foto.jpg; with it, nothing may be found.
    QTest::newRow("map in de naam") << QStringList{"foto.jpg"} << "../FOTO.JPG" << "";
}

void PlaatjesTest::achterkantBestandOngeachtHoofdletters()
{
    QFETCH(QStringList, bestanden);
    QFETCH(QString, keuze);
    QFETCH(QString, gevonden);
    QTemporaryDir map;
    QImage bron(71, 96, QImage::Format_RGB32);
    for (const QString& naam : bestanden) {
        // Only the expected file is red, so the colour shown later tells which file was opened.
        bron.fill(naam == gevonden ? Qt::red : Qt::blue);
        // Each file is a PNG whatever its name says, so showing foto.jpg in red also requires that
        // the format is taken from the contents.
        QVERIFY(bron.save(map.filePath(naam), "PNG"));
    }
    // When nothing is found the path is empty and so is its file name, so the same comparison
    // covers both outcomes.
    QCOMPARE(QFileInfo(Plaatjes::AchterkantBestand(map.path(), keuze)).fileName(), gevonden);

    // The table shows the very file found.
    Plaatjes plaatjes;
    const QImage beeld = plaatjes.Achterkant(keuze, map.path()).toImage();
    if (gevonden.isEmpty())
        QCOMPARE(beeld, Beeld(plaatjes, StandaardAchterkant));
    else
        QVERIFY(Lijkt(beeld.pixelColor(35, 48), QColor(255, 0, 0)));
}

void PlaatjesTest::gedeeldIsEen()
{
    // Compares addresses: both calls must give the same object, or each user would have a cache of
    // its own.
    QCOMPARE(&Plaatjes::Gedeeld(), &Plaatjes::Gedeeld());
    QCOMPARE(Plaatjes::Gedeeld().Plaatje(300).deviceIndependentSize(), QSizeF(38, 38));
}

QTEST_MAIN(PlaatjesTest)
#include "plaatjes_test.moc"
