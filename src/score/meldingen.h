// Message boxes of the score commands, with Dutch buttons whatever
// translation the application has loaded.
#pragma once

#include <QMessageBox>
#include <QString>

namespace wippel {

// A Yes/No question with "Ja" as the default; true for "Ja".
bool VraagJaNee(QWidget* ouder, const QString& titel, const QString& tekst,
                QMessageBox::Icon icoon = QMessageBox::Question);
void Waarschuw(QWidget* ouder, const QString& titel, const QString& tekst);

} // namespace wippel
