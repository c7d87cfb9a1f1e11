// SPDX-License-Identifier: GPL-3.0-or-later
// The table's elements, their layout for any window size, the fans of the
// hands, the bid markers, and the card moves.
#include "speeltafel.h"

#include "beeld.h"
#include "deling.h"
#include "controls/ctlstatusbar.h"
#include "controls/twips.h"
#include "core/spel.h"
#include "hostess/ctlpraatwolkje.h"
#include "hostess/vlindabeeld.h"
#include "menus.h"
#include "resources/plaatjes.h"
#include "look/lettertypen.h"
#include "score/podium.h"
#include "score/scoreblok.h"
#include "toegang.h"
#include "watisdit.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QVariantAnimation>
#include <QWhatsThis>

#include <algorithm>
#include <cmath>

namespace wippel {

namespace {

// Builds the widgets of the table and keeps them placed and sized for the window. Layout is
// reckoned in twips and rounded to pixels at the end, by Pixels or NaarPixels. MaakTafel creates
// the elements, with further hand cards and trick markers made on first use by HandSlot and
// RondjeSlot. A resize only starts timResize_; FormResize then settles the scale, the text sizes
// and indeling_, in that order, and places the elements from them. Other placing methods read the
// stored indeling_, so it must be up to date, and statusBar_ must be set before the first layout.
int NaarPixels(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

// The point size at scale 1. ZetTekstMaat multiplies it by the scale, so at scale 2 the names are
// set in 16.5 points.
constexpr double NaamPunten = 8.25;

} // namespace

QFont Speeltafel::KleineLetter()
{
    return SchreefloosLetter(NaamPunten);
}

// Position and size are rounded separately, so a right edge can land a pixel off its own rounding:
// a left of 1.4 and a width of 1.4 pixels give 1 and 1, ending at 2, though 2.8 would round to 3.
QRect Speeltafel::Pixels(const Rechthoek& r)
{
    return {NaarPixels(r.links), NaarPixels(r.boven), NaarPixels(r.breedte), NaarPixels(r.hoogte)};
}

Speeltafel::Speeltafel(Spel& spel, HiScoreLijst& hiscore, QWidget* parent)
    : QWidget(parent), spel_(spel), hiscore_(hiscore)
{
    MaakTafel();
    // The application-wide filter goes in after MaakTafel, so events of other widgets do not reach
    // this object while its elements are still being made.
    qApp->installEventFilter(this);
}

Speeltafel::~Speeltafel()
{
    // The child widgets are destroyed later, in the base class; with the filter gone, the events
    // that causes no longer come here.
    qApp->removeEventFilter(this);
}

QWidget* Speeltafel::Speelveld() const
{
    return fraSpelen_;
}

// Siblings made later lie above earlier ones, so the order of creation is also the stacking order
// until something is raised. Menus may still be missing at this point, which is why the handlers
// test menus_ when they run.
void Speeltafel::MaakTafel()
{
    setAutoFillBackground(true);
    QPalette palet = palette();
    palet.setColor(QPalette::Window, QColor(TafelGroen));
    setPalette(palet);

    fraSpelen_ = new wippel::Speelveld(this);
    // Under every card: it only paints its focus frame.
    handLijst_ = new HandLijst(fraSpelen_);
    fraEinde_ = new Podium(spel_, this);
    fraEinde_->hide();

    picScore_ = new ScoreBlok(spel_, hiscore_, this);
    fraTroef_ = new QWidget(this);
    picTroef_ = new Beeld(fraTroef_);
    picTroef_->setGeometry(Pixels({0, 120, NormaleKaartBreedte, NormaleKaartHoogte}));
    picTroef_->setToolTip(QStringLiteral("Dit is de troef"));
    connect(picTroef_, &Beeld::ingedrukt, this, [this](Qt::MouseButton knop) {
        if (knop == Qt::RightButton && menus_)
            ToonContextMenu(menus_->mnuTroef);
    });
    troefTekst_ = new TroefTekst(fraTroef_);
    troefTekst_->setGeometry(Pixels({1080, 1185, 150, 375}));

    imgVrouw_ = new VlindaBeeld(this);
    imgVrouw_->setToolTip(QStringLiteral("Ik ben Vlinda, en ik hou je in de gaten!"));
    cmdHelp_ = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp_->hide();
    praatwolkjePunt_ = new PraatwolkjePunt(this);
    praatwolkjePunt_->hide();
    praatwolkje_ = new CtlPraatwolkje(this);
    praatwolkje_->hide();
    praatwolkje_->installEventFilter(this);

    for (int p = 1; p <= 4; ++p) {
        auto* naam = new SchaduwTekst(fraSpelen_);
        naam->setFont(KleineLetter());
        naam->resize(Pixels({0, 0, NaamBreedte + TwipsPerPixel, NaamHoogte + TwipsPerPixel}).size());
        naam->ZetUitlijning(NaamRechts(p) ? Qt::AlignRight : Qt::AlignLeft);
        naam->setToolTip(QStringLiteral("Speler %1").arg(p));
        naam->setCursor(Qt::IBeamCursor);
        // A name has its place beside a hand: none before the first deal.
        naam->hide();
        connect(naam, &SchaduwTekst::ingedrukt, this, [this, p](Qt::MouseButton knop) {
            if (knop == Qt::LeftButton)
                StartNaamWijzigen(p);
            else if (knop == Qt::RightButton && menus_) {
                // Noted before the menu opens, because popup returns at once and the chosen action
                // comes later, with no word of whose name was clicked.
                menuSpeler_ = p;
                ToonContextMenu(menus_->mnuSpelerNaam);
            }
        });
        lblNaam_[p - 1] = naam;
    }
    for (int p = 0; p < 4; ++p) {
        imgOpTafel_[p] = new Beeld(fraSpelen_);
        imgOpTafel_[p]->hide();
    }
    beurtRing_ = new BeurtRing(fraSpelen_);
    deling_ = new DelingBeeld(fraSpelen_);
    laatsteSlagBeeld_ = new LaatsteSlagBeeld(fraSpelen_);
    laatsteSlagBeeld_->setFont(KleineLetter());
    // The first card and first marker of each player exist from the start; FormResize reads
    // imgInHanden_[0] without a null check. The rest are made when a round needs them.
    for (int i : {0, 10, 20, 30}) {
        HandSlot(i);
        RondjeSlot(i);
    }

    imgKaartAanwijs_ = new Beeld(fraSpelen_);
    // The arrow is drawn at the size asked for instead of being stretched from a fixed picture, so
    // it stays sharp when ZetTekstMaat resizes it.
    imgKaartAanwijs_->ZetBron([](QSize grootte, qreal ratio) {
        // The pixmap is made in device pixels and then told its ratio, so the painter below works
        // in logical units: 12 by 8 at ratio 2 is a pixmap of 24 by 16, still drawn as 12 by 8.
        QPixmap pijl(grootte * ratio);
        pijl.setDevicePixelRatio(ratio);
        pijl.fill(Qt::transparent);
        QPainter painter(&pijl);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 0.5));
        painter.setBrush(QColor(Geel));
        const double w = grootte.width();
        const double h = grootte.height();
        painter.drawPolygon(QPolygonF{{0.5, 0.5}, {w - 0.5, 0.5}, {w / 2, h - 0.5}});
        return pijl;
    });
    imgKaartAanwijs_->resize(Pixels({0, 0, AanwijsBreedte, AanwijsHoogte}).size());
    imgKaartAanwijs_->setToolTip(QStringLiteral("Druk op spatie om deze kaart op te gooien"));
    imgKaartAanwijs_->hide();
    connect(imgKaartAanwijs_, &Beeld::ingedrukt, imgKaartAanwijs_, &QWidget::hide);

