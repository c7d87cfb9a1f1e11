// SPDX-License-Identifier: GPL-3.0-or-later
#include "programmaicoon.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace wippel {

QIcon Programmaicoon()
{
    // Drawn here rather than left to the SVG icon plug-in, which a bare Qt
    // may lack.
    QSvgRenderer svg(QStringLiteral(":/wippel/wippel.svg"));
    QIcon icoon;
    if (!svg.isValid())
        return icoon;
    for (int maat : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage beeld(maat, maat, QImage::Format_ARGB32_Premultiplied);
        beeld.fill(Qt::transparent);
        QPainter p(&beeld);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p);
        p.end();
        icoon.addPixmap(QPixmap::fromImage(beeld));
    }
    return icoon;
}

} // namespace wippel
