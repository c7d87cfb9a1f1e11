// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctlstatusbar.h"

#include "controlfout.h"
#include "kaderlijn.h"
#include "twips.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWhatsThis>

#include <algorithm>
#include <utility>

namespace wippel {

namespace {

// Margins of the layout, in twips.
constexpr int TekstLinks = 45;
// Taken off the simple text's width, not its position.
constexpr int TekstMarge = 60;
// Kept free at the right end of the bar, 16 pixels.
constexpr int RechterMarge = 240;
// Gap to the right of each visible panel.
constexpr int PaneelAfstand = 60;
// Used above and below the panels alike.
constexpr int PaneelBoven = 30;

// The sunken box of a panel. Its text label lets the mouse through, so the
// whole box answers clicks, tooltips and what's-this help.
class PaneelKader : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QPalette& pal = palette();
        const int w = width();
        const int h = height();
        p.fillRect(rect(), pal.color(QPalette::Window));
        KaderLijn(p, 0, 0, w - 1, 0, pal.color(QPalette::Dark));
        KaderLijn(p, 0, 1, 0, h - 1, pal.color(QPalette::Dark));
        KaderLijn(p, 0, h - 1, w, h - 1, pal.color(QPalette::Light));
        KaderLijn(p, w - 1, 0, w - 1, h - 1, pal.color(QPalette::Light));
    }
};

[[noreturn]] void Weiger(const QString& beschrijving)
{
    throw ControlFout(CtlStatusBar::FoutNummer, QStringLiteral("ctlStatusBar"), beschrijving);
}

} // namespace

// Copying a Paneel copies only pointers. The widgets belong to their Qt parents, the frame to the
// bar and the label to the frame, so dropping an entry from the vector does not delete them.
struct CtlStatusBar::Paneel {
    QWidget* kader = nullptr;
    QLabel* tekst = nullptr;
    int breedte = StandaardBreedte; // twips
    int links = 0;                  // twips, from the last layout
    int16_t helpOnderwerp = 0;
    bool zichtbaar = false;
};

CtlStatusBar::CtlStatusBar(QWidget* parent)
    : QWidget(parent),
      m_simpel(new QLabel(this))
{
    // Host text is shown literally, even when it looks like markup.
    m_simpel->setTextFormat(Qt::PlainText);
    m_simpel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_simpel->installEventFilter(this);
    // Made after the simple text, so the panels lie on top of it.
    m_panelen.push_back(MaakPaneel(nullptr));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Schik();
}

// Defined here because destroying the vector needs the full Paneel type, which the header only
// declares.
CtlStatusBar::~CtlStatusBar() = default;

void CtlStatusBar::SetNumPanels(int16_t aantal)
{
    if (aantal < 0)
        Weiger(QStringLiteral("Invalid property value (NPanels = %1)").arg(aantal));
    // Panel 0 survives a count of 0, because it is the example from which later panels take width,
    // text and tooltip.
    const auto blijven = static_cast<size_t>(std::max<int>(aantal, 1));
    while (m_panelen.size() > blijven) {
        // Later, because the host may do this from one of our own signals.
        m_panelen.back().kader->hide();
        m_panelen.back().kader->deleteLater();
        m_panelen.pop_back();
    }
    // Going from 3 panels to 0 removes two and hides this one. It keeps its settings, and stays
    // hidden after a new count until SetPanelVisible shows it.
    if (aantal == 0) {
        m_panelen[0].zichtbaar = false;
        m_panelen[0].kader->hide();
    }
    // The pointer to panel 0 is used up before push_back can move the vector's storage.
    while (m_panelen.size() < static_cast<size_t>(aantal))
        m_panelen.push_back(MaakPaneel(&m_panelen[0]));
    // Set once the vector holds at least this many entries, which Geldig and IndexVan rely on when
    // they index it.
    m_aantal = aantal;
    Schik();
    for (const Paneel& paneel : m_panelen)
        paneel.kader->update();
}

bool CtlStatusBar::PanelVisible(int i) const
{
    return Geldig(i).zichtbaar;
}