    fraVoorspellen_ = new VoorspelPaneel(fraSpelen_);
    fraVoorspellen_->setPalette(palet);
    for (int k = 0; k <= 10; ++k)
        cmdVoorspellen_[k] = fraVoorspellen_->Knop(k);
    connect(fraVoorspellen_, &VoorspelPaneel::geboden, this, [this](int k) { Bied(k); });
    connect(fraVoorspellen_, &VoorspelPaneel::menuGevraagd, this, [this] {
        if (menus_)
            ToonContextMenu(menus_->mnuVoorspellen);
    });
    fraVoorspellen_->hide();
    picPijltje_ = new Pijltje(fraVoorspellen_);
    fraVoorspellen_->ZetPijltje(picPijltje_);
    picPijltje_->hide();

    weigerTekst_ = new SchaduwTekst(fraSpelen_);
    weigerTekst_->ZetUitlijning(Qt::AlignHCenter);
    weigerTekst_->ZetKleur(QColor(Wit));
    weigerTekst_->setFont(KleineLetter());
    // The text can lie over cards, and a click on it must go through to what is beneath.
    weigerTekst_->setAttribute(Qt::WA_TransparentForMouseEvents);
    weigerTekst_->hide();
    weigerTijd_ = new QTimer(this);
    weigerTijd_->setSingleShot(true);
    weigerTijd_->setInterval(3000);
    connect(weigerTijd_, &QTimer::timeout, this, &Speeltafel::VerbergWeigering);
    weigerSprong_ = new QVariantAnimation(this);
    // When the jump ends, the hand is laid out afresh, which puts the card back exactly in its
    // place in the fan.
    connect(weigerSprong_, &QVariantAnimation::finished, this, [this] {
        if (spel_.RondeNr >= 1)
            SchikKaartenVanSpeler(1);
        // The outline stays a moment after the card landed.
        QTimer::singleShot(450, this, [this, kaart = weigerKaart_] {
            // The card is captured when the timer starts. If weigerKaart_ has changed within those
            // 450 ms, this late call does nothing.
            if (kaart && kaart == weigerKaart_)
                kaart->ZetRand({});
        });
    });

