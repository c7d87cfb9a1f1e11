// SPDX-License-Identifier: GPL-3.0-or-later
// The decks the faces may come from: those gnome-cards-data installs, a KDE
// deck in its own folder, and decks that cannot give the faces.
#include "resources/kaartspellen.h"
#include "resources/kaartvoorkanten.h"
#include "resources/plaatjes.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace wippel;

namespace {

void Schrijf(const QString& pad, const QByteArray& inhoud)
{
    QVERIFY(QDir().mkpath(QFileInfo(pad).absolutePath()));
    QFile bestand(pad);
    QVERIFY(bestand.open(QIODevice::WriteOnly));
    QVERIFY(bestand.write(inhoud) == inhoud.size());
}

// A deck whose faces have KDE's names, each a plain card of one colour;
// `zonder` leaves that face out.
QByteArray KdeSpel(const QString& zonder = {})
{
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"500\">";
    int n = 0;
    for (int kleur = 1; kleur <= 4; ++kleur)
        for (int waarde = 2; waarde <= 14; ++waarde, ++n) {
            const QString id = KaartVoorkanten::KdeElementNaam(waarde, kleur);
            if (id != zonder)
                svg += QStringLiteral("<rect id=\"%1\" x=\"%2\" y=\"%3\" width=\"71\" height=\"96\" fill=\"#20a0e0\"/>")
                           .arg(id)
                           .arg(n % 13 * 75)
                           .arg(n / 13 * 100)
                           .toUtf8();
        }
    return svg + "</svg>";
}

bool HeeftSleutel(const std::vector<Kaartspel>& spellen, const QString& sleutel)
{
    return std::any_of(spellen.begin(), spellen.end(), [&](const Kaartspel& s) { return s.sleutel == sleutel; });
}

} // namespace

class KaartspellenTest : public QObject {
    Q_OBJECT

private slots:
    // Every deck of gnome-cards-data is offered, the four-colour ones by a
    // name that says so.
    void gnomeSpellen()
    {
        const QDir cards(QStringLiteral("/usr/share/aisleriot/cards"));
        if (!cards.exists())
            QSKIP("gnome-cards-data is not installed");
        const auto spellen = GeinstalleerdeKaartspellen();
        for (const QString& bestand : cards.entryList({"*.svgz", "*.svg"}, QDir::Files))
            QVERIFY2(HeeftSleutel(spellen, "aisleriot/cards/" + bestand), qPrintable(bestand));
        for (const Kaartspel& spel : spellen)
            if (spel.sleutel.endsWith("anglo_modern_4_color.svgz"))
                QCOMPARE(spel.naam, QString("Anglo modern (vier kleuren)"));
        QVERIFY(HeeftSleutel(spellen, "aisleriot/cards/neoclassical_4_color.svgz"));
    }

    // A KDE deck is found by its index, a deck in two folders once, and a
    // key leads back to its file but never outside the data folders.
    void kdeSpelEnSleutels()
    {
        QTemporaryDir eerste;
        QTemporaryDir tweede;
        Schrijf(eerste.filePath("carddecks/svg-proef/index.desktop"),
                "[KDE Backdeck]\nName=Proefspel\nName[nl]=Proefkaarten\nSVG=proef.svg\n");
        Schrijf(eerste.filePath("carddecks/svg-proef/proef.svg"), KdeSpel());
        Schrijf(eerste.filePath("carddecks/svg-zonder/index.desktop"), "[KDE Backdeck]\nName=Zonder\n");
        Schrijf(eerste.filePath("aisleriot/cards/dubbel.svg"), "<svg/>");
        Schrijf(tweede.filePath("aisleriot/cards/dubbel.svg"), "<svg/>");
        const QStringList mappen{eerste.path(), tweede.path()};

        const auto spellen = GeinstalleerdeKaartspellen(mappen);
        QCOMPARE(spellen.size(), size_t(2));
        QCOMPARE(spellen[0].naam, QString("Dubbel"));
        QCOMPARE(spellen[0].pad, eerste.filePath("aisleriot/cards/dubbel.svg"));
        QCOMPARE(spellen[1].naam, QString("Proefkaarten"));
        QCOMPARE(spellen[1].sleutel, QString("carddecks/svg-proef/proef.svg"));

        QCOMPARE(KaartspelPad("carddecks/svg-proef/proef.svg", mappen), eerste.filePath("carddecks/svg-proef/proef.svg"));
        QCOMPARE(KaartspelPad("aisleriot/cards/weg.svgz", mappen), QString());
        QCOMPARE(KaartspelPad(eerste.filePath("aisleriot/cards/dubbel.svg"), mappen), QString());
        QCOMPARE(KaartspelPad("../" + QFileInfo(eerste.path()).fileName() + "/aisleriot/cards/dubbel.svg",
                              {tweede.path()}),
                 QString());
    }

