// SPDX-License-Identifier: GPL-3.0-or-later
#include "vlindabeeld.h"

#include "controls/aankondiger.h"
#include "controls/twips.h"
#include "hostess/ctlpraatwolkje.h"
#include "resources/plaatjes.h"

#include <QAction>
#include <QEventLoop>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QWhatsThis>

#include <algorithm>
#include <cmath>

namespace wippel {

namespace {

// Shows the words that clsVlinda chooses and turns clicks and timer ticks back into calls on her.
// VlindaBeeld and Pijltje only paint, own a timer and report presses; VlindaHoek connects them to
// the bubble, its point and the menu, and registers itself as her screen. One timer on the face
// serves two ends: it takes a remark away and then paces the faces that follow, so showing an
// instruction has to stop it. A wait runs in a nested event loop, during which the window stays
// alive and may even be destroyed.
constexpr int Overlap = 30;      // twips the bubble lies over its point
constexpr int RandBijTonen = 60; // twips from the window's right edge

const char* const WatIsVlinda =
    "Dit is Vlinda, je gastvrouw. Ze let op hoe je speelt en zegt daar af en toe iets van. Als de begeleidende hulp "
    "aan staat, legt ze stap voor stap uit wat je moet doen. Klik op haar en ze zegt iets terug; klik met de "
    "rechtermuisknop voor dit menu.";

} // namespace

VlindaBeeld::VlindaBeeld(QWidget* parent) : QWidget(parent)
{
    resize(TwipsNaarPixels(Grootte), TwipsNaarPixels(Grootte));
    setToolTip(QStringLiteral("Ik ben Vlinda, en ik hou je in de gaten!"));
    setWhatsThis(QString::fromUtf8(WatIsVlinda));
    // A repeating timer that runs from the start; its ticks have no effect until a VlindaHoek
    // connects to them.
    m_timer = new QTimer(this);
    m_timer->start(EersteTik);
}

// Tests run from the particular to the general, ignoring case, and the first match wins. "Klik op
// een kaart" gives the hint about the arrow keys, but a text with both "slagen" and "kaart" gives
// the one about typing a digit. Without "klik" or "muis" the result is empty.
QString ToetsenbordHint(const QString& tekst)
{
    if (!tekst.contains(QStringLiteral("klik"), Qt::CaseInsensitive) &&
        !tekst.contains(QStringLiteral("muis"), Qt::CaseInsensitive))
        return {};
    if (tekst.contains(QStringLiteral("slagen"), Qt::CaseInsensitive) ||
        tekst.contains(QStringLiteral("voorspel"), Qt::CaseInsensitive))
        return QStringLiteral("Met het toetsenbord: typ het aantal slagen als cijfer.");
    if (tekst.contains(QStringLiteral("kaart"), Qt::CaseInsensitive))
        return QStringLiteral("Met het toetsenbord: kies een kaart met de pijltjes en gooi hem op met spatie.");
    return QStringLiteral("Met het toetsenbord: Tab gaat naar de knoppen, spatie drukt erop.");
}

void VlindaBeeld::ZetPlaatje(int plaatje)
{
    // Spares a repaint when the same face is chosen twice running.
    if (plaatje == m_plaatje)
        return;
    m_plaatje = plaatje;
    update();
}

void VlindaBeeld::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(rect(), Plaatjes::Gedeeld().Plaatje(m_plaatje, size(), devicePixelRatioF()));
}

void VlindaBeeld::mousePressEvent(QMouseEvent* event)
{
    // Other buttons are ignored. The right button passes on screen coordinates, which the menu's
    // popup needs.
    if (event->button() == Qt::LeftButton)
        emit LinksGedrukt();
    else if (event->button() == Qt::RightButton)
        emit RechtsGedrukt(event->globalPosition().toPoint());
}

void VlindaBeeld::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click arrives as this event alone.
    mousePressEvent(event);
}

Pijltje::Pijltje(QWidget* parent) : QWidget(parent)
{
    resize(TwipsNaarPixels(Grootte), TwipsNaarPixels(Grootte));
    hide();
    m_timer = new QTimer(this);
    // Only the interval is set here; KnipperPijltje starts the timer.
    m_timer->setInterval(KnipperTijd);
}

