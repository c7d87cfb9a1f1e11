// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialooghulp.h"

#include "look/lettertypen.h"
#include "look/meldingen.h"

#include <QDialog>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace wippel {

// Supplies the parts dialogs are built from: message boxes behind replaceable functions, a fixed
// modal window, a push button and an icon drawn in code. A dialog sets itself up with
// MaakVastVenster and then places its buttons with Knop.
Meldingen Meldingen::Standaard()
{
    Meldingen m;
    m.vraagWissen = [](QWidget* ouder, const QString& titel, const QString& tekst) {
        return VraagJaNee(ouder, titel, tekst, QMessageBox::Question, Standaardknop::Nee);
    };
    m.toon = Toon;
    return m;
}

void MaakVastVenster(QDialog& venster, const QString& titel, int breedteTwips, int hoogteTwips, bool vet)
{
    venster.setWindowTitle(titel);
    // CustomizeWindowHint drops the default title bar buttons, so only the ones named here are
    // asked for.
    venster.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    venster.setFont(SchreefloosLetter(8.25, vet));
    venster.setFixedSize(TwipsNaarPixels(breedteTwips), TwipsNaarPixels(hoogteTwips));
    venster.setModal(true);
}

// The rectangle goes straight to setGeometry in pixels, so sizes in twips pass through Twips
// first. The parent owns the button.
QPushButton* Knop(QWidget* ouder, const QString& tekst, const QRect& plaats)
{
    auto* knop = new QPushButton(tekst, ouder);
    knop->setGeometry(plaats);
    // In a dialog, buttons are auto-default and would take over Enter when focused.
    knop->setAutoDefault(false);
    return knop;
}

QIcon InfoIcoon()
{
    QIcon icoon;
    for (const int maat : {16, 32}) {
        QPixmap beeld(maat, maat);
        beeld.fill(Qt::transparent);
        QPainter p(&beeld);
        p.setRenderHint(QPainter::Antialiasing);
        // The drawing uses a 16-unit grid, scaled by 1 or 2.
        p.scale(maat / 16.0, maat / 16.0);

        // A round balloon with its tail to the lower left.
        QPainterPath ballon;
        ballon.addEllipse(QRectF(2.5, 0.5, 13, 12));
        QPainterPath staart;
        staart.moveTo(4.5, 9);
        staart.lineTo(1, 15.5);
        staart.lineTo(8.5, 12);
        // Joining the shapes removes the outline between balloon and tail.
        ballon = ballon.united(staart);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(255, 255, 225));
        p.drawPath(ballon);

        const QColor blauw(0, 0, 200);
        p.setPen(Qt::NoPen);
        p.setBrush(blauw);
        p.drawEllipse(QRectF(8.1, 2.4, 2.2, 2.2));
        p.drawRect(QRectF(8.2, 5.4, 2, 5));
        p.drawRect(QRectF(7.2, 5.4, 1.2, 1.0));
        p.drawRect(QRectF(7.2, 9.6, 4, 1.0));
        p.end();
        icoon.addPixmap(beeld);
    }
    return icoon;
}

} // namespace wippel