void CtlStatusBar::SetPanelVisible(int i, bool zichtbaar)
{
    Paneel& paneel = Geldig(i);
    paneel.zichtbaar = zichtbaar;
    paneel.kader->setVisible(zichtbaar);
    // A hidden panel takes no room, so showing or hiding one shifts the panels to its left.
    Schik();
}

QString CtlStatusBar::PanelText(int i) const
{
    return Geldig(i).tekst->text();
}

void CtlStatusBar::SetPanelText(int i, const QString& tekst)
{
    Geldig(i).tekst->setText(tekst);
}

int CtlStatusBar::PanelWidth(int i) const
{
    return Geldig(i).breedte;
}

void CtlStatusBar::SetPanelWidth(int i, int breedte)
{
    Geldig(i).breedte = breedte;
    Schik();
}

QString CtlStatusBar::PanelToolTip(int i) const
{
    return Geldig(i).kader->toolTip();
}

void CtlStatusBar::SetPanelToolTip(int i, const QString& tekst)
{
    Geldig(i).kader->setToolTip(tekst);
}

int16_t CtlStatusBar::PanelWhatsThisHelpID(int i) const
{
    return Geldig(i).helpOnderwerp;
}

void CtlStatusBar::SetPanelWhatsThisHelpID(int i, int16_t onderwerp)
{
    Paneel& paneel = Geldig(i);
    paneel.helpOnderwerp = onderwerp;
    // The help text is stored in the widget, so a new topic has to be looked up again at once.
    ZetHelp(paneel);
}

void CtlStatusBar::PanelShowWhatsThis(int i)
{
    const Paneel& paneel = Geldig(i);
    const QString tekst = paneel.kader->whatsThis();
    // A topic without text opens no help window. Otherwise the text appears at the middle of the
    // panel.
    if (!tekst.isEmpty())
        QWhatsThis::showText(paneel.kader->mapToGlobal(paneel.kader->rect().center()), tekst, paneel.kader);
}

int CtlStatusBar::PanelLeft(int i) const
{
    return Geldig(i).links;
}

QString CtlStatusBar::SimpleText() const
{
    return m_simpel->text();
}

void CtlStatusBar::SetSimpleText(const QString& tekst)
{
    m_simpel->setText(tekst);
}

void CtlStatusBar::SetHelpTeksten(HelpTeksten teksten)
{
    m_helpTeksten = std::move(teksten);
    // Panels made earlier hold text from the previous function, so all of them are looked up
    // again, including a panel 0 kept behind a count of 0.
    for (Paneel& paneel : m_panelen)
        ZetHelp(paneel);
}

QSize CtlStatusBar::sizeHint() const
{
    return {400, TekstHoogte() + 8};
}

void CtlStatusBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Schik();
}

void CtlStatusBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The text height sets the vertical place of the labels, so a new font needs a new layout.
    if (event->type() == QEvent::FontChange)
        Schik();
}

