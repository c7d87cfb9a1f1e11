// SPDX-License-Identifier: GPL-3.0-or-later
// With English in force no Dutch is left in the windows and Vlinda's words:
// each text differs from its Dutch self (unless the two languages write it
// alike, or it is a name or a key), and none holds a Dutch text of the
// catalogue that has an English translation.
#include "vensterteksten.h"

#include "sound/geluid.h"
#include "taal/taal.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

using namespace wippel;
using namespace wippel::test;

namespace {

struct Vertaling {
    QString nl;
    QString en;
};

QList<Vertaling> Catalogus()
{
    QList<Vertaling> lijst;
    QFile bestand(QStringLiteral(WIPPEL_TS));
    if (!bestand.open(QIODevice::ReadOnly))
        return lijst;
    QXmlStreamReader xml(&bestand);
    Vertaling huidig;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            huidig.nl = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            huidig.en = xml.readElementText();
            lijst << huidig;
        }
    }
    return lijst;
}

QString ZonderSneltoets(QString tekst)
{
    return tekst.remove(QLatin1Char('&'));
}

// The text of a line, after its kind.
QString Tekst(const QString& regel)
{
    return regel.section(QLatin1Char('\t'), 1);
}

} // namespace

class TstEngels : public QObject {
    Q_OBJECT

    QList<Tekstgroep> groepen;
    QList<Vertaling> catalogus;
    QSet<QString> gelijk; // written alike in both languages

private slots:
    void initTestCase()
    {
        catalogus = Catalogus();
        QVERIFY(catalogus.size() > 100);
        for (const Vertaling& v : catalogus)
            if (v.nl == v.en)
                gelijk << ZonderSneltoets(v.nl);
        // Names, the test's own addresses and texts, and the sound events'
        // names, which are keys of the player's sound scheme.
        for (const char* naam : {"Wippel", "InnoSetup", "maker@wippel.test", "https://wippel.test/", "Titel", "Tekst"})
            gelijk << QString::fromUtf8(naam);
        for (const std::string& gebeurtenis : GeluidGebeurtenissen)
            gelijk << QString::fromStdString(gebeurtenis);
        ZetTaal(Taal::Engels);
        groepen = AlleTeksten();
        ZetTaal(Taal::Nederlands);
    }

    void geenNederlands_data()
    {
        QTest::addColumn<int>("groep");
        for (int i = 0; i < groepen.size(); ++i)
            QTest::newRow(qPrintable(groepen[i].naam)) << i;
    }

    void geenNederlands()
    {
        QFETCH(int, groep);
        const Tekstgroep& g = groepen[groep];
        const QStringList nl = Vastgelegd(g.naam);
        // The same windows, the same texts, one by one.
        QCOMPARE(g.teksten.size(), nl.size());
        static const QRegularExpression geenWoord(QStringLiteral("^[^A-Za-z]*$"));
        for (int i = 0; i < nl.size(); ++i) {
            const QString en = Tekst(g.teksten[i]);
            if (en == Tekst(nl[i]) && !geenWoord.match(en).hasMatch())
                QVERIFY2(gelijk.contains(ZonderSneltoets(en)), qPrintable(QStringLiteral("still Dutch: ") + en));
        }
        // Nor is a Dutch text of the catalogue part of one.
        for (const QString& regel : g.teksten) {
            const QString en = ZonderSneltoets(Tekst(regel)).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            for (const Vertaling& v : catalogus) {
                if (v.nl == v.en)
                    continue;
                for (const QString& stuk : ZonderSneltoets(v.nl).split(QRegularExpression(QStringLiteral("%\\d")))) {
                    const QString deel = stuk.trimmed();
                    if (deel.size() >= 4 && en.contains(deel))
                        QFAIL(qPrintable(QStringLiteral("Dutch \"%1\" in: %2").arg(deel, en)));
                }
            }
        }
    }
};

QTEST_MAIN(TstEngels)
#include "tst_engels.moc"
