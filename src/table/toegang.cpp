// SPDX-License-Identifier: GPL-3.0-or-later
#include "toegang.h"

#include "beeld.h"
#include "controls/aankondiger.h"
#include "controls/ctlslider.h"
#include "score/scoreblok.h"
#include "score/scoreblok_toegang.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QTimer>

namespace wippel {

namespace {

// A card or another picture; a card of the hand answers to its list.
class KaartToegang : public QAccessibleWidget {
public:
    explicit KaartToegang(Beeld* beeld) : QAccessibleWidget(beeld, QAccessible::Graphic) {}

    // The cast needs no check because the constructor accepts nothing but a Beeld. lijst() does
    // check, and gives null for a picture whose Lijst() is no HandLijst, such as one that belongs
    // to no hand.
    Beeld* beeld() const { return static_cast<Beeld*>(widget()); }
    HandLijst* lijst() const { return qobject_cast<HandLijst*>(beeld()->Lijst()); }

    QAccessible::Role role() const override
    {
        return beeld()->Rol() == QAccessible::NoRole ? QAccessible::Graphic : beeld()->Rol();
    }

    // A card of the hand names its list as parent, matching HandLijstToegang::child, which hands
    // out the same cards. Speelveld::ToegankelijkeKinderen leaves them out, so parent and child
    // links agree and a card isn't found in two places.
    QAccessibleInterface* parent() const override
    {
        if (HandLijst* l = lijst())
            return QAccessible::queryAccessibleInterface(l);
        return QAccessibleWidget::parent();
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        HandLijst* l = lijst();
        // Calling an empty std::function throws, so a list without its `staat` callback leaves the
        // card with the plain widget state.
        if (!l || !l->staat)
            return s;
        const KaartStaat k = l->staat(beeld());
        s.selectable = true;
        s.focusable = true;
        s.selected = k.aangewezen;
        // The keyboard focus is on the list and not on the card, so the card counts as focused
        // only while it is pointed at and the list has the focus. HandLijstToegang::focusChild
        // searches for this flag.
        s.focused = k.aangewezen && l->hasFocus();
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        HandLijst* l = lijst();
        // Whether a card may be played is told only while a card is wanted; at other times the
        // description is the widget's own.
        if (t == QAccessible::Description && l && l->staat && l->staat(beeld()).kiezen)
            return l->staat(beeld()).speelbaar ? QStringLiteral("speelbaar") : QStringLiteral("niet speelbaar");
        return QAccessibleWidget::text(t);
    }
};

class HandLijstToegang : public QAccessibleWidget {
public:
    explicit HandLijstToegang(HandLijst* lijst)
        : QAccessibleWidget(lijst, QAccessible::List, QStringLiteral("Jouw kaarten"))
    {
    }

    // Asked anew at each call, so nothing here goes stale when a card leaves the hand; without a
    // callback the list is simply empty.
    std::vector<Beeld*> kaarten() const
    {
        auto* l = static_cast<HandLijst*>(widget());
        return l->kaarten ? l->kaarten() : std::vector<Beeld*>{};
    }

    int childCount() const override { return static_cast<int>(kaarten().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const auto k = kaarten();
        // The hand may have shrunk since the caller counted it, so an index past its end gives
        // null and no read outside the vector.
        if (index < 0 || index >= static_cast<int>(k.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(k[index]);
    }

    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        if (!kind)
            return -1;
        // Cards are compared by their widget, and the position found is the index child() takes;
        // an object outside the hand gives -1.
        const auto k = kaarten();
        for (std::size_t i = 0; i < k.size(); ++i)
            if (k[i] == kind->object())
                return static_cast<int>(i);
        return -1;
    }

    QAccessibleInterface* focusChild() const override
    {
        // Without the focus on the list no card can report itself focused, so the search is
        // skipped. It also ends in null when the list has the focus but no card is pointed at.
        if (!widget()->hasFocus())
            return nullptr;
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* kaart = child(i); kaart && kaart->state().focused)
                return kaart;
        return nullptr;
    }
};

class SpeelveldToegang : public QAccessibleWidget {
public:
    // Without a name a screen reader takes it for layout and does not read
    // it, nor all the names on it, each time the focus comes back in.
    explicit SpeelveldToegang(Speelveld* veld) : QAccessibleWidget(veld, QAccessible::Pane) {}

    // Count, child and index all come from this one filtered list, so they number the children
    // alike.
    QList<QWidget*> kinderen() const { return static_cast<Speelveld*>(widget())->ToegankelijkeKinderen(); }