bool CtlStatusBar::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::ContextMenu)
        return QWidget::eventFilter(object, event);
    const int i = IndexVan(object);
    // -1 is the simple text and goes on; only -2, an object that is neither, is left to the base
    // class.
    if (i < -1)
        return QWidget::eventFilter(object, event);
    if (event->type() == QEvent::ContextMenu) {
        emit PanelContextMenu(i, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    const auto* muis = static_cast<QMouseEvent*>(event);
    const QLabel* tekst = i < 0 ? m_simpel : m_panelen[static_cast<size_t>(i)].tekst;
    // A press on a panel arrives in frame coordinates, because its label lets the mouse through.
    // With the label at (1, 3), a press at (10, 8) is reported as (9, 5). It may be negative
    // beside the label. For the simple text nothing shifts.
    const QPoint punt = tekst->mapFrom(static_cast<QWidget*>(object), muis->position().toPoint());
    emit PanelMouseDown(i, muis->button(), muis->modifiers(), punt.x(), punt.y());
    // The event stops here and does not reach the label or frame itself.
    return true;
}

CtlStatusBar::Paneel& CtlStatusBar::Geldig(int i)
{
    // The cast is sound because this overload only runs on a bar that is not const; the check
    // itself stays in one place.
    return const_cast<Paneel&>(std::as_const(*this).Geldig(i));
}

const CtlStatusBar::Paneel& CtlStatusBar::Geldig(int i) const
{
    // Compared with the count, not the vector's size: at a count of 0 the vector still holds panel
    // 0, which the host may not address.
    if (i < 0 || i >= m_aantal)
        Weiger(QStringLiteral("Invalid panel index (%1)").arg(i));
    return m_panelen[static_cast<size_t>(i)];
}

// A new hidden panel, with the width, text and tooltip of the example.
CtlStatusBar::Paneel CtlStatusBar::MaakPaneel(const Paneel* voorbeeld)
{
    Paneel paneel;
    paneel.kader = new PaneelKader(this);
    paneel.kader->hide();
    paneel.kader->installEventFilter(this);
    paneel.tekst = new QLabel(paneel.kader);
    paneel.tekst->setTextFormat(Qt::PlainText);
    paneel.tekst->setAlignment(Qt::AlignCenter);
    paneel.tekst->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The help topic is not taken over: a new panel starts with topic 0.
    if (voorbeeld) {
        paneel.breedte = voorbeeld->breedte;
        paneel.tekst->setText(voorbeeld->tekst->text());
        paneel.kader->setToolTip(voorbeeld->kader->toolTip());
    }
    ZetHelp(paneel);
    return paneel;
}

void CtlStatusBar::ZetHelp(Paneel& paneel)
{
    // Calling an empty std::function throws, so without a lookup function the help text is empty.
    paneel.kader->setWhatsThis(m_helpTeksten ? m_helpTeksten(paneel.helpOnderwerp) : QString());
}

// Positions are worked out in twips and placed in pixels.
void CtlStatusBar::Schik()
{
    const int hoogte = height();
    const int tekstHoogte = TekstHoogte();
    m_simpel->setGeometry(TwipsNaarPixels(TekstLinks), Afgerond((hoogte - tekstHoogte) / 2.0),
                          width() - TwipsNaarPixels(TekstMarge), tekstHoogte);

    // The margin above and below is 60 twips, 4 pixels: a bar of 24 pixels gives panels of 20.
    const int paneelHoogte = std::max(0, hoogte - TwipsNaarPixels(2 * PaneelBoven));
    // Right edge of the room still free. A bar of 400 pixels is 6000 twips, which leaves 5760.
    int rechts = PixelsNaarTwips(width()) - RechterMarge;
    // Laid out from the last panel to the first, so panel 0 ends up leftmost.
    for (auto paneel = m_panelen.rbegin(); paneel != m_panelen.rend(); ++paneel) {
        // From 5760, a panel of 1200 starts at 4500, pixel 300, and the next visible one at 3240,
        // pixel 216. Hidden panels get a position too, which PanelLeft returns, but leave the free
        // room as it was.
        paneel->links = rechts - paneel->breedte - PaneelAfstand;
        if (paneel->zichtbaar)
            rechts = paneel->links;
        // SetPanelWidth takes any number, so a negative width is drawn as 0.
        const int breedte = std::max(0, TwipsNaarPixels(paneel->breedte));
        paneel->kader->setGeometry(TwipsNaarPixels(paneel->links), TwipsNaarPixels(PaneelBoven), breedte,
                                   paneelHoogte);
        // One pixel in from each side, so the label leaves the frame lines visible.
        paneel->tekst->setGeometry(1, Afgerond((paneelHoogte - tekstHoogte) / 2.0), std::max(0, breedte - 2),
                                   tekstHoogte);
    }
}

int CtlStatusBar::TekstHoogte() const
{
    return fontMetrics().height();
}

// The panel an event came to, -1 for the simple text, -2 for neither.
int CtlStatusBar::IndexVan(const QObject* object) const
{
    if (object == m_simpel)
        return -1;
    // Searching only up to the count leaves out a hidden panel 0 behind a count of 0. A removed
    // frame still waiting for deletion is no longer in the vector and gives -2.
    for (int i = 0; i < m_aantal; ++i) {
        if (m_panelen[static_cast<size_t>(i)].kader == object)
            return i;
    }
    return -2;
}

} // namespace wippel
