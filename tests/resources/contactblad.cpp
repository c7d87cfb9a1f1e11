// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the table on one sheet, at device pixel ratio 1
// and 2, into plaatjes-1x.png and plaatjes-2x.png in the working folder (the
// build folder of this test), for people to look at. What it checks: no
// number falls back to the placeholder, and every sheet is written.

#include "resources/plaatjes.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <vector>

using namespace wippel;

namespace {

// One row of the sheet. The pictures in a row are taken to be equally large, because the layout
// measures only the first of them.
struct Rij {
    std::vector<int> nummers;
    QSize grootte; // empty: the pictures' normal size
    bool eigenVoorkanten = false; // the faces we draw when no deck is installed
};

// Both ends are included; when van is greater than tot the list is empty.
std::vector<int> Reeks(int van, int tot)
{
    std::vector<int> nummers;
    for (int n = van; n <= tot; ++n)
        nummers.push_back(n);
    return nummers;
}

std::vector<Rij> Rijen()
{
    std::vector<Rij> rijen;
    // Thirteen numbers to a suit: kleur 0 gives 101 to 113, kleur 3 gives 140 to 152.
    for (int kleur = 0; kleur < 4; ++kleur)
        rijen.push_back({Reeks(101 + 13 * kleur, 113 + 13 * kleur), {}});
    rijen.push_back({Reeks(200, 209), {}});
    // The large backs are split over two rows. Ten in one row would take 8 + 10 * 150 = 1508
    // points, while the widest row is now 8 + 8 * 150 = 1208.
    rijen.push_back({Reeks(200, 206), QSize(142, 192)});
    rijen.push_back({Reeks(207, 209), QSize(142, 192)});
    rijen.push_back({Reeks(300, 304), {}});
    rijen.push_back({Reeks(300, 304), QSize(152, 152)});
    rijen.push_back({Reeks(400, 404), {}});
    rijen.push_back({Reeks(400, 404), QSize(48, 48)});
    // The last and the third from last number of each suit, at double size.
    rijen.push_back({{113, 126, 139, 152, 111, 124, 137, 150}, QSize(142, 192)});
    for (int kleur = 0; kleur < 4; ++kleur)
        rijen.push_back({Reeks(101 + 13 * kleur, 113 + 13 * kleur), {}, true});
    rijen.push_back({{113, 126, 139, 152, 111, 124, 137, 150}, QSize(142, 192), true});
    return rijen;
}

} // namespace

class Contactblad : public QObject {
    Q_OBJECT

private slots:
    void geenVervangplaatjes();
    void schrijfBladen_data();
    void schrijfBladen();
};

void Contactblad::geenVervangplaatjes()
{
    Plaatjes plaatjes, eigen({QString()});
    for (const Rij& rij : Rijen())
        for (int nummer : rij.nummers) {
            // Compared at the same number, size and ratio, so that equal pixels can only mean that
            // the placeholder was drawn.
            const QImage beeld = (rij.eigenVoorkanten ? eigen : plaatjes).Plaatje(nummer, rij.grootte, 1.0).toImage();
            QVERIFY2(beeld != Plaatjes::Vervangplaatje(nummer, rij.grootte, 1.0).toImage(),
                     qPrintable(QString::number(nummer)));
        }
}

void Contactblad::schrijfBladen_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
}

void Contactblad::schrijfBladen()
{
    QFETCH(qreal, ratio);
    Plaatjes plaatjes, eigen({QString()});
    const int marge = 8, onderschrift = 12;
    const auto rijen = Rijen();

    // A first pass measures the sheet and a second one draws it. Both must add the same margins
    // and caption heights, or the last rows fall off the edge.
    int breed = 0, hoog = marge;
    for (const Rij& rij : rijen) {
        const QSize stuk = rij.grootte.isEmpty() ? Plaatjes::NormaleGrootte(rij.nummers.front()) : rij.grootte;
        breed = std::max(breed, marge + int(rij.nummers.size()) * (stuk.width() + marge));
        hoog += stuk.height() + onderschrift + marge;
    }

    // The image is made in physical pixels. With the ratio set before the painter starts, all
    // drawing below can use the same points at 1x and 2x.
    QImage blad(QSize(breed, hoog) * ratio, QImage::Format_ARGB32_Premultiplied);
    blad.setDevicePixelRatio(ratio);
    blad.fill(QColor(0, 128, 0));
    QPainter p(&blad);
    QFont letter(QStringLiteral("Liberation Sans"));
    letter.setPixelSize(9);
    p.setFont(letter);
    p.setPen(QColor(220, 255, 220));
    int y = marge;
    for (const Rij& rij : rijen) {
        int x = marge;
        QSize stuk;
        for (int nummer : rij.nummers) {
            const QPixmap beeld = (rij.eigenVoorkanten ? eigen : plaatjes).Plaatje(nummer, rij.grootte, ratio);
            // After the inner loop stuk still holds the size of the row's last picture, which sets
            // the height of the step to the next row.
            stuk = beeld.deviceIndependentSize().toSize();
            p.drawPixmap(x, y, beeld);
            p.drawText(QRect(x, y + stuk.height(), stuk.width(), onderschrift), Qt::AlignCenter, QString::number(nummer));
            x += stuk.width() + marge;
        }
        y += stuk.height() + onderschrift + marge;
    }
    // Painting must be finished before the image is saved.
    p.end();

    // A ratio of 1.0 is written as 1, which gives plaatjes-1x.png.
    const QString pad = QDir::current().filePath(QStringLiteral("plaatjes-%1x.png").arg(ratio));
    QVERIFY2(blad.save(pad), qPrintable(pad));
}

QTEST_MAIN(Contactblad)
#include "contactblad.moc"