    txtNaamWijzig_ = new QLineEdit(fraSpelen_);
    txtNaamWijzig_->setMaxLength(MaxNaamTekens);
    txtNaamWijzig_->hide();
    // QLineEdit sends this signal on Return and also on losing the focus, so one edit can send it
    // twice; naamBezig_ lets it through only while a name is being changed.
    connect(txtNaamWijzig_, &QLineEdit::editingFinished, this, [this] {
        if (naamBezig_)
            NaamAccepteren();
    });

    MaakToegang();

    timResize_ = new QTimer(this);
    timResize_->setSingleShot(true);
    timResize_->setInterval(100);
    connect(timResize_, &QTimer::timeout, this, &Speeltafel::FormResize);
}

// Slots run from 0 to 39, ten to a player: 0 to 9 are the human's, and card k of player p is 10 *
// (p - 1) + (k - 1). The index is not checked. A slot is made hidden at the current card size; the
// caller places it.
Beeld* Speeltafel::HandSlot(int i)
{
    if (!imgInHanden_[i]) {
        auto* beeld = new Beeld(fraSpelen_);
        beeld->hide();
        const QSize maat = KaartMaat();
        beeld->resize(Pixels({0, 0, double(maat.width()), double(maat.height())}).size());
        // The other players' cards show a back. The source reads the chosen back from the options
        // each time it is asked, so after a change a repaint is enough.
        if (i >= 10)
            beeld->ZetBron([this](QSize grootte, qreal ratio) {
                return Plaatjes::Gedeeld().Achterkant(QString::fromStdString(spel_.opties.Achterkant),
                                                      achterkantMap_, grootte, ratio);
            });
        beeld->raise();
        // Only the human's cards are announced as items of the hand's list to assistive software.
        if (i < 10) {
            beeld->ZetRol(QAccessible::ListItem);
            beeld->ZetLijst(handLijst_);
        }
        connect(beeld, &Beeld::ingedrukt, this, [this, i](Qt::MouseButton knop) { HandKaartGeklikt(i, knop); });
        imgInHanden_[i] = beeld;
    }
    return imgInHanden_[i];
}

// Numbered like HandSlot, ten markers to a player. A new marker is hidden and has its normal size;
// ToonRondjesVanSpeler gives it its picture and its scaled geometry.
Beeld* Speeltafel::RondjeSlot(int i)
{
    if (!imgSlagen_[i]) {
        auto* beeld = new Beeld(fraSpelen_);
        beeld->resize(Pixels({0, 0, RondjeGrootte, RondjeGrootte}).size());
        beeld->hide();
        connect(beeld, &Beeld::losgelaten, this, [this](Qt::MouseButton knop) {
            if (knop == Qt::RightButton && menus_)
                ToonContextMenu(menus_->mnuRondjes);
        });
        imgSlagen_[i] = beeld;
    }
    return imgSlagen_[i];
}

