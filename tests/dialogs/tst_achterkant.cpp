// SPDX-License-Identifier: GPL-3.0-or-later
// The card back chooser: the strip of built-in backs and the player's own
// pictures, which back is framed and where the strip scrolls to, the keys,
// the mouse, and what OK and Annuleren leave behind.
#include "core/opties.h"
#include "dialogs/frmachterkant.h"
#include "resources/plaatjes.h"
#include "schermafdruk.h"
#include "score/scoretekening.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QDataStream>
#include <QTest>

#include <memory>

using namespace wippel;

namespace {

// A folder "Achterkant" with five readable pictures among files that are
// no picture or not of a listed kind.
struct Map {
    // With false the folder is not even made, only its path is set; the test without a folder
    // depends on that.
    explicit Map(bool metBestanden = true)
        : pad(tijdelijk.filePath(QStringLiteral("Achterkant")))
    {
        if (!metBestanden)
            return;
        QDir().mkpath(pad);
        Plaatje(QStringLiteral("b.bmp"), "BMP", Qt::red);
        Plaatje(QStringLiteral("a.jpg"), "JPG", Qt::yellow);
        // The capitals test two things: the extension must be recognised in any case, and a plain
        // comparison of character codes would put Z before a.
        Plaatje(QStringLiteral("Z.BMP"), "BMP", Qt::blue);
        Plaatje(QStringLiteral("plaatje.png"), "PNG", Qt::white);
        Plaatje(QStringLiteral("c.jpeg"), "JPEG", Qt::cyan);
        Bytes(QStringLiteral("kapot.gif"), "GIF89a, maar verder niets");
        Bytes(QStringLiteral("tekening.wmf"), "geen metafile");
        Bytes(QStringLiteral("leesmij.txt"), "tekst");
        // A folder with the name of a picture, which must not turn up in the strip.
        QDir().mkpath(pad + QStringLiteral("/submap.bmp"));
    }

    // Writes a picture of one colour at the size of a back. The format is passed explicitly and
    // does not follow from the name. A failing QVERIFY here marks the test as failed but leaves
    // only this helper.
    void Plaatje(const QString& naam, const char* soort, Qt::GlobalColor kleur) const
    {
        QImage beeld(71, 96, QImage::Format_RGB32);
        beeld.fill(kleur);
        QVERIFY(beeld.save(pad + QLatin1Char('/') + naam, soort));
    }

    void Bytes(const QString& naam, const QByteArray& inhoud) const
    {
        QFile f(pad + QLatin1Char('/') + naam);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    }

