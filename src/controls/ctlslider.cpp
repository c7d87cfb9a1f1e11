// SPDX-License-Identifier: GPL-3.0-or-later
#include "ctlslider.h"

#include "controlfout.h"
#include "kaderlijn.h"
#include "twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStyle>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace wippel {

namespace {

// Throws out of whichever setter called it. Each caller refuses before it assigns a field, so a
// host that catches the ControlFout finds the slider unchanged.
[[noreturn]] void Weiger(const char* bron, const char* beschrijving)
{
    throw ControlFout(CtlSlider::FoutNummer, QString::fromLatin1(bron), QString::fromLatin1(beschrijving));
}

} // namespace

CtlSlider::CtlSlider(QWidget* parent)
    : QWidget(parent)
{
    // Tab only: a click keeps working as it always did.
    setFocusPolicy(Qt::TabFocus);
    // Width may grow with the layout, while the height is held to the 21 pixels of sizeHint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CtlSlider::SetValue(float nieuw)
{
    if (nieuw > m_max)
        Weiger("SliderControl", "New Value is above Max");
    if (nieuw < m_min)
        Weiger("SliderControl", "New Value is below Min");
    // Stored as given, also in discrete mode: only dragging and the switch
    // to discrete round.
    m_value = nieuw;
    // The position is kept as an unrounded fraction of the range. The pixel position is derived
    // from it, so rounding to pixels never feeds back into the value.
    m_positie = PositieUitValue();
    PlaatsHandvat();
    emit Change();
}

void CtlSlider::SetMin(float nieuw)
{
    if (nieuw > m_value)
        Weiger("SliderControl", "New Min is above Value");
    if (nieuw > m_max)
        Weiger("SliderControl", "New Min is above Max");
    // The value stays as it is and no Change is emitted; only the handle moves, because the same
    // value now lies elsewhere in the range.
    ZetBereik(nieuw, m_max);
}

void CtlSlider::SetMax(float nieuw)
{
    if (nieuw < m_value)
        Weiger("SliderControl", "New Max is below Value");
    if (nieuw < m_min)
        Weiger("SliderControl", "New Max is below Min");
    ZetBereik(m_min, nieuw);
}

void CtlSlider::ZetBereik(float min, float max)
{
    // Checked before either bound is stored, so a refused range leaves the old one whole.
    if (!m_continuous)
        EisHeelGetalTussen(min, max);
    m_min = min;
    m_max = max;
    // With value 5, widening 0..10 to 0..20 takes the position from 0.5 to 0.25.
    m_positie = PositieUitValue();
    PlaatsHandvat();
}

void CtlSlider::SetContinuous(bool nieuw)
{
    if (m_continuous && !nieuw) {
        // May throw, so it comes before the mode changes: a refused switch leaves the slider
        // continuous.
        EisHeelGetalTussen(m_min, m_max);
        m_continuous = false;
        RondAfOpHeelGetal();
        m_positie = PositieUitValue();
        PlaatsHandvat();
        // Emitted at this switch even when the value was already whole and did not move.
        emit Change();
        return;
    }
    // Reached when going to continuous or when the mode stays the same. Value and handle remain
    // right, so nothing is redrawn or reported.
    m_continuous = nieuw;
}

CtlSlider::Instellingen CtlSlider::OpgeslagenInstellingen() const
{
    return {m_min, m_max, m_value, m_continuous};
}

void CtlSlider::LeesInstellingen(const Instellingen& instellingen)
{
    // Assigned directly because the setters compare with the current state: SetMin(20) would be
    // refused while the old value is still 0. No Change is emitted.
    m_min = instellingen.Min;
    m_max = instellingen.Max;
    m_value = instellingen.Value;
    m_continuous = instellingen.Continuous;
    m_positie = PositieUitValue();
    PlaatsHandvat();
}

QSize CtlSlider::sizeHint() const
{
    return {150, 21};
}

// A discrete slider needs a whole number in its range to stand on.
void CtlSlider::EisHeelGetalTussen(float min, float max) const
{
    // Refuses 2.3 to 2.8, where both floors are 2 and the minimum is not 2 itself. 2 to 2.8 passes
    // because 2 is in the range, and 2.3 to 3 passes because the floors differ.
    if (std::floor(min) == std::floor(max) && std::floor(min) != min)
        Weiger("ctlSlider", "Discrete range is not possible because there are no round numbers between Min and Max");
}

void CtlSlider::RondAfOpHeelGetal()
{
    // Rounding may step just outside a fractional bound. With range 2.4 to 4.6, value 2.4 rounds
    // to 2 and is raised to 3, and 4.6 rounds to 5 and is lowered to 4. One step is enough as long
    // as the range holds a whole number.
    auto heel = static_cast<float>(Afgerond(m_value));
    if (heel < m_min)
        heel += 1;
    else if (heel > m_max)
        heel -= 1;
    m_value = heel;
}

float CtlSlider::PositieUitValue() const
{
    const float bereik = m_max - m_min;
    // Min and Max may be equal; the handle then rests at the far left instead of dividing by zero.
    return bereik == 0 ? 0.0f : (m_value - m_min) / bereik;
}

void CtlSlider::PlaatsHandvat()
{
    // At a width of 150 the track is 133 pixels, so position 0.5 gives 66.5, which rounds to the
    // even 66.
    m_handvatLinks = Afgerond(static_cast<double>(Baan()) * m_positie);
    update();
}

// How far the handle's left edge can travel.
int CtlSlider::Baan() const
{
    return std::max(0, width() - HandvatBreedte);
}

void CtlSlider::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The track length follows the width, so the pixel position is worked out again from the
    // unchanged fraction.
    PlaatsHandvat();
    m_versleept = false;
}