// In twips. Automatic cards take precedence over GroteKaarten, and their size follows
// kaartSchaal_, which FormResize sets; after a resize this still gives the old size until
// FormResize has run.
QSize Speeltafel::KaartMaat() const
{
    if (spel_.opties.AutomatischeKaarten) {
        const KaartTwips kaart = GeschaaldeKaart(kaartSchaal_);
        return {kaart.breedte, kaart.hoogte};
    }
    return spel_.opties.GroteKaarten ? QSize(2 * NormaleKaartBreedte, 2 * NormaleKaartHoogte)
                                     : QSize(NormaleKaartBreedte, NormaleKaartHoogte);
}

// Stays 1.0 with GroteKaarten too: that option doubles the cards but leaves texts, panels and
// distances at their normal size.
double Speeltafel::Schaal() const
{
    return spel_.opties.AutomatischeKaarten ? kaartSchaal_ : 1.0;
}

// The distance in twips between neighbouring cards of a fan. Only the human's hand can be spread
// wide; a computer player's step depends on the scale alone.
int Speeltafel::WaaierStap(int p) const
{
    const int stap = GeschaaldeAfstand((p == 1 && spel_.opties.BreedUitspreiden) ? BreedUitgespreid : KaartAfstand,
                                       Schaal());
    // The human's cards that grow keep every covered corner index whole,
    // the "10" too; the others show only backs.
    if (p == 1 && Schaal() > 1)
        return std::max(stap, IndexStap(KaartMaat().width()));
    return stap;
}

// Each font is worked out from a fixed base times the scale, not from the font the widget has now,
// so repeated calls do not add up.
void Speeltafel::ZetTekstMaat()
{
    // Everything on the table grows with the cards, so it stays in
    // proportion to what it stands beside; dialogs keep the desktop's size.
    const double schaal = Schaal();
    const auto twips = [schaal](int normaal) { return double(GeschaaldeAfstand(normaal, schaal)); };
    const QSize naam = Pixels({0, 0, twips(NaamBreedte) + TwipsPerPixel, twips(NaamHoogte) + TwipsPerPixel}).size();
    for (SchaduwTekst* label : lblNaam_) {
        label->setFont(SchreefloosLetter(NaamPunten * schaal));
        label->resize(naam);
    }
    laatsteSlagBeeld_->setFont(SchreefloosLetter(NaamPunten * schaal));
    weigerTekst_->setFont(SchreefloosLetter(NaamPunten * schaal));
    txtNaamWijzig_->setFont(Vergroot(QApplication::font(txtNaamWijzig_), schaal));
    imgKaartAanwijs_->resize(Pixels({0, 0, twips(AanwijsBreedte), twips(AanwijsHoogte)}).size());
    fraVoorspellen_->ZetSchaal(schaal);
    picScore_->ZetSchaal(schaal);
    fraEinde_->ZetSchaal(schaal);
    praatwolkje_->ZetSchaal(schaal);
    cmdHelp_->setFont(Vergroot(QApplication::font(cmdHelp_), schaal));
    statusBar_->setFont(SchreefloosLetter(NaamPunten * schaal));
    for (int i = 0; i < statusBar_->NumPanels(); ++i)
        statusBar_->SetPanelWidth(i, GeschaaldeAfstand(CtlStatusBar::StandaardBreedte, schaal));
    // FormResize compares this with Schaal() and calls here only when they differ. The exact
    // comparison holds because the very same value is stored.
    tekstSchaal_ = schaal;
}

// The cards made in MaakTafel took their size from the options as they stood then, so with large
// or automatic cards they are sized and laid out again here.
void Speeltafel::InitControls()
{
    imgVrouw_->ZetPlaatje(300);
    ZetWatIsDit();
    for (int p = 1; p <= 4; ++p)
        ToonNaam(p);
    ZetAchterkant();
    if (spel_.opties.GroteKaarten || spel_.opties.AutomatischeKaarten)
        KaartgrootteInstellen();
}

