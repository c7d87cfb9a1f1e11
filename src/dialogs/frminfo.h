// SPDX-License-Identifier: GPL-3.0-or-later
// frmInfo, the About window: the game's name and version with the date of
// the program file, the author's e-mail address and web page as links, the
// credits and the licence.
#pragma once

#include "dialooghulp.h"

#include <QDate>
#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;
class QPushButton;

namespace wippel {

// "Versie 1.01 revisie 2 (9 maart 2005)": the minor number with at least two
// digits, the revision only when above 0, the date with the month name of
// the language in force.
QString VersieRegel(int major, int minor, int revisie, const QDate& datum);

// The addresses the window links to; an empty one leaves its line out.
struct InfoAdressen {
    QString email;
    QString webpagina;
    QString installatieprogramma;

    // The addresses this build was given.
    static InfoAdressen VanDezeUitgave();
};

// The box that says the desktop could not open an address.
void MeldNietGeopend(const Meldingen& meldingen, QWidget* ouder, const QString& adres);

class frmInfo : public QDialog {
    Q_OBJECT

public:
    // Hands a link to the desktop; false when nothing could open it.
    using Openen = std::function<bool(const QUrl&)>;

    // `programma` is the program file whose date the version line shows.
    explicit frmInfo(QWidget* ouder = nullptr, Meldingen meldingen = Meldingen::Standaard(), Openen openen = {},
                     QString programma = {}, InfoAdressen adressen = InfoAdressen::VanDezeUitgave());

    // The date of the program file; 30 December 1899 when it is missing.
    QDate Programmadatum() const { return programmadatum_; }

    QLabel* lblVersion = nullptr;
    QLabel* lblEmail = nullptr;
    QLabel* lblHomepage = nullptr;
    QLabel* lblInnoSetup = nullptr;
    QLabel* lblLicentie = nullptr;
    QLabel* lblRegistratie = nullptr;
    QPushButton* cmdOK = nullptr;

private:
    QLabel* Koppeling(const QString& tekst, const QString& doel, const QRect& plaats);

    Meldingen meldingen_;
    Openen openen_;
    QDate programmadatum_;
};

} // namespace wippel
