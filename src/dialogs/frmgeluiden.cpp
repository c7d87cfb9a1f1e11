// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmgeluiden.h"

#include "storage/paden.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wippel {

namespace {

// Lets the player tie a sound file to each event, with the scheme as the one place where the
// choice lives. The buttons of a row end in Zet, which writes the path, saves the scheme and has
// Toon read it back into the row; Test plays what the scheme holds. A path is thus never kept in
// the window apart from the text shown.
QString Tekst(const std::string& s)
{
    return QString::fromStdString(s);
}

QString KiesMetBureaublad(QWidget* ouder, const QString& gebeurtenis, const QString& begin)
{
    // libcanberra plays WAV and Ogg Vorbis.
    return QFileDialog::getOpenFileName(ouder, frmGeluiden::tr("Geluid voor \"%1\"").arg(gebeurtenis), begin,
                                        frmGeluiden::tr("Geluiden (*.wav *.ogg *.oga);;Alle bestanden (*)"));
}

} // namespace

// Builds one row per event, in the order of GeluidGebeurtenissen, and fills it from the scheme.
// The scheme and the player are held by reference and must outlive the window.
frmGeluiden::frmGeluiden(Register& schema, GeluidSpeler& speler, QString eigenMap, QWidget* parent)
    : QDialog(parent), schema_(schema), speler_(speler), eigenMap_(std::move(eigenMap))
{
    setWindowTitle(tr("Geluiden"));
    // The default chooser; ZetKiezer can replace it later, since Kies looks it up at the moment of
    // the click.
    kiezer_ = [this](const QString& gebeurtenis, const QString& begin) {
        return KiesMetBureaublad(this, gebeurtenis, begin);
    };

    auto* uitleg = new QLabel(tr("Kies bij elke gebeurtenis het geluid dat Wippel laat horen. "
                                 "Zonder bestand blijft het stil."));
    uitleg->setWordWrap(true);

    auto* rooster = new QGridLayout;
    rooster->setColumnStretch(1, 1);
    for (int i = 0; i < Aantal; ++i) {
        const QString gebeurtenis = Tekst(GeluidGebeurtenissen[i]);
        auto* naam = new QLabel(gebeurtenis);
        txtPad_[i] = new QLineEdit;
        txtPad_[i]->setReadOnly(true);
        txtPad_[i]->setPlaceholderText(tr("(geen geluid)"));
        txtPad_[i]->setMinimumWidth(320);
        naam->setBuddy(txtPad_[i]);
        cmdKies_[i] = new QPushButton(tr("Kiezen..."));
        cmdWis_[i] = new QPushButton(tr("Wissen"));
        cmdStandaard_[i] = new QPushButton(tr("Standaard"));
        cmdTest_[i] = new QPushButton(tr("Test"));
        cmdKies_[i]->setToolTip(tr("Een ander geluid kiezen voor \"%1\"").arg(gebeurtenis));
        cmdWis_[i]->setToolTip(tr("Geen geluid bij \"%1\"").arg(gebeurtenis));
        cmdStandaard_[i]->setToolTip(tr("Het eigen geluid van Wippel bij \"%1\"").arg(gebeurtenis));
        cmdTest_[i]->setToolTip(tr("Het geluid van \"%1\" laten horen").arg(gebeurtenis));
        // In a dialog push buttons are auto-default, so Enter would press the one with the focus.
        // Switched off here, Enter goes to "Sluiten".
        for (QPushButton* knop : {cmdKies_[i], cmdWis_[i], cmdStandaard_[i], cmdTest_[i]})
            knop->setAutoDefault(false);
        // The row number is captured by value, because the loop variable is gone by the time of a
        // click.
        connect(cmdKies_[i], &QPushButton::clicked, this, [this, i] { Kies(i); });
        connect(cmdWis_[i], &QPushButton::clicked, this, [this, i] { Wis(i); });
        connect(cmdStandaard_[i], &QPushButton::clicked, this, [this, i] { Zet(i, EigenGeluid(i)); });
        connect(cmdTest_[i], &QPushButton::clicked, this, [this, i] { Test(i); });

        rooster->addWidget(naam, i, 0);
        rooster->addWidget(txtPad_[i], i, 1);
        rooster->addWidget(cmdKies_[i], i, 2);
        rooster->addWidget(cmdWis_[i], i, 3);
        rooster->addWidget(cmdStandaard_[i], i, 4);
        rooster->addWidget(cmdTest_[i], i, 5);
        // Last in the row: Toon sets the text and the state of buttons that must exist by now.
        Toon(i);
    }

    auto* sluiten = new QPushButton(tr("Sluiten"));
    sluiten->setDefault(true);
    connect(sluiten, &QPushButton::clicked, this, &QDialog::accept);
    auto* onder = new QHBoxLayout;
    onder->addStretch();
    onder->addWidget(sluiten);

    // Setting the layout on the window also makes it the parent of the widgets created above
    // without one, so they are deleted with it.
    auto* geheel = new QVBoxLayout(this);
    geheel->addWidget(uitleg);
    geheel->addLayout(rooster);
    geheel->addLayout(onder);
}