    // The row of samples comes from a complete deck only, at the size and
    // sharpness asked for.
    void voorbeelden_data()
    {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<bool>("compleet");
        QTest::newRow("KDE's names") << KdeSpel() << true;
        QTest::newRow("one face missing") << KdeSpel("queen_heart") << false;
        QTest::newRow("no SVG") << QByteArray("\x1f\x8b kapot") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void voorbeelden()
    {
        QFETCH(QByteArray, inhoud);
        QFETCH(bool, compleet);
        QTemporaryDir map;
        const QString pad = map.filePath("spel.svg");
        Schrijf(pad, inhoud);
        for (qreal ratio : {1.0, 2.0}) {
            const QImage rij = KaartspelVoorbeeld({pad}, QSize(71, 96), ratio);
            QCOMPARE(rij.isNull(), !compleet);
            if (compleet) {
                QCOMPARE(rij.size(), (QSize(5 * 71 + 4 * 4, 96) * ratio));
                QCOMPARE(rij.pixelColor(QPoint(35, 48) * ratio), QColor("#20a0e0"));
                QCOMPARE(rij.pixelColor(QPoint(73, 48) * ratio).alpha(), 0); // between two cards
            }
        }
    }

    // A chosen deck that cannot give the faces leaves the usual ones, and
    // says so; one that can gives its own.
    void gekozenSpelOfTerugval_data()
    {
        QTest::addColumn<QString>("sleutel");
        QTest::addColumn<bool>("mislukt");
        QTest::newRow("usual deck") << "" << false;
        QTest::newRow("KDE deck") << "carddecks/svg-proef/proef.svg" << false;
        QTest::newRow("damaged deck") << "aisleriot/cards/kapot.svgz" << true;
        QTest::newRow("deck no longer there") << "aisleriot/cards/weg.svgz" << true;
    }

    void gekozenSpelOfTerugval()
    {
        QFETCH(QString, sleutel);
        QFETCH(bool, mislukt);
        QTemporaryDir data;
        Schrijf(data.filePath("carddecks/svg-proef/index.desktop"), "[KDE Backdeck]\nName=Proef\nSVG=proef.svg\n");
        Schrijf(data.filePath("carddecks/svg-proef/proef.svg"), KdeSpel());
        Schrijf(data.filePath("aisleriot/cards/kapot.svgz"), QByteArray("\x1f\x8b\x08 niet af"));
        qputenv("XDG_DATA_DIRS", (data.path() + ":/usr/share").toUtf8());

        Plaatjes gewoon;
        Plaatjes plaatjes;
        plaatjes.ZetVoorkant(sleutel);
        QCOMPARE(plaatjes.VoorkantMislukt(), mislukt);
        const QImage kaart = plaatjes.Plaatje(EersteVoorkant).toImage();
        if (sleutel.startsWith("carddecks")) {
            QCOMPARE(plaatjes.Kaartspel(), data.filePath(sleutel));
            QCOMPARE(kaart.pixelColor(35, 48), QColor("#20a0e0"));
        } else {
            QCOMPARE(plaatjes.Kaartspel(), gewoon.Kaartspel());
            QCOMPARE(kaart, gewoon.Plaatje(EersteVoorkant).toImage());
        }
        // Back to the usual deck.
        plaatjes.ZetVoorkant({});
        QVERIFY(!plaatjes.VoorkantMislukt());
        QCOMPARE(plaatjes.Plaatje(EersteVoorkant).toImage(), gewoon.Plaatje(EersteVoorkant).toImage());
        qunsetenv("XDG_DATA_DIRS");
    }
};

QTEST_MAIN(KaartspellenTest)
#include "kaartspellen_test.moc"