void Speeltafel::ZetAchterkant()
{
    Plaatjes::Gedeeld().VergeetMislukteAchterkanten();
    // Slots not made yet need no repaint: they ask for the current back when they are first drawn.
    for (int i = 10; i < 40; ++i)
        if (imgInHanden_[i])
            imgInHanden_[i]->update();
}

void Speeltafel::ZetVoorkant()
{
    // The search goes through children of children, so it also reaches the trump card, the cards
    // on the table and those of the last trick.
    for (Beeld* beeld : findChildren<Beeld*>())
        beeld->update();
}

// Sizes come before positions. With automatic cards FormResize sets the sizes once more, as soon
// as it knows the new scale.
void Speeltafel::KaartgrootteInstellen()
{
    ZetKaartMaat();
    FormResize();
}

// Sets sizes only; the cards keep their top left corners until the next layout. Hand slots may be
// missing, but the four table cards exist from MaakTafel on.
void Speeltafel::ZetKaartMaat()
{
    const QSize maat = KaartMaat();
    const QSize pixels = Pixels({0, 0, double(maat.width()), double(maat.height())}).size();
    for (Beeld* beeld : imgInHanden_)
        if (beeld)
            beeld->resize(pixels);
    for (Beeld* beeld : imgOpTafel_)
        beeld->resize(pixels);
}

void Speeltafel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    timResize_->start(); // restarts the wait: one layout after a burst
}

void Speeltafel::FormResize()
{
    // A direct call also cancels a waiting one, so the same layout is not done twice.
    timResize_->stop();
    const int breedte = PixelsNaarTwips(width());
    const int hoogte = PixelsNaarTwips(height());
    if (spel_.opties.AutomatischeKaarten) {
        // The window's inside gives the scale, the status bar at its normal height.
        const int statusNormaal = PixelsNaarTwips(QFontMetrics(KleineLetter()).height() + 8);
        // The real status bar grows with the scale. Measuring it here would make the scale depend
        // on its own previous value, so its normal height is used.
        kaartSchaal_ = AutomatischeSchaal(breedte, hoogte, statusNormaal);
        ZetKaartMaat();
    }
    // Has to come before the status bar is measured below, because its height follows from the
    // font set here.
    if (Schaal() != tekstSchaal_)
        ZetTekstMaat();
    const int statusHoogte = PixelsNaarTwips(statusBar_->sizeHint().height());
    const QSize maat = KaartMaat();
    indeling_ = BerekenIndeling(breedte, hoogte, statusHoogte, maat.width(), maat.height(), {}, Schaal());
    const Indeling& in = indeling_;

    statusBar_->setGeometry(Pixels(in.statusBar));
    picScore_->setGeometry(Pixels(in.picScore));
    fraTroef_->setGeometry(Pixels(in.fraTroef));
    // The trump card is a hand card's size, TROEF just right of it.
    const auto g = [&in](int twips) { return double(GeschaaldeAfstand(twips, in.schaal)); };
    picTroef_->setGeometry(Pixels({0, g(120), double(maat.width()), double(maat.height())}));
    troefTekst_->setGeometry(Pixels({maat.width() + g(15), g(1185), g(150), g(375)}));
    imgVrouw_->setGeometry(Pixels(in.imgVrouw));
    cmdHelp_->setGeometry(Pixels(in.cmdHelp));
    // Reads indeling_, so it can only run once that has been worked out for the new size.
    PlaatsPraatwolkje();
    fraSpelen_->setGeometry(Pixels(in.fraSpelen));
    fraEinde_->setGeometry(Pixels(in.fraSpelen));
    // Hidden, it hears of its new size only when shown.
    if (fraEinde_->isHidden())
        fraEinde_->Schik();

    // A card that is on its way keeps its geometry; setting it here would make it jump to its end
    // position.
    for (int p = 0; p < 4; ++p)
        if (!Beweegt(imgOpTafel_[p]))
            imgOpTafel_[p]->setGeometry(Pixels(in.opTafel[p]));
    // The view was given pixel rectangles when it was opened, so while it is showing it must be
    // filled again from the new layout.
    if (laatsteSlagBeeld_->isVisible())
        ToonLaatsteSlag();

    // isHidden tells whether the area itself was hidden, not whether it is on screen, so the hands
    // are also laid out before the window first appears.
    if (!fraSpelen_->isHidden()) {
        for (int p = 1; p <= 4; ++p)
            SchikKaartenVanSpeler(p);
        for (int p = 1; p <= 4; ++p)
            ToonRondjesVanSpeler(p);
    }
    // The arrow keeps its x and only follows the height of the hand, with its bottom against the
    // top of slot 0: a card at y 400 and an arrow 8 high give y 392.
    imgKaartAanwijs_->move(imgKaartAanwijs_->x(), imgInHanden_[0]->y() - imgKaartAanwijs_->height());
    CentreerBiedPaneel();
}