    // Must stay above pad: members are initialised in the order of declaration, and pad is built
    // from this folder's path. The folder and its contents go when the Map does.
    QTemporaryDir tijdelijk;
    QString pad;
};

// A PNG file whose header promises a picture of `breedte` x `hoogte` pixels
// and holds none of them.
QByteArray PngKop(quint32 breedte, quint32 hoogte)
{
    // Builds one PNG chunk: length, type, contents and checksum. With the checksum right, the
    // reader has no reason to reject the header as damaged, so the size is what is tested.
    const auto stuk = [](const QByteArray& soort, const QByteArray& inhoud) {
        QByteArray uit;
        QDataStream s(&uit, QIODevice::WriteOnly);
        // The length covers the contents alone, not the four letters of the type. QDataStream
        // writes it with the high byte first, as PNG wants.
        s << quint32(inhoud.size());
        uit += soort + inhoud;
        quint32 crc = 0xffffffffu;
        for (const char c : soort + inhoud) {
            // A char may be signed; without the cast a byte from 0x80 up would also flip the upper
            // bits of the checksum.
            crc ^= static_cast<unsigned char>(c);
            // The bracket with 0u is all ones when the lowest bit is set and zero otherwise, so
            // the constant is mixed in only in the first case.
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        // The type and contents were added to the array directly, so the first stream still stands
        // at byte 4. A new one opened for appending puts the checksum at the end.
        QDataStream t(&uit, QIODevice::Append);
        t << (crc ^ 0xffffffffu);
        return uit;
    };
    QByteArray kop;
    QDataStream s(&kop, QIODevice::WriteOnly);
    // The 13 bytes of the header: width, height, 8 bits per channel, colour type 2 for RGB, and
    // zero for compression, filter and interlacing.
    s << breedte << hoogte << quint8(8) << quint8(2) << quint8(0) << quint8(0) << quint8(0);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + stuk("IHDR", kop) + stuk("IEND", {});
}

QStringList Labels(const frmAchterkant& venster)
{
    QStringList labels;
    for (int n = 0; n < venster.Aantal(); ++n)
        labels << venster.Label(n);
    return labels;
}

const QStringList Ingebouwd = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

void KlikOp(frmAchterkant& venster, int n)
{
    // The point is in the panel's own coordinates, so it lies on back n wherever the strip has
    // been scrolled to.
    QTest::mouseClick(venster.picPaneel, Qt::LeftButton, {}, QPoint(frmAchterkant::Links(n) + 30, 50));
}

// The colour just outside back n's left edge: the frame or the strip.
QRgb Omlijsting(const frmAchterkant& venster, int n)
{
    const QImage beeld = venster.picPaneel->grab().toImage();
    // The mask takes off the alpha byte, so callers must mask the colour they compare with in the
    // same way.
    return beeld.pixel(frmAchterkant::Links(n) - 2, frmAchterkant::Rand + 40) & 0xffffff;
}

} // namespace

// Each test makes its own folder, options and window, and reads the outcome from the window's
// widgets, the options and the signal. Laden fills the strip without showing the window; show does
// so as well.
class TstAchterkant : public QObject {
    Q_OBJECT

private slots:
    void strookMetBestanden()
    {
        Map map;
        Opties opties;
        frmAchterkant venster(opties, map.pad);
        venster.Laden();
        // Alphabetical, letter case aside; what no reader understands is left out.
        QCOMPARE(Labels(venster), Ingebouwd + QStringList({"a.jpg", "b.bmp", "c.jpeg", "plaatje.png", "Z.BMP"}));
        // A back takes 81 pixels, its own 71 and 10 between, and 10 more close the strip: 1225 for
        // fifteen backs.
        QCOMPARE(venster.picPaneel->width(), 15 * 81 + 10);
        // The bar ends where the right edge of the strip meets the right edge of the view, so it
        // cannot scroll past the last back.
        QCOMPARE(venster.hsbAchterkant->maximum(), venster.picPaneel->width() - venster.Zichtbreedte());
        QCOMPARE(venster.hsbAchterkant->pageStep(), venster.Zichtbreedte());
        QCOMPARE(venster.hsbAchterkant->singleStep(), 20);
    }

