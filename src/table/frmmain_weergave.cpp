// SPDX-License-Identifier: GPL-3.0-or-later
// What the game asks of the window: pauses, questions, boxes, the hostess
// and the sounds.
#include "frmmain.h"

#include "core/spel.h"
#include "look/meldingen.h"
#include "hostess/vlinda.h"
#include "speeltafel.h"
#include "sound/geluidsysteem.h"
#include "controls/toetswacht.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QTimer>
#include <QMessageBox>

#include <cstdlib>

namespace wippel {

namespace {

QString Q(const std::string& tekst)
{
    // Takes the bytes as UTF-8, so accented letters in the game's texts survive the step to Qt.
    return QString::fromStdString(tekst);
}

} // namespace

// The moves run frames of their own: they pause the game like a box.
void frmMain::SpeelKaart(int speler, int slot, const Kaart& kaart, const std::string& tooltip, int stappen)
{
    veld_->SpeelKaart(speler, slot, kaart, tooltip, stappen);
}

void frmMain::HaalKaartBinnen(int speler, int winnaar, int stappen)
{
    veld_->HaalKaartBinnen(speler, winnaar, stappen);
}

// The window fills the last role itself. The pointers are borrowed: the result owns nothing and
// should not be used after the window is gone.
Weergaven frmMain::Rollen()
{
    return {veld_, vlinda_.get(), geluid_, this};
}

void frmMain::SpeelGeluid(const std::string& gebeurtenis)
{
    if (geluid_)
        geluid_->SpeelGeluid(gebeurtenis);
}

std::optional<std::string> frmMain::VraagTekst(const std::string& vraag, const std::string& titel,
                                               const std::string& standaard)
{
    QInputDialog venster(this);
    venster.setWindowTitle(Q(titel));
    venster.setLabelText(Q(vraag));
    venster.setTextValue(Q(standaard));
    // The one question asks for a name.
    if (auto* regel = venster.findChild<QLineEdit*>())
        regel->setMaxLength(MaxNaamTekens);
    venster.setOkButtonText(QStringLiteral("OK"));
    venster.setCancelButtonText(QStringLiteral("Annuleren"));
    // Keys typed for the last card must not land in the box: its field and
    // buttons take keys only a moment after it appeared.
    ToetsWacht wacht(&venster);
    wacht.Bewaak(&venster);
    for (QWidget* deel : venster.findChildren<QWidget*>())
        wacht.Bewaak(deel);
    QTimer::singleShot(0, &venster, [&wacht] { wacht.Start(); });
    if (venster.exec() != QDialog::Accepted)
        return std::nullopt;
    return venster.textValue().toStdString();
}

bool frmMain::VraagJaNee(const std::string& vraag, const std::string& titel)
{
    // The namespace is needed: a bare VraagJaNee would find this member, which hides the free
    // function of the same name.
    return wippel::VraagJaNee(this, Q(titel), Q(vraag));
}

void frmMain::Melding(const std::string& tekst, const std::string& titel, MeldingSoort soort)
{
    // Informatie keeps this starting value, as would a value outside the enumeration.
    QMessageBox::Icon icoon = QMessageBox::Information;
    switch (soort) {
    case MeldingSoort::Waarschuwing: icoon = QMessageBox::Warning; break;
    case MeldingSoort::Fout: icoon = QMessageBox::Critical; break;
    case MeldingSoort::Vraag: icoon = QMessageBox::Question; break;
    case MeldingSoort::Informatie: break;
    }
    QMessageBox venster(icoon, Q(titel), Q(tekst), QMessageBox::Ok, this);
    venster.exec();
}

void frmMain::FataleFout(const std::string& tekst)
{
    // An empty text skips the box and goes straight to the ending.
    if (!tekst.empty()) {
        QMessageBox venster(QMessageBox::Critical, QStringLiteral("Fatale fout"), Q(tekst), QMessageBox::Ok, this);
        venster.exec();
    }
    // Ends without saving anything.
    if (fataalEinde_)
        fataalEinde_();
    else
        std::_Exit(EXIT_FAILURE);
}

} // namespace wippel