void Speeltafel::CentreerBiedPaneel()
{
    // In the middle of the playing area, at the panel's own size: the normal
    // size in the normal table, closed up around its buttons when grown.
    const double fw = indeling_.fraSpelen.breedte;
    const double fh = indeling_.fraSpelen.hoogte;
    const double bw = PixelsNaarTwips(fraVoorspellen_->width());
    const double bh = PixelsNaarTwips(fraVoorspellen_->height());
    // Only the top left corner is used, so the panel keeps the size it has. With fw 9000 and bw
    // 3000 its left side comes at 3000 twips.
    if (Schaal() > 1)
        fraVoorspellen_->move(Pixels({(fw - bw) / 2, (fh - bh) / 2, bw, bh}).topLeft());
    else
        fraVoorspellen_->move(Pixels(indeling_.fraVoorspellen).topLeft());
}

void Speeltafel::PlaatsPraatwolkje()
{
    // Shown, the bubble keeps 60 twips from the right edge; a resize gives it 120.
    const double breedte = PixelsNaarTwips(praatwolkje_->width());
    // Only x is decided here; the y passed along is the old one, and the next call replaces it.
    praatwolkje_->move(NaarPixels(indeling_.W - breedte - GeschaaldeAfstand(120, indeling_.schaal)), praatwolkje_->y());
    ZetPraatwolkjeOpPunt();
}

void Speeltafel::ZetPraatwolkjeOpPunt()
{
    // Its height follows its text; it stands on its tail, and where the
    // window has room the two stand clear of the trump card.
    const double hoogte = PixelsNaarTwips(praatwolkje_->height());
    const Rechthoek punt = PuntVoorPraatwolkje(indeling_, hoogte);
    praatwolkjePunt_->setGeometry(Pixels(punt));
    // The bubble's bottom lies the overlap below the top of the tail. With the tail at 3000, a
    // height of 1200 and an overlap of 30, the bubble runs from 1830 to 3030.
    praatwolkje_->move(praatwolkje_->x(),
                       NaarPixels(punt.boven - hoogte + GeschaaldeAfstand(PraatwolkjeOverlap, indeling_.schaal)));
}

// Does nothing before the first round or for a player outside 1 to 4. Slots of played cards are
// placed as well, so the others keep their places in the fan as the hand empties.
void Speeltafel::SchikKaartenVanSpeler(int p)
{
    if (spel_.RondeNr < 1 || p < 1 || p > 4)
        return;
    const int n = spel_.KaartenDezeRonde();
    const int stap = WaaierStap(p);
    const QSize maat = KaartMaat();
    const double fw = indeling_.fraSpelen.breedte;
    const double fh = indeling_.fraSpelen.hoogte;
    for (int k = 1; k <= n; ++k) {
        Rechthoek plek = HandKaart(p, k, n, stap, maat.width(), maat.height(), fw, fh);
        // verhoogdeKaart_ counts from 1, like k, and applies to the human's hand only. Raising is
        // part of the layout, so the card stays up when the hand is laid out again.
        if (p == 1 && k == verhoogdeKaart_)
            plek.boven -= GeschaaldeAfstand(AdviesOmhoog, Schaal());
        HandSlot(10 * (p - 1) + (k - 1))->setGeometry(Pixels(plek));
    }
    // Grown, a played card leaves a wide gap: the name stays beside the
    // first card still in the hand.
    int bij = 1;
    // Bit k stands for card k, so bit 0 is not used: with bits 1 and 2 set, the name goes beside
    // card 3. The search stops at n, so once the hand is empty the name stays by the last place.
    while (Schaal() > 1 && bij < n && (gespeeld_[p - 1] & (1u << bij)))
        ++bij;
    const Rechthoek eerste = HandKaart(p, bij, n, stap, maat.width(), maat.height(), fw, fh);
    const Rechthoek naam = wippel::NaamLabel(p, eerste, Schaal());
    lblNaam_[p - 1]->move(Pixels(naam).topLeft());
    lblNaam_[p - 1]->show();
    PlaatsBeurtRing();
    if (p == 1)
        LegHandOmheen();
}