    // A picture whose header promises 20000 x 20000 pixels, or just more
    // than the bound, is refused before anything of it is decoded, in the
    // strip and on the table; a large photo within bounds is read at the
    // back's size.
    void reusachtigPlaatje()
    {
        Map map;
        map.Bytes(QStringLiteral("reus.png"), PngKop(20000, 20000));
        // Whole and readable, just past the bound.
        QImage vol(4200, 4200, QImage::Format_Grayscale8);
        vol.fill(128);
        QVERIFY(vol.save(map.pad + QStringLiteral("/vol.png"), "PNG"));
        QVERIFY(!Plaatjes::IsLeesbareAchterkant(map.pad + QStringLiteral("/vol.png")));
        QImage foto(3000, 4000, QImage::Format_RGB32);
        foto.fill(Qt::green);
        QVERIFY(foto.save(map.pad + QStringLiteral("/foto.jpg"), "JPG"));
        QVERIFY(!Plaatjes::IsLeesbareAchterkant(map.pad + QStringLiteral("/reus.png")));
        QVERIFY(Plaatjes::IsLeesbareAchterkant(map.pad + QStringLiteral("/foto.jpg")));

        Opties opties;
        frmAchterkant venster(opties, map.pad);
        venster.Laden();
        QCOMPARE(Labels(venster),
                 Ingebouwd + QStringList({"a.jpg", "b.bmp", "c.jpeg", "foto.jpg", "plaatje.png", "Z.BMP"}));

        Plaatjes& plaatjes = Plaatjes::Gedeeld();
        const QImage standaard = plaatjes.Plaatje(StandaardAchterkant, {71, 96}).toImage();
        // A refused file does not give an empty picture: the default back is drawn in its place.
        QCOMPARE(plaatjes.AchterkantUitBestand(map.pad + QStringLiteral("/reus.png"), {71, 96}).toImage(), standaard);
        const QImage klein = plaatjes.AchterkantUitBestand(map.pad + QStringLiteral("/foto.jpg"), {71, 96}, 2).toImage();
        // The last argument, 2, doubles the 71 x 96 asked for, so the photo comes back at 142 x
        // 192 pixels.
        QCOMPARE(klein.size(), QSize(142, 192));
        QCOMPARE(QColor(klein.pixel(70, 90)).green(), 255);
    }

    void zonderMapAlleenIngebouwd()
    {
        Map map(false);
        QVERIFY(!QDir(map.pad).exists());
        Opties opties;
        frmAchterkant venster(opties, map.pad);
        venster.show();
        // Opening the window makes the missing folder, so the player has a place to put pictures.
        QVERIFY(QDir(map.pad).exists());
        QCOMPARE(Labels(venster), Ingebouwd);
        QCOMPARE(venster.picPaneel->width(), 10 * 81 + 10);
    }

    void omlijsting_data()
    {
        QTest::addColumn<QString>("achterkant");
        QTest::addColumn<int>("gekozen");
        QTest::newRow("nummer 3") << "3" << 3;
        QTest::newRow("nummer 0") << "0" << 0;
        QTest::newRow("nummer 9") << "9" << 9;
        // Own pictures follow the ten built-in backs, so a.jpg, the first by name, is number 10.
        QTest::newRow("bestand") << "a.jpg" << 10;
        QTest::newRow("bestand in andere letters") << "B.BMP" << 11;
        QTest::newRow("bestand dat weg is") << "weg.gif" << 0;
        QTest::newRow("onleesbaar bestand") << "kapot.gif" << 0;
        QTest::newRow("standaard zonder het bestand") << "wippel.gif" << 0;
        // The text must match a label exactly: "03" is not read as the number 3 and, like a file
        // that cannot be found, falls back on back 0.
        QTest::newRow("nummer met voorloopnul") << "03" << 0;
    }

    void omlijsting()
    {
        QFETCH(QString, achterkant);
        QFETCH(int, gekozen);
        Map map;
        Opties opties;
        opties.Achterkant = achterkant.toStdString();
        frmAchterkant venster(opties, map.pad);
        venster.show();
        QCOMPARE(venster.GekozenAchterkant(), gekozen);
        // Scrolled to 8 pixels left of it, at most to the end of the strip.
        const int verwacht = std::min(frmAchterkant::Links(gekozen) - 8, venster.hsbAchterkant->maximum());
        QCOMPARE(venster.hsbAchterkant->value(), verwacht);
        // Scrolling moves the panel itself to the left, so its x is the bar's value with the sign
        // turned round.
        QCOMPARE(venster.picPaneel->x(), -verwacht);
        QCOMPARE(Omlijsting(venster, gekozen), FelGroen & 0xffffff);
        // Looks at a back that is not chosen, to see that the frame is not drawn there too.
        QCOMPARE(Omlijsting(venster, gekozen == 1 ? 2 : 1), TafelGroen & 0xffffff);
    }

