// SPDX-License-Identifier: GPL-3.0-or-later
// Our own sounds as the build wrote them: one valid WAV file per event,
// short, not clipped, starting and ending in silence, and all different.
#include "sound/geluid.h"
#include "storage/testbestanden.h"

#include <QtTest>

#include <cmath>
#include <cstdint>

using namespace wippel;
using namespace wippel::test;

namespace {

// WAV numbers are little-endian. Putting them together byte by byte works on any host and at any
// offset: 44 AC 00 00 in hex gives 68 + 172 * 256 = 44100. The caller must make sure that four
// bytes are there. The top byte is widened first, since shifting it as an int could run into the
// sign bit.
uint32_t Lees32(const QByteArray& b, int plaats)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + plaats);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}

uint16_t Lees16(const QByteArray& b, int plaats)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + plaats);
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

struct Wav {
    std::vector<int16_t> monsters;
    int bemonstering = 0;
};

// Checks the header and returns the samples; a failed check is reported.
bool Ontleed(const QByteArray& b, Wav& wav, QString& fout)
{
    // The size comes first: the fixed offsets read below all lie within these 44 bytes.
    if (b.size() < 44 || b.left(4) != "RIFF" || b.mid(8, 8) != "WAVEfmt ") {
        fout = "geen RIFF/WAVE-kop";
        return false;
    }
    // The RIFF length leaves out its own tag and length field, hence the 8.
    if (Lees32(b, 4) != uint32_t(b.size() - 8)) {
        fout = "RIFF-lengte klopt niet met het bestand";
        return false;
    }
    // A format block of exactly 16 bytes is what puts the data block at offset 36. Format 1 is
    // PCM.
    if (Lees32(b, 16) != 16 || Lees16(b, 20) != 1 || Lees16(b, 22) != 1 || Lees16(b, 34) != 16) {
        fout = "niet 16-bit mono PCM";
        return false;
    }
    wav.bemonstering = int(Lees32(b, 24));
    // One mono sample takes 2 bytes, so 44100 samples per second make 88200 bytes per second.
    if (Lees32(b, 28) != uint32_t(wav.bemonstering * 2) || Lees16(b, 32) != 2) {
        fout = "bytes per seconde of per monster kloppen niet";
        return false;
    }
    const uint32_t data = Lees32(b, 40);
    // The data must run precisely to the end of the file, with no block after it, and hold whole
    // samples.
    if (b.mid(36, 4) != "data" || data != uint32_t(b.size() - 44) || data % 2 != 0) {
        fout = "data-blok klopt niet";
        return false;
    }
    for (uint32_t i = 0; i < data; i += 2)
        wav.monsters.push_back(static_cast<int16_t>(Lees16(b, 44 + int(i))));
    return true;
}

} // namespace

class TstGeluidKlanken : public QObject {
    Q_OBJECT

private slots:
    void geluid_wav_data()
    {
        QTest::addColumn<QString>("gebeurtenis");
        for (const auto& g : GeluidGebeurtenissen)
            QTest::newRow(g.c_str()) << QString::fromStdString(g);
    }

    void geluid_wav()
    {
        QFETCH(QString, gebeurtenis);
        const QString pad = QStringLiteral(GELUIDEN_MAP "/") +
                            QString::fromStdString(EigenGeluidBestand(gebeurtenis.toStdString()));
        const QByteArray bytes = LeesBytes(pad);
        QVERIFY2(!bytes.isEmpty(), qPrintable(pad));
        Wav wav;
        QString fout;
        QVERIFY2(Ontleed(bytes, wav, fout), qPrintable(fout));
        QCOMPARE(wav.bemonstering, 44100);

        // At least 0.2 seconds is 8820 samples, which also keeps the division and the loop over
        // both ends below within the data.
        const double seconden = double(wav.monsters.size()) / wav.bemonstering;
        QVERIFY2(seconden >= 0.2 && seconden < 1.0, qPrintable(QString::number(seconden)));

        int piek = 0;
        int sprong = 0;
        double som = 0;
        for (size_t i = 0; i < wav.monsters.size(); ++i) {
            // Widened to int, because the magnitude of -32768 does not fit in 16 bits.
            piek = std::max(piek, std::abs(int(wav.monsters[i])));
            som += wav.monsters[i];
            if (i > 0)
                sprong = std::max(sprong, std::abs(wav.monsters[i] - wav.monsters[i - 1]));
        }
        // Audible, far from clipping, no offset that thumps the speaker.
        QVERIFY2(piek > 32767 / 10, qPrintable(QString::number(piek)));
        QVERIFY2(piek < 32767 * 8 / 10, qPrintable(QString::number(piek)));
        QVERIFY(std::abs(som / wav.monsters.size()) < 100);
        // No click: silence at both ends and no sudden step in between.
        for (size_t i = 0; i < 8; ++i) {
            QVERIFY2(std::abs(wav.monsters[i]) < 200, qPrintable(QString("begin %1").arg(i)));
            QVERIFY2(std::abs(wav.monsters[wav.monsters.size() - 1 - i]) < 200, qPrintable(QString("eind %1").arg(i)));
        }
        // The largest step between neighbouring samples must stay under 8191, a quarter of full
        // scale.
        QVERIFY2(sprong < 32767 / 4, qPrintable(QString::number(sprong)));
    }

    void geluid_wavAllemaalAnders()
    {
        // Whole files are compared, so two events with the same bytes collapse into one and the
        // count falls short.
        QSet<QByteArray> gezien;
        for (const auto& g : GeluidGebeurtenissen)
            gezien.insert(LeesBytes(QStringLiteral(GELUIDEN_MAP "/") + QString::fromStdString(EigenGeluidBestand(g))));
        QCOMPARE(gezien.size(), qsizetype(GeluidGebeurtenissen.size()));
    }
};

QTEST_GUILESS_MAIN(TstGeluidKlanken)
#include "tst_geluid_klanken.moc"
