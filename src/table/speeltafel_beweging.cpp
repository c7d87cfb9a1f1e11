// SPDX-License-Identifier: GPL-3.0-or-later
// The cards on the move: a played card to the table, a trick collected as
// one stack to its winner, and the deal flown in from the dealer, each on
// the clock whatever the screen's refresh rate.
#include "speeltafel.h"

#include "beeld.h"
#include "beeldklok.h"
#include "beweging.h"
#include "controls/aankondiger.h"
#include "controls/twips.h"
#include "core/spel.h"
#include "deling.h"
#include "resources/plaatjes.h"
#include "toegang.h"

#include <QElapsedTimer>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace wippel {

namespace {

int NaarPixels(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

QPoint Pixelplek(QPointF twips)
{
    return {NaarPixels(twips.x()), NaarPixels(twips.y())};
}

// The slider position whose frame count the game hands a move.
int SnelheidVoorStappen(int stappen)
{
    int beste = 0;
    for (int a = 1; a <= 6; ++a)
        if (std::abs(VerschuifStappen(a) - stappen) < std::abs(VerschuifStappen(beste) - stappen))
            beste = a;
    return beste;
}

QPointF Tussen(QPointF a, QPointF b, double deel)
{
    return a + (b - a) * deel;
}

} // namespace

bool Speeltafel::Beweegt(const QWidget* beeld) const
{
    return std::find(bewegend_.begin(), bewegend_.end(), beeld) != bewegend_.end();
}

bool Speeltafel::Beweeg(const std::vector<Vlucht>& vluchten, double duur)
{
    const auto plek = [](const Vlucht& v, double t) {
        if (!v.tussen)
            return Tussen(v.van, v.naar, Verloop(t));
        if (t < VerzamelDeel)
            return Tussen(v.van, *v.tussen, Verloop(t / VerzamelDeel));
        return Tussen(*v.tussen, v.naar, Verloop((t - VerzamelDeel) / (1 - VerzamelDeel)));
    };
    // A new game or the closing during a frame takes this table away.
    const uint64_t tafel = tafelGeneratie_;
    laatsteSlagBeeld_->hide();
    for (const Vlucht& v : vluchten) {
        bewegend_.push_back(v.beeld);
        // From where it starts: never a frame at its old place.
        v.beeld->move(Pixelplek(v.van));
        v.beeld->show();
    }
    const auto klaar = qScopeGuard([this] { bewegend_.clear(); });
    BeeldKlok klok(this);
    QElapsedTimer tijd;
    tijd.start();
    for (;;) {
        const double t = duur > 0 ? tijd.nsecsElapsed() / 1e9 / duur : 1;
        for (const Vlucht& v : vluchten)
            v.beeld->move(Pixelplek(plek(v, std::min(t, 1.0))));
        if (t >= 1)
            return true;
        klok.WachtOpVolgendBeeld();
        if (tafel != tafelGeneratie_ || gesloten_)
            return false;
    }
}

void Speeltafel::SpeelKaart(int speler, int slot, const Kaart& kaart, const std::string& tooltip, int stappen)
{
    deling_->Klaar();
    Beeld* hand = HandSlot(10 * (speler - 1) + (slot - 1));
    Beeld* tafel = imgOpTafel_[speler - 1];
    const QPoint van(PixelsNaarTwips(hand->x()), PixelsNaarTwips(hand->y()));
    const Rechthoek& doel = indeling_.opTafel[speler - 1];
    hand->hide();
    // The name moves up to the cards that are left.
    gespeeld_[speler - 1] |= 1u << slot;
    if (Schaal() > 1)
        SchikKaartenVanSpeler(speler);
    tafel->ZetKaart(kaart);
    tafel->setToolTip(QString::fromStdString(tooltip));
    const QString naam = QString::fromStdString(spel_.Spelers[speler].Naam);
    const QString uitgesproken = QString::fromStdString(KaartNaam(kaart, " "));
    tafel->setAccessibleName(naam + QStringLiteral(": ") + uitgesproken);
    KondigAan(this, naam + QStringLiteral(" speelt ") + uitgesproken);
    tafel->raise();
    // The window may have changed size while the card moved.
    if (Beweeg({{tafel, van, QPoint(int(doel.links), int(doel.boven)), {}}},
               BewegingsDuur(SnelheidVoorStappen(stappen))))
        tafel->setGeometry(Pixels(doel));
}

void Speeltafel::HaalKaartBinnen(int speler, int winnaar, int stappen)
{
    laatsteSlag_.kaarten[speler - 1] = spel_.OpTafel[speler];
    laatsteSlag_.winnaar = winnaar;
    laatsteSlag_.opkomer = spel_.LaatsteSlagOpkomer;
    Beeld* kaart = imgOpTafel_[speler - 1];
    // The game hands the cards in one by one, the last card played first:
    // that one takes the whole trick along, the others have gone with it.
    if (speler != Vorige(spel_.LaatsteSlagOpkomer)) {
        kaart->hide();
        kaart->setGeometry(Pixels(indeling_.opTafel[speler - 1]));
        return;
    }
    for (int p = 1; p <= 4; ++p)
        laatsteSlag_.kaarten[p - 1] = spel_.OpTafel[p];
    KondigAan(this, QString::fromStdString(spel_.Spelers[winnaar].Naam + " haalt de slag"));
    emit laatsteSlagBeschikbaar(true);

    const double W = indeling_.fraSpelen.breedte;
    const double H = indeling_.fraSpelen.hoogte;
    const Rechthoek& bij = indeling_.opTafel[winnaar - 1];
    const double w = bij.breedte;
    const double h = bij.hoogte;
    QPoint weg;
    switch (winnaar) {
    case 1: weg = QPoint(int(W / 2 - w), int(H)); break;
    case 2: weg = QPoint(int(-w), int((H - h) / 2)); break;
    case 3: weg = QPoint(int(W / 2 - w), int(-h)); break;
    default: weg = QPoint(int(W), int((H - h) / 2)); break;
    }
    std::vector<Vlucht> stapel;
    for (int p = 1; p <= 4; ++p) {
        if (imgOpTafel_[p - 1]->isHidden())
            continue;
        const Rechthoek& plek = indeling_.opTafel[p - 1];
        stapel.push_back({imgOpTafel_[p - 1], QPoint(int(plek.links), int(plek.boven)), weg,
                          QPoint(int(bij.links), int(bij.boven))});
    }
    // The winner's card on top of the stack.
    imgOpTafel_[winnaar - 1]->raise();
    if (!Beweeg(stapel, BewegingsDuur(SnelheidVoorStappen(stappen))))
        return;
    // Back to their exact places for the next trick.
    for (int p = 1; p <= 4; ++p) {
        imgOpTafel_[p - 1]->hide();
        imgOpTafel_[p - 1]->setGeometry(Pixels(indeling_.opTafel[p - 1]));
    }
    // The trick is gone, and with it who led it.
    ToonBeurt(0, 0);
}

void Speeltafel::ToonDeling()
{
    const int snelheid = spel_.opties.Animatiesnelheid;
    const int n = spel_.KaartenDezeRonde();
    if (snelheid >= 6 || n < 1 || !window()->isVisible() || window()->isMinimized() || fraSpelen_->isHidden())
        return;
    // From the middle of the dealer's fan, in the order the cards were dealt.
    const int deler = Vorige(spel_.EersteOpkomer);
    const QRect fan = HandSlot(10 * (deler - 1))->geometry().united(HandSlot(10 * (deler - 1) + n - 1)->geometry());
    std::vector<Beeld*> doelen;
    for (int i = 1; i <= n; ++i)
        for (int p = 1; p <= 4; ++p)
            if (!HandSlot(10 * (p - 1) + (i - 1))->isHidden())
                doelen.push_back(HandSlot(10 * (p - 1) + (i - 1)));
    const QSize kaart = HandSlot(0)->size();
    deling_->Begin(fan.center() - QPoint(kaart.width() / 2, kaart.height() / 2), doelen, snelheid,
                   [this](QSize grootte, qreal ratio) {
                       return Plaatjes::Gedeeld().Achterkant(QString::fromStdString(spel_.opties.Achterkant),
                                                             achterkantMap_, grootte, ratio);
                   });
}

} // namespace wippel