// Shows one marker for each card of the round, placed from where the player's first card lies. In
// round 0 the markers that exist are emptied.
void Speeltafel::ToonRondjesVanSpeler(int p)
{
    const int basis = 10 * (p - 1);
    if (spel_.RondeNr == 0) {
        for (int i = 0; i < 10; ++i)
            if (imgSlagen_[basis + i])
                imgSlagen_[basis + i]->Leeg();
        return;
    }
    const Speler& speler = spel_.Spelers[p];
    const int n = spel_.KaartenDezeRonde();
    const QSize maat = KaartMaat();
    const double fw = indeling_.fraSpelen.breedte;
    const double fh = indeling_.fraSpelen.hoogte;
    const int stap = WaaierStap(p);
    const Rechthoek eerste = HandKaart(p, 1, n, stap, maat.width(), maat.height(), fw, fh);
    for (int i = 1; i <= n; ++i) {
        const bool nieuw = !imgSlagen_[basis + i - 1];
        Beeld* rondje = RondjeSlot(basis + i - 1);
        rondje->setGeometry(Pixels(Rondje(p, i, speler.Voorspelling, eerste, fw, fh, Schaal())));
        // The picture and tooltip depend on the marker's number, the bid and the tricks taken, so
        // this must run again when either of the last two changes.
        const wippel::RondjeBeeld keuze = KiesRondje(i, speler.Voorspelling, speler.Slagen, spel_.AantalKaarten);
        rondje->ZetPlaatje(keuze.plaatje);
        rondje->setToolTip(QString::fromStdString(keuze.tooltip));
        if (nieuw || rondje->isHidden())
            rondje->show();
    }
    // Empties the marker just past the row, enough when a round has one card fewer than the one
    // before. The test on n keeps to the player's own ten: with 10 cards, basis + 10 would be the
    // next player's first marker, or past slot 39 for player 4.
    if (n <= 9 && imgSlagen_[basis + n])
        imgSlagen_[basis + n]->Leeg();
    ZetNaamToegang(p);
}

// Opens the menu at the mouse pointer and returns without waiting for a choice; a null menu is
// ignored.
void Speeltafel::ToonContextMenu(QMenu* menu)
{
    if (menu)
        menu->popup(QCursor::pos());
}

void Speeltafel::ZetWatIsDit()
{
    auto zet = [](QWidget* element, TafelDeel deel) { element->setWhatsThis(QString::fromStdString(WatIsDit(deel))); };
    // Hand slots that do not exist yet are passed over. The index alone tells the human's cards, 0
    // to 9, from the computer players'.
    for (int i = 0; i < 40; ++i)
        if (imgInHanden_[i])
            zet(imgInHanden_[i], i < 10 ? TafelDeel::EigenKaarten : TafelDeel::KaartenComputer);
    for (Beeld* kaart : imgOpTafel_)
        zet(kaart, TafelDeel::TafelKaarten);
    zet(picTroef_, TafelDeel::Troef);
    for (SchaduwTekst* naam : lblNaam_)
        zet(naam, TafelDeel::Naam);
    zet(fraVoorspellen_, TafelDeel::Voorspellen);
    zet(picScore_, TafelDeel::Scoreblok);
    zet(imgVrouw_, TafelDeel::Vlinda);
    zet(cmdHelp_, TafelDeel::HelpKnop);
    zet(fraEinde_, TafelDeel::Podium);
}

void Speeltafel::ToonWatIsDit(QWidget* element, TafelDeel deel)
{
    // Without an element the text appears at the mouse pointer; with one, at its centre, converted
    // to screen coordinates as showText expects.
    const QPoint plek = element ? element->mapToGlobal(element->rect().center()) : QCursor::pos();
    QWhatsThis::showText(plek, QString::fromStdString(WatIsDit(deel)), element);
}

} // namespace wippel