    int childCount() const override { return static_cast<int>(kinderen().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const auto k = kinderen();
        return index >= 0 && index < k.size() ? QAccessible::queryAccessibleInterface(k[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        // An object that is no widget casts to null, which the list never holds, so indexOf
        // answers -1 for it too.
        return kind ? static_cast<int>(kinderen().indexOf(qobject_cast<QWidget*>(kind->object()))) : -1;
    }
};

// A drawn text, a name on the table: its own name unless it has a fuller one.
class TekstToegang : public QAccessibleWidget {
public:
    explicit TekstToegang(SchaduwTekst* tekst) : QAccessibleWidget(tekst, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<SchaduwTekst*>(widget())->Tekst();
        return QAccessibleWidget::text(t);
    }
};

class SliderToegang : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    // The connection has the slider as its context and captures only the slider, so it ends with
    // the slider and doesn't depend on how long this accessible object lives.
    explicit SliderToegang(CtlSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider)
    {
        // A screen reader says the new value of the slider it is on.
        QObject::connect(slider, &CtlSlider::Change, slider, [slider] {
            QAccessibleValueChangeEvent waarde(slider, slider->Value());
            QAccessible::updateAccessibility(&waarde);
        });
    }

    CtlSlider* slider() const { return static_cast<CtlSlider*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast picks out the second base class. Its address differs from that of the object
        // itself, and through a void pointer the caller could not correct that.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(slider()->Value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return slider()->Value(); }
    void setCurrentValue(const QVariant& waarde) override
    {
        // Clamped first, so a request outside the range lands on its nearest end. A slider that
        // isn't continuous then takes whole numbers: 3.6 becomes 4.
        const float nieuw = std::clamp(waarde.toFloat(), slider()->Min(), slider()->Max());
        slider()->SetValue(slider()->Continuous() ? nieuw : std::round(nieuw));
    }
    QVariant maximumValue() const override { return slider()->Max(); }
    QVariant minimumValue() const override { return slider()->Min(); }
    QVariant minimumStepSize() const override
    {
        // A continuous slider from 0 to 5 steps by 0.5; any other steps by 1, in line with the
        // rounding in setCurrentValue.
        return slider()->Continuous() ? (slider()->Max() - slider()->Min()) / 10 : 1.0f;
    }
};

// Qt calls this for an object that has no accessible object yet and owns what it returns. Null
// means the object is not one of ours, and Qt goes on to its other factories.
QAccessibleInterface* Fabriek(const QString&, QObject* object)
{
    if (auto* beeld = qobject_cast<Beeld*>(object))
        return new KaartToegang(beeld);
    if (auto* lijst = qobject_cast<HandLijst*>(object))
        return new HandLijstToegang(lijst);
    if (auto* veld = qobject_cast<Speelveld*>(object))
        return new SpeelveldToegang(veld);
    if (auto* tekst = qobject_cast<SchaduwTekst*>(object))
        return new TekstToegang(tekst);
    if (auto* slider = qobject_cast<CtlSlider*>(object))
        return new SliderToegang(slider);
    if (auto* blok = qobject_cast<ScoreBlok*>(object))
        return new ScoreBlokToegang(blok);
    if (auto* melding = qobject_cast<Melding*>(object))
        return new QAccessibleWidget(melding, QAccessible::Notification);
    return nullptr;
}

} // namespace

void InstalleerToegang()
{
    static bool geinstalleerd = false;
    if (!geinstalleerd)
        QAccessible::installFactory(Fabriek);
    geinstalleerd = true;
}

Speelveld::Speelveld(QWidget* parent)
    : QWidget(parent)
{
}

QList<QWidget*> Speelveld::ToegankelijkeKinderen() const
{
    QList<QWidget*> kinderen;
    for (QObject* kind : children()) {
        auto* widget = qobject_cast<QWidget*>(kind);
        // A dialog may be a child in Qt's tree and still be a window of its own; it is not part of
        // the playing area.
        if (!widget || widget->isWindow())
            continue;
        // A picture drops out when it has no role or when a list already holds it. Other widgets
        // stay, the hand's list among them.
        if (auto* beeld = qobject_cast<Beeld*>(widget); beeld && (beeld->Rol() == QAccessible::NoRole || beeld->Lijst()))
            continue;
        kinderen << widget;
    }
    return kinderen;
}

HandLijst::HandLijst(QWidget* parent)
    : QWidget(parent)
{
    // Only the Tab key brings the focus here; mouse events pass through to what lies beneath.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(QStringLiteral("Jouw kaarten"));
}

Beeld* HandLijst::Aangewezen() const
{
    if (!kaarten || !staat)
        return nullptr;
    for (Beeld* kaart : kaarten())
        if (staat(kaart).aangewezen)
            return kaart;
    return nullptr;
}

void HandLijst::MeldAangewezen(Beeld* kaart)
{
    // Aangewezen() may have found no card, hence the null test. Without the focus on the list a
    // focus event would pull the screen reader away from where the player is.
    if (!kaart || !hasFocus() || !QAccessible::isActive())
        return;
    // Two events, because the card's state changes in two ways at once: it becomes both focused
    // and selected.
    QAccessibleEvent focus(kaart, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    QAccessibleEvent keuze(kaart, QAccessible::Selection);
    QAccessible::updateAccessibility(&keuze);
}

void HandLijst::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter p(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // One pixel inward on each side, so the frame isn't cut off at the widget's edge.
    focus.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
}

void HandLijst::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    // A card already pointed at keeps its place when the focus returns. The timer below looks the
    // card up again when it fires, so it also finds one that was pointed at just now, and says
    // nothing if the focus has left by then.
    if (!Aangewezen() && wijsEersteAan)
        wijsEersteAan();
    // After the list's own focus, or a screen reader stays on the list.
    QTimer::singleShot(0, this, [this] { MeldAangewezen(Aangewezen()); });
}

void HandLijst::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Repaints without the frame, which paintEvent draws only while the list has the focus.
    update();
}

} // namespace wippel