void Pijltje::paintEvent(QPaintEvent*)
{
    // Pointing right, at the caption "Hoeveel slagen?" and the buttons below it.
    QPainter p(this);
    p.fillRect(rect(), QColor(166, 202, 240));
    p.setRenderHint(QPainter::Antialiasing);
    const qreal b = width();
    const qreal h = height();
    QPainterPath pijl;
    // Corners are fractions of the widget's size, so the arrow scales along: a shaft from 0.4 to
    // 0.6 of the height, and a head from 0.15 to 0.85 with its tip at 0.92 of the width.
    pijl.moveTo(b * 0.1, h * 0.4);
    pijl.lineTo(b * 0.5, h * 0.4);
    pijl.lineTo(b * 0.5, h * 0.15);
    pijl.lineTo(b * 0.92, h * 0.5);
    pijl.lineTo(b * 0.5, h * 0.85);
    pijl.lineTo(b * 0.5, h * 0.6);
    pijl.lineTo(b * 0.1, h * 0.6);
    pijl.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 160));
    p.drawPath(pijl);
}

VlindaHoek::VlindaHoek(clsVlinda& vlinda, CtlPraatwolkje& wolkje, PraatwolkjePunt& punt, VlindaBeeld& beeld,
                       Pijltje& pijltje, QObject* parent)
    : QObject(parent), m_vlinda(vlinda), m_wolkje(wolkje), m_punt(punt), m_beeld(beeld), m_pijltje(pijltje)
{
    // The face owns the menu and deletes it; this corner keeps plain pointers to it and its items.
    m_menu = new QMenu(QStringLiteral("Vlinda"), &beeld);
    m_begeleidendeHulp = m_menu->addAction(QStringLiteral("&Begeleidende hulp"));
    m_begeleidendeHulp->setCheckable(true);
    // Shown as a reminder; the main menu's item answers the keys.
    m_begeleidendeHulp->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    // With a wider context Qt would find two actions on the same keys, call them ambiguous and
    // trigger neither.
    m_begeleidendeHulp->setShortcutContext(Qt::WidgetShortcut);
    m_commentaar = m_menu->addAction(QStringLiteral("&Commentaar aan"));
    m_commentaar->setCheckable(true);
    m_herhaal = m_menu->addAction(QStringLiteral("&Herhaal commentaar"));
    m_menu->addSeparator();
    m_watIsDit = m_menu->addAction(QStringLiteral("&Wat is dit?"));

    connect(m_begeleidendeHulp, &QAction::triggered, this, &VlindaHoek::BegeleidendeHulpGekozen);
    connect(m_commentaar, &QAction::triggered, this, &VlindaHoek::CommentaarGekozen);
    connect(m_herhaal, &QAction::triggered, this, [this] { m_vlinda.ToonPraatwolkje(false); });
    connect(m_watIsDit, &QAction::triggered, this, &VlindaHoek::WatIsDit);

    connect(&beeld, &VlindaBeeld::LinksGedrukt, this, &VlindaHoek::LinksOpGezicht);
    connect(&beeld, &VlindaBeeld::RechtsGedrukt, this, &VlindaHoek::ToonMenu);
    connect(&beeld.TimVrouw(), &QTimer::timeout, this, &VlindaHoek::GezichtTik);
    connect(&pijltje.TimSpelhulp(), &QTimer::timeout, this, &VlindaHoek::PijltjeTik);
    connect(&wolkje, &CtlPraatwolkje::Click, this, &VlindaHoek::KlikOpWolkje);
    connect(&punt, &PraatwolkjePunt::Click, this, &VlindaHoek::KlikOpWolkje);
    connect(&wolkje, &CtlPraatwolkje::Doorgaan, this, [this] { m_vlinda.Doorgaan(); });
    connect(&wolkje, &CtlPraatwolkje::StopHulp, this, &VlindaHoek::StopHulpGekozen);
    connect(&wolkje, &CtlPraatwolkje::Aanbod, this, [this] {
        const int ronde = m_aanbodRonde;
        WegPraatwolkje();
        emit TerugblikGekozen(ronde);
    });

    // Comes last, so that she can't call on a screen whose menu and connections aren't ready.
    m_vlinda.ZetScherm(this);
}