void CtlSlider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    const int w = width();
    const int h = height();
    p.fillRect(rect(), pal.color(QPalette::Window));

    // The groove.
    KaderLijn(p, 0, h / 2, w - 1, h / 2, pal.color(QPalette::Dark));
    KaderLijn(p, 0, h / 2 + 1, w - 1, h / 2 + 1, pal.color(QPalette::Light));

    // The handle, a raised button as high as the control.
    const int hw = HandvatBreedte;
    // From here on x counts from the handle's left edge, for the focus frame as well.
    p.translate(m_handvatLinks, 0);
    p.fillRect(0, 0, hw, h, pal.color(QPalette::Button));
    KaderLijn(p, 0, 0, hw - 2, 0, pal.color(QPalette::Light));
    KaderLijn(p, 0, 1, 0, h - 2, pal.color(QPalette::Light));
    KaderLijn(p, 1, h - 2, hw - 1, h - 2, pal.color(QPalette::Dark));
    KaderLijn(p, hw - 2, 1, hw - 2, h - 2, pal.color(QPalette::Dark));
    KaderLijn(p, 0, h - 1, hw, h - 1, pal.color(QPalette::Shadow));
    KaderLijn(p, hw - 1, 0, hw - 1, h - 1, pal.color(QPalette::Shadow));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = QRect(2, 2, hw - 5, h - 5);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

void CtlSlider::mousePressEvent(QMouseEvent* event)
{
    const int x = event->position().toPoint().x();
    // Only the handle can be grabbed. A press on the groove is ignored and so passes on to the
    // parent.
    if (event->button() != Qt::LeftButton || x < m_handvatLinks || x >= m_handvatLinks + HandvatBreedte) {
        event->ignore();
        return;
    }
    m_vastgepakt = true;
    // Keeps the grabbed spot under the mouse: pressed at 70 with the handle at 66 gives 4, so
    // moving to 80 puts the left edge at 76.
    m_anker = x - m_handvatLinks;
}

void CtlSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_vastgepakt || !(event->buttons() & Qt::LeftButton))
        return;
    m_versleept = true;
    const int baan = Baan();
    m_handvatLinks = std::clamp(event->position().toPoint().x() - m_anker, 0, baan);
    // A control no wider than its handle has no track; the position is then 0 and the value
    // becomes Min.
    m_positie = baan > 0 ? static_cast<float>(m_handvatLinks) / static_cast<float>(baan) : 0.0f;
    m_value = m_min + (m_max - m_min) * m_positie;
    if (!m_continuous) {
        // The value snaps at once; the handle keeps following the mouse
        // until it is let go.
        RondAfOpHeelGetal();
        // In range 0..10 with a track of 133, left edge 76 gives about 5.71, which snaps to 6 and
        // position 0.6. The handle stays at 76 until the release puts it at 80.
        m_positie = PositieUitValue();
    }
    update();
    emit Scroll();
}

void CtlSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_vastgepakt)
        return;
    m_vastgepakt = false;
    // A press and release without a move changed nothing, so it emits no Change.
    if (!m_versleept)
        return;
    m_versleept = false;
    // In discrete mode this moves the handle from where the mouse left it to the place of the
    // snapped value.
    PlaatsHandvat();
    emit Change();
}

float CtlSlider::Stap(int richting) const
{
    if (!m_continuous) {
        // The next whole number in that direction.
        const float heel = richting > 0 ? std::floor(m_value) + 1 : std::ceil(m_value) - 1;
        // The limits are the outermost whole numbers in the range. The clamp needs them in order,
        // which EisHeelGetalTussen ensures for ranges set through the setters.
        return std::clamp(heel, std::ceil(m_min), std::floor(m_max));
    }
    // A tenth of the range a step, stopping at the bounds.
    return std::clamp(m_value + richting * (m_max - m_min) / 10, m_min, m_max);
}

void CtlSlider::keyPressEvent(QKeyEvent* event)
{
    float nieuw = m_value;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        nieuw = Stap(-1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        nieuw = Stap(1);
        break;
    case Qt::Key_Home:
        nieuw = m_continuous ? m_min : std::ceil(m_min);
        break;
    case Qt::Key_End:
        nieuw = m_continuous ? m_max : std::floor(m_max);
        break;
    default:
        // Other keys go on to the base class, so the window can still use them.
        QWidget::keyPressEvent(event);
        return;
    }
    // While the handle is held the mouse decides the value, and the slider's own keys are
    // swallowed.
    if (m_vastgepakt)
        return;
    // At an end of the range the step yields the same value; skipping it avoids a Change without a
    // change.
    if (nieuw != m_value)
        SetValue(nieuw);
}

void CtlSlider::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The focus frame is part of paintEvent, so gaining focus needs a repaint.
    update();
}

void CtlSlider::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace wippel