    void schuifInBereik_data()
    {
        QTest::addColumn<int>("begin");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("eind"); // -1: back n's right edge 8 pixels inside the right side
        QTest::newRow("eerste, al zichtbaar") << 0 << 0 << 0;
        QTest::newRow("half rechts buiten beeld") << 0 << 4 << -1;
        QTest::newRow("laatste") << 0 << 12 << -1;
        QTest::newRow("links buiten beeld") << 300 << 2 << frmAchterkant::Links(2) - 8;
        // Exactly 8 pixels of room is enough, so the strip must not move.
        QTest::newRow("precies 8 ruimte links") << frmAchterkant::Links(5) - 8 << 5 << frmAchterkant::Links(5) - 8;
        QTest::newRow("binnen beeld blijft staan") << 100 << 3 << 100;
    }

    void schuifInBereik()
    {
        QFETCH(int, begin);
        QFETCH(int, n);
        QFETCH(int, eind);
        Map map;
        Opties opties;
        frmAchterkant venster(opties, map.pad);
        venster.Laden();
        // Comes after Laden because a scroll bar clips a value to its range, and that range
        // depends on the backs that were loaded.
        venster.hsbAchterkant->setValue(begin);
        venster.SchuifInBereik(n);
        // The table cannot hold this value, since the visible width is known only once there is a
        // window. The back's right edge is Links(n) + 71; the 8 is the room beside it.
        if (eind < 0)
            eind = frmAchterkant::Links(n) + 71 + 8 - venster.Zichtbreedte();
        QCOMPARE(venster.hsbAchterkant->value(), eind);
        QCOMPARE(venster.picPaneel->x(), -eind);
    }

    void pijltjes()
    {
        Map map;
        Opties opties;
        frmAchterkant venster(opties, map.pad);
        venster.show();
        QTest::keyClick(&venster, Qt::Key_Left);
        QCOMPARE(venster.GekozenAchterkant(), 0);
        // Wherever the focus is, the arrows move the frame.
        venster.cmdOk->setFocus();
        // Starting from 0, the first 14 presses reach the last back and the other three must have
        // no effect. The key goes to the widget with the focus, here normally the OK button, or to
        // the window if none has it.
        for (int i = 0; i < 17; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &venster, Qt::Key_Right);
        const int laatsteInBeeld = frmAchterkant::Links(14) + 71 + 8 - venster.Zichtbreedte();
        QCOMPARE(venster.GekozenAchterkant(), 14);
        QCOMPARE(venster.hsbAchterkant->value(), laatsteInBeeld);
        // At the last back the arrow only scrolls it back into view.
        venster.hsbAchterkant->setValue(0);
        QTest::keyClick(&venster, Qt::Key_Right);
        QCOMPARE(venster.GekozenAchterkant(), 14);
        QCOMPARE(venster.hsbAchterkant->value(), laatsteInBeeld);
        QTest::keyClick(&venster, Qt::Key_Left);
        QCOMPARE(venster.GekozenAchterkant(), 13);
    }

    void kiezenEnBevestigen_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("opgeslagen");
        QTest::newRow("ingebouwd 207") << 7 << "7";
        QTest::newRow("eigen plaatje") << 11 << "b.bmp";
        QTest::newRow("png") << 13 << "plaatje.png";
    }

    void kiezenEnBevestigen()
    {
        QFETCH(int, n);
        QFETCH(QString, opgeslagen);
        Map map;
        Opties opties;
        frmAchterkant venster(opties, map.pad);
        // The spy must exist before the click on OK, because it records only signals sent after it
        // was made.
        QSignalSpy gekozen(&venster, &frmAchterkant::AchterkantGekozen);
        venster.show();
        venster.SchuifInBereik(n);
        KlikOp(venster, n);
        QCOMPARE(venster.GekozenAchterkant(), n);
        QCOMPARE(Omlijsting(venster, n), FelGroen & 0xffffff);
        // The frame has moved and not multiplied: no row picks back 0, so that one must show the
        // plain table colour.
        QCOMPARE(Omlijsting(venster, 0), TafelGroen & 0xffffff);
        venster.cmdOk->click();
        // A built-in back is stored as its number and an own picture as its file name without the
        // folder. The signal below carries the same text.
        QCOMPARE(QString::fromStdString(opties.Achterkant), opgeslagen);
        QCOMPARE(gekozen.count(), 1);
        QCOMPARE(gekozen.at(0).at(0).toString(), opgeslagen);
        QCOMPARE(venster.result(), int(QDialog::Accepted));
        QVERIFY(!venster.isVisible());
    }

