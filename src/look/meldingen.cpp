// SPDX-License-Identifier: GPL-3.0-or-later
#include "meldingen.h"

#include <QCoreApplication>
#include <QPushButton>

namespace wippel {

// Builds modal boxes on the stack with the standard buttons relabelled, and blocks until one is
// answered. Closing the question without choosing counts as No, so the result is true only for an
// explicit Yes.
bool VraagJaNee(QWidget* ouder, const QString& titel, const QString& tekst, QMessageBox::Icon icoon,
                Standaardknop standaard)
{
    QMessageBox box(icoon, titel, tekst, QMessageBox::Yes | QMessageBox::No, ouder);
    // The button exists because the constructor was asked for it; a button left out there would
    // give null here.
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("Meldingen", "&Ja"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("Meldingen", "&Nee"));
    box.setDefaultButton(standaard == Standaardknop::Ja ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void Toon(QWidget* ouder, const QString& titel, const QString& tekst, QMessageBox::Icon icoon)
{
    QMessageBox box(icoon, titel, tekst, QMessageBox::Ok, ouder);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("Meldingen", "OK"));
    box.exec();
}

void Waarschuw(QWidget* ouder, const QString& titel, const QString& tekst)
{
    Toon(ouder, titel, tekst, QMessageBox::Warning);
}

} // namespace wippel
