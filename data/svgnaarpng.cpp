// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the game's icon from its SVG into a square PNG of the asked size.
// Usage: svgnaarpng <icon.svg> <size> <icon.png>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "gebruik: svgnaarpng <icoon.svg> <grootte> <icoon.png>\n");
        return 2;
    }
    QSvgRenderer tekening{QString::fromLocal8Bit(argv[1])};
    bool getal = false;
    const int grootte = QString::fromLocal8Bit(argv[2]).toInt(&getal);
    if (!tekening.isValid() || !getal || grootte < 1 || grootte > 4096) {
        std::fprintf(stderr, "svgnaarpng: kan %s niet op %s pixels tekenen\n", argv[1], argv[2]);
        return 1;
    }
    QImage beeld(grootte, grootte, QImage::Format_ARGB32_Premultiplied);
    beeld.fill(Qt::transparent);
    {
        QPainter schilder(&beeld);
        schilder.setRenderHint(QPainter::Antialiasing);
        tekening.render(&schilder);
    }
    if (!beeld.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "svgnaarpng: kan %s niet schrijven\n", argv[3]);
        return 1;
    }
    return 0;
}
