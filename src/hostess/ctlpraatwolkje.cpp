// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctlpraatwolkje.h"

#include "controls/twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace wippel {

namespace {

// Draws the speech bubble and its tail, and keeps the bubble's children in place. The setters
// change a flag or the text and end in Herschik, which places text and buttons and settles the
// height. A change of size comes back through resizeEvent into Herschik, this time with the height
// as given. Once the bubble is built, its sizes go through Maat, so that they follow m_schaal; Px
// gives the unscaled ones. Clicks on the body and on the buttons leave as signals, and a timer
// makes "Doorgaan" blink while that button is on.
constexpr int Px(int twips)
{
    return TwipsNaarPixels(twips);
}

constexpr qreal Rand = 2.0; // the body's border, in pixels

// The scale must be above zero, because Qt refuses a point size of zero or less.
QFont WolkjesLetter(double schaal)
{
    QFont letter;
    // Comic Neue stands in for Comic Sans MS; without either the default
    // font does.
    letter.setFamilies({QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans MS")});
    letter.setPointSizeF(9 * schaal);
    return letter;
}

// The buttons speak the system's small sans serif, as the table's do.
QFont KnopLetter(double schaal)
{
    QFont letter;
    letter.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    letter.setStyleHint(QFont::SansSerif);
    letter.setPointSizeF(8 * schaal);
    return letter;
}

} // namespace

CtlPraatwolkje::CtlPraatwolkje(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(Px(MinGrootte), Px(MinGrootte));

    m_tekst = new QLabel(QStringLiteral("Praatwolkje"), this);
    m_tekst->setObjectName(QStringLiteral("lblTekst"));
    m_tekst->setWordWrap(true);
    m_tekst->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_tekst->setTextFormat(Qt::PlainText);
    m_tekst->setFont(WolkjesLetter(1));
    m_tekst->setAutoFillBackground(true);
    // The label paints its own background, so both colours are fixed here; otherwise a dark system
    // theme could put light text on the white body.
    QPalette wit = m_tekst->palette();
    wit.setColor(QPalette::Window, Qt::white);
    wit.setColor(QPalette::WindowText, Qt::black);
    m_tekst->setPalette(wit);
    // A click on the text is a click on the bubble.
    m_tekst->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_tekst->move(Px(Marge), Px(Marge));

    m_doorgaan = new QPushButton(QStringLiteral("&Doorgaan"), this);
    m_doorgaan->setObjectName(QStringLiteral("cmdDoorgaan"));
    m_doorgaan->setFont(KnopLetter(1));
    m_doorgaan->resize(Px(KnopBreedte), Px(KnopHoogte));
    m_doorgaan->hide();

    m_stopHulp = new QPushButton(QStringLiteral("Stop uitleggen"), this);
    m_stopHulp->setObjectName(QStringLiteral("cmdStopHulp"));
    m_stopHulp->setFont(KnopLetter(1));
    m_stopHulp->resize(Px(KnopBreedte), Px(KnopHoogte));
    m_stopHulp->setToolTip(QStringLiteral("Klik hier als je geen hulp meer nodig hebt"));
    m_stopHulp->hide();
    setTabOrder(m_doorgaan, m_stopHulp);
    // Return presses the focused button, as Space and Alt+D already do.
    m_doorgaan->setAutoDefault(true);
    m_stopHulp->setAutoDefault(true);

    m_aanbod = new QPushButton(QStringLiteral("&Zoek het uit"), this);
    m_aanbod->setObjectName(QStringLiteral("cmdAanbod"));
    m_aanbod->setFont(KnopLetter(1));
    m_aanbod->resize(Px(KnopBreedte), Px(KnopHoogte));
    m_aanbod->hide();

    m_knipper = new QTimer(this);
    m_knipper->setInterval(KnipperTijd);
    connect(m_knipper, &QTimer::timeout, this, &CtlPraatwolkje::Knipper);
    connect(m_doorgaan, &QPushButton::clicked, this, &CtlPraatwolkje::Doorgaan);
    connect(m_stopHulp, &QPushButton::clicked, this, &CtlPraatwolkje::StopHulp);
    connect(m_aanbod, &QPushButton::clicked, this, &CtlPraatwolkje::Aanbod);

    // The width comes first, since Herschik(true) measures the text at the current width: 2400
    // twips are 160 pixels, of which the two margins of 8 leave 144 for the text.
    resize(Px(2400), Px(MinGrootte));
    Herschik(true);
}

QString CtlPraatwolkje::Caption() const
{
    return m_tekst->text();
}

void CtlPraatwolkje::SetCaption(const QString& tekst)
{
    m_tekst->setText(tekst);
    Herschik(true);
}

// Either branch lays out once: SetToonDoorgaan(false) stops the blinking and calls Herschik
// itself.
void CtlPraatwolkje::SetIsHulp(bool isHulp)
{
    m_isHulp = isHulp;
    if (!isHulp && m_toonDoorgaan)
        SetToonDoorgaan(false);
    else
        Herschik(true);
}

// Off leaves m_isHulp as it is, so "Stop uitleggen" can stay behind alone.
void CtlPraatwolkje::SetToonDoorgaan(bool toon)
{
    m_toonDoorgaan = toon;
    if (toon) {
        m_isHulp = true;
        m_knipper->start();
    } else {
        m_knipper->stop();
        // The timer may stop on a lit tick, and the button would then keep the highlight colour
        // the next time it is shown.
        ZetKnopKleur(false);
    }
    Herschik(true);
}

// Help must be off when the offer goes on: Herschik gives this button the same place as "Stop
// uitleggen", and nothing here clears m_isHulp.
void CtlPraatwolkje::SetToonAanbod(bool toon)
{
    m_toonAanbod = toon;
    Herschik(true);
}

bool CtlPraatwolkje::Knippert() const
{
    return m_knipper->isActive();
}

void CtlPraatwolkje::ZetSchaal(double schaal)
{
    if (schaal == m_schaal)
        return;
    // A bubble up keeps its lines as the table grows: its width grows too.
    const int breedte = static_cast<int>(std::lround(width() * schaal / m_schaal));
    m_schaal = schaal;
    resize(breedte, height());
    // The text reads at arm's length on a large table; the buttons grow with it.
    m_tekst->setFont(WolkjesLetter(schaal));
    for (QPushButton* knop : {m_doorgaan, m_stopHulp, m_aanbod}) {
        knop->setFont(KnopLetter(schaal));
        knop->resize(Maat(KnopBreedte), Maat(KnopHoogte));
    }
    setMinimumSize(Maat(MinGrootte), Maat(MinGrootte));
    // Last, because the text is measured in its new letter and the rows count on the new button
    // height.
    Herschik(true);
}

// Scales before rounding to pixels: a margin of 120 twips at scale 1.5 is 180 twips, so 12 pixels
// instead of 8.
int CtlPraatwolkje::Maat(int twips) const
{
    return TwipsNaarPixels(static_cast<int>(std::lround(twips * m_schaal)));
}

// Each visible button takes a row of its height plus a margin, at scale 1 25 + 8 = 33 pixels. A
// help text 30 pixels high with "Doorgaan" thus needs 30 + 66 + 16 = 112 pixels: text from 8 to
// 38, "Doorgaan" at 46, "Stop uitleggen" at 79.
void CtlPraatwolkje::Herschik(bool naarTekst)
{
    const int marge = Maat(Marge);
    const int knop = Maat(KnopHoogte);
    int onder = 0;
    if (m_isHulp)
        onder += knop + marge;
    if (m_toonDoorgaan)
        onder += knop + marge;
    if (m_toonAanbod)
        onder += knop + marge;

    const int tekstBreedte = std::max(0, width() - 2 * marge);
    int hoogte = height();
    int tekstHoogte = 0;
    if (naarTekst) {
        tekstHoogte = m_tekst->heightForWidth(tekstBreedte);
        hoogte = tekstHoogte + onder + 2 * marge;
    } else {
        // The given height counts, but never at the cost of the buttons: when they don't fit, the
        // text shrinks to nothing and the bubble grows.
        tekstHoogte = hoogte - onder - 2 * marge;
        if (tekstHoogte < 0) {
            hoogte = onder + 2 * marge;
            tekstHoogte = 0;
        }
    }
    // Qt would hold the resize at the minimum height anyway; without this the buttons would be
    // placed for a lower bubble than the one shown.
    hoogte = std::max(hoogte, minimumHeight());

    m_tekst->setGeometry((width() - tekstBreedte) / 2, marge, tekstBreedte, tekstHoogte);
    const int midden = (width() - m_stopHulp->width()) / 2;
    m_stopHulp->move(midden, hoogte - knop - marge);
    m_doorgaan->move((width() - m_doorgaan->width()) / 2, m_stopHulp->y() - knop - marge);
    // The offer stands lowest; it never comes with help.
    m_aanbod->move((width() - m_aanbod->width()) / 2, hoogte - knop - marge);
    m_stopHulp->setVisible(m_isHulp);
    m_doorgaan->setVisible(m_toonDoorgaan);
    m_aanbod->setVisible(m_toonAanbod);
    // The resize leads to Herschik(false) through resizeEvent. There the height already has room
    // for the rows and the minimum, so it isn't changed again.
    if (hoogte != height())
        resize(width(), hoogte);
    update();
}

void CtlPraatwolkje::NeemFocus()
{
    if (m_toonDoorgaan)
        m_doorgaan->setFocus(Qt::OtherFocusReason);
}

void CtlPraatwolkje::Knipper()
{
    ZetKnopKleur(!m_opgelicht);
}

void CtlPraatwolkje::ZetKnopKleur(bool oplichten)
{
    // Remembered for the next tick, which turns it round. The colours start from the bubble's own
    // palette each time, so unlit is simply that palette unchanged.
    m_opgelicht = oplichten;
    QPalette kleuren = palette();
    if (oplichten)
        kleuren.setColor(QPalette::Button, kleuren.color(QPalette::Highlight));
    m_doorgaan->setPalette(kleuren);
}

void CtlPraatwolkje::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, Rand));
    p.setBrush(Qt::white);
    // A pen draws half its width on either side of the path, so the body moves in by 1 pixel and
    // the whole border stays within the widget.
    const QRectF lijf = QRectF(rect()).adjusted(Rand / 2, Rand / 2, -Rand / 2, -Rand / 2);
    // At scale 1 the radius is 10 pixels, but no more than half the height, so a low bubble gets
    // round ends.
    const qreal straal = std::min<qreal>(Maat(Marge) + 2, lijf.height() / 2);
    p.drawRoundedRect(lijf, straal, straal);
}