VlindaHoek::~VlindaHoek()
{
    // She must still exist at this point. Letting go of the screen comes first, so that she no
    // longer reaches this object; the loops told to quit return only after it is gone.
    m_vlinda.ZetScherm(nullptr);
    EindigWachten();
}

void VlindaHoek::ToonPraatwolkje(const std::string& tekst, int breedte, bool isHulp, bool toonDoorgaan,
                                 int spreektijd)
{
    m_wolkje.hide();
    // Her words are measured for the normal bubble; a grown one grows them.
    breedte = static_cast<int>(std::lround(breedte * m_wolkje.Schaal()));
    m_wolkje.resize(TwipsNaarPixels(breedte), m_wolkje.height());
    const int venster = m_wolkje.parentWidget() ? m_wolkje.parentWidget()->width() : 0;
    // Reckoned back from the window's right edge, so a wider bubble grows to the left. At normal
    // scale, a window of 9000 twips and a bubble of 3000 put the left side at about 9000 - 60 -
    // 3000 = 5940.
    const int links = TwipsNaarPixels(PixelsNaarTwips(venster) - m_wolkje.Maat(RandBijTonen) * TwipsPerPixel - breedte);
    m_wolkje.SetCaption(QString::fromStdString(tekst));
    // The same bubble serves every text, so an earlier offer's button has to go; ToonAanbod
    // switches it on again afterwards.
    m_wolkje.SetToonAanbod(false);
    m_wolkje.SetIsHulp(isHulp);
    m_wolkje.SetToonDoorgaan(toonDoorgaan);
    // Needs the final height, so it follows the caption and the buttons. With the point at y 400,
    // a bubble 120 high and an overlap of 2 pixels, the top comes at 282 and the lower edge at
    // 402.
    m_wolkje.move(links, m_punt.y() - m_wolkje.height() + m_wolkje.Maat(Overlap));
    if (m_plaats)
        m_plaats();
    m_wolkje.show();
    m_wolkje.raise();

    m_beeld.ZetPlaatje(304);
    m_punt.show();
    // The point lies over the bubble's border, so the two join.
    m_punt.raise();
    // Otherwise a tick still due from an earlier remark or face would take an instruction away
    // through GezichtTik.
    m_beeld.TimVrouw().stop();
    // A remark ends at the next tick. Help has no end time, and takes the focus only when there is
    // a "Doorgaan" to press.
    if (!isHulp)
        m_beeld.TimVrouw().start(spreektijd);
    else if (toonDoorgaan)
        m_wolkje.NeemFocus();
    // After the focus went to "Doorgaan", so that her words are not cut off.
    KondigAan(&m_wolkje, m_wolkje.Caption());
    if (Aankondiger::OpToetsenbord())
        KondigAan(&m_wolkje, ToetsenbordHint(m_wolkje.Caption()));
}

void VlindaHoek::ToonAanbod(const std::string& tekst, int breedte, int spreektijd, int ronde)
{
    ToonPraatwolkje(tekst, breedte, false, false, spreektijd);
    m_aanbodRonde = ronde;
    // Grown downwards; the bottom stays on her face.
    const int onder = m_wolkje.geometry().bottom();
    m_wolkje.SetToonAanbod(true);
    if (m_plaats)
        m_plaats(); // taller, it may no longer fit above the trump card
    else
        m_wolkje.move(m_wolkje.x(), onder - m_wolkje.height() + 1);
}

void VlindaHoek::WegPraatwolkje()
{
    // Hiding alone leaves the timers as they are. Here the arrow stops blinking, and the speaking
    // face stays until the first tick after TerugNaWeg.
    VerbergPraatwolkje();
    m_pijltje.TimSpelhulp().stop();
    m_beeld.TimVrouw().start(clsVlinda::TerugNaWeg);
}

void VlindaHoek::VerbergPraatwolkje()
{
    m_wolkje.hide();
    m_punt.hide();
}

bool VlindaHoek::PraatwolkjeZichtbaar() const
{
    // isVisible() would also be false while the window itself isn't shown; this asks only whether
    // the bubble was put away.
    return !m_wolkje.isHidden();
}

