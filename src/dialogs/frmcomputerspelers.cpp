// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmcomputerspelers.h"

#include "core/opties.h"
#include "dialooghulp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace wippel {

// Shows a level list for each of the seats 2 to 4 and a box for the hint, filled from the options.
// The widgets hold the choice while the window is open; Ok copies it into the options and accepts,
// while Annuleren rejects and leaves them untouched.
frmComputerspelers::frmComputerspelers(Opties& opties, const std::array<std::string, 5>& namen, QWidget* ouder)
    : QDialog(ouder), opties_(opties)
{
    MaakVastVenster(*this, tr("Computerspelers"), 4335, 2535);
    for (int p = 2; p <= 4; ++p) {
        const int y = 120 + 420 * (p - 2);
        auto* naam = new QLabel(QString::fromStdString(namen[p]), this);
        naam->setGeometry(Twips(120, y + 60, 1900, 255));
        auto* keuze = new QComboBox(this);
        keuze->addItems({tr("Gewoon"), tr("Sterk"), tr("Expert")});
        // The place in the list is the level itself, 0 to 2, and Ok reads it back as such; the
        // order of the texts above must therefore stay.
        keuze->setCurrentIndex(SterkteVan(opties, p));
        keuze->setGeometry(Twips(2100, y, 2115, 315));
        keuze->setAccessibleName(QString::fromStdString(namen[p]));
        naam->setBuddy(keuze);
        cboSterkte[p] = keuze;
    }
    chkHint = new QCheckBox(tr("&Hint (\"/\") op het sterkste niveau"), this);
    chkHint->setGeometry(Twips(120, 1440, 4095, 315));
    chkHint->setChecked(opties.HintOpSterkte);

    cmdOk = Knop(this, tr("&Ok"), Twips(1680, 2040, 1215, 375));
    cmdOk->setDefault(true);
    cmdAnnuleren = Knop(this, tr("&Annuleren"), Twips(3000, 2040, 1215, 375));

    connect(cmdOk, &QPushButton::clicked, this, &frmComputerspelers::Ok);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
}

void frmComputerspelers::Ok()
{
    std::string sterkten;
    // One digit per seat, seat 2 first: Gewoon, Sterk, Expert becomes "012".
    for (int p = 2; p <= 4; ++p)
        sterkten += static_cast<char>('0' + cboSterkte[p]->currentIndex());
    // Three alike are stored as one number with the separate levels empty: "222" gives
    // Computersterkte 2. With "012" Computersterkte keeps its old value and the string is stored.
    if (sterkten[0] == sterkten[1] && sterkten[1] == sterkten[2]) {
        opties_.Computersterkte = static_cast<int16_t>(sterkten[0] - '0');
        sterkten.clear();
    }
    opties_.Sterkten = sterkten;
    opties_.HintOpSterkte = chkHint->isChecked();
    accept();
}

} // namespace wippel