    void dubbelklikBevestigt()
    {
        Map map;
        Opties opties;
        frmAchterkant venster(opties, map.pad);
        venster.show();
        // The double click both picks the back and confirms it, so no earlier single click is
        // needed.
        QTest::mouseDClick(venster.picPaneel, Qt::LeftButton, {}, QPoint(frmAchterkant::Links(2) + 10, 20));
        QCOMPARE(opties.Achterkant, "2");
        QVERIFY(!venster.isVisible());
    }

    void annulerenEnOpnieuwOpenen()
    {
        Map map;
        Opties opties;
        opties.Achterkant = "1";
        frmAchterkant venster(opties, map.pad);
        QSignalSpy gekozen(&venster, &frmAchterkant::AchterkantGekozen);
        venster.show();
        // The click moves the frame in the window only; the options keep "1" because they are
        // written on confirming.
        KlikOp(venster, 4);
        venster.cmdAnnuleren->click();
        QCOMPARE(opties.Achterkant, "1");
        QCOMPARE(gekozen.count(), 0);
        QCOMPARE(venster.result(), int(QDialog::Rejected));

        // A file added now shows up only in the next run; the frame stays
        // where the player left it.
        map.Plaatje(QStringLiteral("nieuw.bmp"), "BMP", Qt::green);
        venster.show();
        QCOMPARE(venster.Aantal(), 15);
        // The frame is still on 4 although the options say 1: showing the same window again does
        // not read the choice anew.
        QCOMPARE(venster.GekozenAchterkant(), 4);
        QCOMPARE(Omlijsting(venster, 4), FelGroen & 0xffffff);
    }

    void extraUitleg()
    {
        Map map;
        Opties opties;
        QStringList boxen;
        Meldingen m;
        // Takes the place of the real message box, which would wait for a person to close it.
        // Title and text go into one list, so the comparison below also catches a second box.
        m.toon = [&](QWidget*, const QString& titel, const QString& tekst, QMessageBox::Icon icoon) {
            boxen << titel << tekst;
            QCOMPARE(icoon, QMessageBox::Information);
        };
        frmAchterkant venster(opties, map.pad, nullptr, m);
        venster.cmdExtra->click();
        QCOMPARE(boxen, (QStringList{"Kaartachterkanten",
                                     "Je kunt je eigen kaartachterkanten toevoegen. Teken een kaart van formaat 71x96 "
                                     "met een tekenprogramma en sla deze op in de map "
                                         + QDir::toNativeSeparators(QDir(map.pad).absolutePath()) + "."}));
        QCOMPARE(venster.cmdExtra->toolTip(), QStringLiteral("Klik hier voor extra informatie"));
    }

    void schermafdruk()
    {
        Map map;
        Opties opties;
        opties.Achterkant = "2";
        frmAchterkant venster(opties, map.pad);
        venster.show();
        // The helper returns the path whether or not saving worked, so the file itself has to be
        // looked for.
        QVERIFY(QFile::exists(test::BewaarSchermafdruk(venster, QStringLiteral("achterkant"))));
        venster.hsbAchterkant->setValue(venster.hsbAchterkant->maximum());
        KlikOp(venster, 12);
        QVERIFY(QFile::exists(test::BewaarSchermafdruk(venster, QStringLiteral("achterkant-eigen"))));
    }
};

// Makes a main with a QApplication, which the widgets and the pixmaps in these tests need.
QTEST_MAIN(TstAchterkant)
#include "tst_achterkant.moc"