void frmGeluiden::Kies(int i)
{
    // Our own sounds are where a player looks for another one first.
    const QString huidig = txtPad_[i]->text();
    // Our own folder goes first, then the folder of the current file; with neither, the path is
    // empty and the chooser decides where to start.
    const QString begin = !eigenMap_.isEmpty()  ? eigenMap_
                          : !huidig.isEmpty() ? QFileInfo(huidig).absolutePath()
                                              : QString();
    // An empty answer is a cancel and leaves the entry as it was; silence is chosen with Wis
    // instead.
    const QString gekozen = kiezer_(Tekst(GeluidGebeurtenissen[i]), begin);
    if (!gekozen.isEmpty())
        Zet(i, gekozen);
}

void frmGeluiden::Wis(int i)
{
    // An empty entry, not a removed one: the player chose silence.
    Zet(i, QString());
}

// The full path of our own sound for row i, or empty when the game has no folder of its own; Toon
// then disables "Standaard".
QString frmGeluiden::EigenGeluid(int i) const
{
    if (eigenMap_.isEmpty())
        return {};
    return Tekst(PadPlusBestand(eigenMap_.toStdString(), EigenGeluidBestand(GeluidGebeurtenissen[i])));
}

void frmGeluiden::Test(int i)
{
    // Read from the scheme and not from the text field, so what is heard is what is stored.
    const std::string pad = LeesRegistry(schema_, SchemaSleutel(GeluidGebeurtenissen[i]));
    if (pad.empty())
        return;
    speler_.Stop();
    speler_.Speel(pad);
}

// The common end of choosing, clearing and restoring. An empty path is written as an entry too.
void frmGeluiden::Zet(int i, const QString& pad)
{
    schema_.Schrijf(SchemaSleutel(GeluidGebeurtenissen[i]), pad.toStdString());
    // At once, as the registry does: the game may close before the window.
    schema_.Bewaar();
    Toon(i);
}

void frmGeluiden::Toon(int i)
{
    // Read back after a write, so the row shows the value the scheme really gives.
    const QString pad = Tekst(LeesRegistry(schema_, SchemaSleutel(GeluidGebeurtenissen[i])));
    // The end of the path, with the file's name, stays in view.
    txtPad_[i]->setText(pad);
    txtPad_[i]->setCursorPosition(static_cast<int>(pad.size()));
    txtPad_[i]->setToolTip(pad);
    cmdWis_[i]->setEnabled(!pad.isEmpty());
    // "Standaard" is off when there is no own sound or when it is already chosen. The paths are
    // compared as text, so the same file written in another way counts as a different one.
    cmdStandaard_[i]->setEnabled(!EigenGeluid(i).isEmpty() && pad != EigenGeluid(i));
    cmdTest_[i]->setEnabled(!pad.isEmpty());
}

} // namespace wippel