void CtlPraatwolkje::resizeEvent(QResizeEvent*)
{
    // The text keeps its margin of 120 on each side; the height is Herschik's.
    m_tekst->resize(std::max(0, width() - 2 * Maat(Marge)), std::max(0, height() - 2 * Maat(Marge)));
    // With true the height would jump back to that of the text, and a height given from outside
    // would never hold.
    Herschik(false);
}

// Any button counts as a press. The position goes out in twips of the screen, not divided by
// m_schaal.
void CtlPraatwolkje::mousePressEvent(QMouseEvent* event)
{
    m_ingedrukt = true;
    const QPointF plek = event->position() * TwipsPerPixel;
    emit MouseDown(event->button(), event->modifiers(), static_cast<float>(plek.x()), static_cast<float>(plek.y()));
}

// MouseUp goes out wherever the button is let go; Click follows only when the press began on the
// bubble and the release is inside it.
void CtlPraatwolkje::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF plek = event->position() * TwipsPerPixel;
    emit MouseUp(event->button(), event->modifiers(), static_cast<float>(plek.x()), static_cast<float>(plek.y()));
    const bool klik = m_ingedrukt && rect().contains(event->position().toPoint());
    // Cleared before Click goes out, so the next release needs a press of its own.
    m_ingedrukt = false;
    if (klik)
        emit Click();
}

