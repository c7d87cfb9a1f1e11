// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmsnelheid.h"

#include "controls/ctlslider.h"
#include "core/opties.h"
#include "dialooghulp.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace wippel {

namespace {

// These ends serve both as the slider's track and as the limits for a stored value: 9 starts at 6,
// and -1 at 0.
constexpr int Traag = 0;
constexpr int Vlug = 6;

// A frame with a 0..6 slider and the two ends named under it.
CtlSlider* SnelheidVak(QWidget* ouder, const QString& titel, int y, const QString& langzaam, int waarde)
{
    // The frame belongs to `ouder` and the slider to the frame, so the caller needs to keep only
    // the slider.
    auto* frame = new QGroupBox(titel, ouder);
    frame->setGeometry(Twips(120, y, 4095, 1080));

    auto* slider = new CtlSlider(frame);
    slider->setAccessibleName(titel);
    slider->setGeometry(Twips(180, 300, 3735, 315));
    // A value from an edited settings file may lie outside the track.
    slider->LeesInstellingen({static_cast<float>(Traag), static_cast<float>(Vlug),
                              static_cast<float>(std::clamp(waarde, Traag, Vlug)), false});

    auto* links = new QLabel(langzaam, frame);
    links->setGeometry(Twips(180, 660, 3000, 255));
    // A free function has no tr() of its own, so it borrows the window's translation context.
    auto* rechts = new QLabel(frmSnelheid::tr("Snel"), frame);
    rechts->setGeometry(Twips(3015, 660, 900, 255));
    // Ends at 3015 + 900 = 3915 twips, level with the slider's right end at 180 + 3735.
    rechts->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return slider;
}

int16_t Afgerond(float waarde)
{
    // Rounds to the nearest step: 2.9 becomes 3, where a plain cast would give 2.
    return static_cast<int16_t>(std::lrint(waarde));
}

} // namespace

frmSnelheid::frmSnelheid(Opties& opties, QWidget* ouder)
    : QDialog(ouder), opties_(opties)
{
    MaakVastVenster(*this, tr("Snelheid"), 4335, 3015);

    // Each slider starts at the stored speed; opties_ is not touched while they move.
    sldAniSnelheid
        = SnelheidVak(this, tr("Animaties"), 120, tr("Langzaam (voor snelle computers)"), opties_.Animatiesnelheid);
    sldSpelSnelheid
        = SnelheidVak(this, tr("Spelverloop"), 1320, tr("Langzaam (voor langzame mensen)"), opties_.Spelsnelheid);

    cmdOk = Knop(this, tr("&Ok"), Twips(1680, 2520, 1215, 375));
    cmdOk->setDefault(true);
    cmdAnnuleren = Knop(this, tr("&Annuleren"), Twips(3000, 2520, 1215, 375));

    connect(cmdOk, &QPushButton::clicked, this, &frmSnelheid::Ok);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSnelheid::Ok()
{
    // The only place where the options are written. Annuleren goes straight to reject and leaves
    // them as they were.
    opties_.Animatiesnelheid = Afgerond(sldAniSnelheid->Value());
    opties_.Spelsnelheid = Afgerond(sldSpelSnelheid->Value());
    accept();
}

} // namespace wippel