void VlindaHoek::ZetPijltje(bool zichtbaar)
{
    m_pijltje.setVisible(zichtbaar);
}

void VlindaHoek::KnipperPijltje()
{
    // Starting a running timer begins its interval again, so repeated calls would keep putting off
    // the next blink.
    if (!m_pijltje.TimSpelhulp().isActive())
        m_pijltje.TimSpelhulp().start();
}

void VlindaHoek::WachtOpDoorgaan()
{
    QEventLoop lus;
    // Waits can nest, because events handled in one may open another; each keeps its own entry
    // until it returns.
    m_wachten.push_back(&lus);
    // The window may close, and take this corner with it, during the wait.
    const QPointer<VlindaHoek> zelf(this);
    lus.exec();
    // Once the corner is gone, m_wachten is gone too and mustn't be touched. Otherwise the entry
    // has to leave before `lus` goes out of scope, or EindigWachten would call on a dead loop.
    if (zelf)
        m_wachten.erase(std::find(m_wachten.begin(), m_wachten.end(), &lus));
}

// quit() only tells a loop to return, so the list doesn't change during the walk; each wait
// removes its own entry. Without open waits nothing happens.
void VlindaHoek::EindigWachten()
{
    // An outer loop told to quit returns only after the inner ones have.
    for (QEventLoop* lus : m_wachten)
        lus->quit();
}

void VlindaHoek::SpeelGeluid(const std::string& gebeurtenis)
{
    emit Geluid(QString::fromStdString(gebeurtenis));
}

void VlindaHoek::ToonMenu(const QPoint& globaal)
{
    const SpelStaat& spel = m_vlinda.Staat();
    // Set afresh at each opening: choosing a checkable item flips its mark by itself, whatever
    // becomes of the option.
    m_begeleidendeHulp->setChecked(spel.opties.Spelhulp);
    m_commentaar->setChecked(spel.opties.Commentaar);
    // A remark over a waiting instruction would hide its "Doorgaan".
    m_herhaal->setEnabled(!m_vlinda.CommentaarTekst.empty() && !m_vlinda.WachtOpDoorgaan());
    // popup() returns at once, so the menu adds no nested loop of its own.
    m_menu->popup(globaal);
}

// Ends a remark if one is up, then sets the timer to the stay of the face just chosen, so each
// tick decides when the next one comes.
void VlindaHoek::GezichtTik()
{
    VerbergPraatwolkje();
    const Gezicht gezicht = m_vlinda.KiesGezicht();
    m_beeld.ZetPlaatje(gezicht.plaatje);
    m_beeld.TimVrouw().start(gezicht.interval);
}

void VlindaHoek::PijltjeTik()
{
    // The timer keeps running while "Doorgaan" is shown, so blinking resumes by itself afterwards.
    if (PraatwolkjeZichtbaar() && m_wolkje.ToonDoorgaan())
        return;
    // Once the arrow or the help is no longer wanted the timer stops itself, leaving the arrow as
    // the last tick or ZetPijltje left it.
    if (m_vlinda.ToonPijltje() && m_vlinda.Staat().opties.Spelhulp)
        m_pijltje.setHidden(!m_pijltje.isHidden());
    else
        m_pijltje.TimSpelhulp().stop();
}

void VlindaHoek::LinksOpGezicht()
{
    // With help on, a click while the bubble is up does nothing, so an instruction isn't lost.
    // With help off, a double click on a quiet face brings a remark and takes it away again.
    if (!PraatwolkjeZichtbaar())
        m_vlinda.Zeg(Gebeurtenis::Klik);
    else if (!m_vlinda.Staat().opties.Spelhulp)
        m_vlinda.WegPraatwolkje();
}

void VlindaHoek::KlikOpWolkje()
{
    // Reached from the bubble and from its point alike; with help on, the bubble goes only through
    // its buttons or the game.
    if (!m_vlinda.Staat().opties.Spelhulp)
        m_vlinda.WegPraatwolkje();
}

void VlindaHoek::WatIsDit()
{
    QWhatsThis::showText(m_beeld.mapToGlobal(m_beeld.rect().center()), m_beeld.whatsThis(), &m_beeld);
}

} // namespace wippel