PraatwolkjePunt::PraatwolkjePunt(QWidget* parent) : QWidget(parent)
{
    resize(Px(Grootte), Px(Grootte));
}

void PraatwolkjePunt::paintEvent(QPaintEvent*)
{
    // A wedge from the bubble's bottom edge down to the face. Its top lies
    // over the bubble's border, so body and point join without a line.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal b = width();
    const qreal h = height();
    const QPointF links(b * 0.15, 0);
    const QPointF rechts(b * 0.85, 0);
    const QPointF tip(b * 0.75, h - Rand / 2);
    QPainterPath punt(links);
    punt.quadTo(b * 0.45, h * 0.55, tip.x(), tip.y());
    punt.quadTo(b * 0.7, h * 0.45, rechts.x(), rechts.y());
    punt.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The fill has no pen and covers the bubble's border along the top; only the two sides are
    // stroked afterwards, and that path is left open.
    p.drawPath(punt);

    QPainterPath zijkanten(links + QPointF(0, Rand));
    zijkanten.quadTo(b * 0.45, h * 0.55, tip.x(), tip.y());
    zijkanten.quadTo(b * 0.7, h * 0.45, rechts.x(), rechts.y() + Rand);
    p.setPen(QPen(Qt::black, Rand, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(zijkanten);
}

// Reacts to the press itself, without waiting for the release as the bubble does.
void PraatwolkjePunt::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Click();
}

} // namespace wippel
