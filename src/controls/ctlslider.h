// SPDX-License-Identifier: GPL-3.0-or-later
// ctlSlider: a small horizontal slider with a sunken groove and a raised
// handle dragged with the left mouse button or moved by keys when focused. It owns its value, range and
// discrete mode, reports dragging and finished changes, and refuses settings
// that break its range with a ControlFout.
#pragma once

#include <QWidget>

namespace wippel {

class CtlSlider : public QWidget {
    Q_OBJECT

public:
    // The settings a host stores for the slider and gives back when it
    // builds it again.
    struct Instellingen {
        float Min = 0;
        float Max = 10;
        float Value = 0;
        bool Continuous = true;
    };

    static constexpr int FoutNummer = 1000;
    static constexpr int HandvatBreedte = 17; // 255 twips

    explicit CtlSlider(QWidget* parent = nullptr);

    float Value() const { return m_value; }
    void SetValue(float nieuw);
    float Min() const { return m_min; }
    void SetMin(float nieuw);
    float Max() const { return m_max; }
    void SetMax(float nieuw);
    bool Continuous() const { return m_continuous; }
    void SetContinuous(bool nieuw);

    Instellingen OpgeslagenInstellingen() const;
    // Takes the stored settings over as they are, without checks.
    void LeesInstellingen(const Instellingen& instellingen);

    // Left edge of the handle, in pixels from the control's left edge.
    int HandvatLinks() const { return m_handvatLinks; }

    QSize sizeHint() const override;

signals:
    // At every mouse move while the handle is dragged.
    void Scroll();
    // After a drag ends, after Value is set, after switching to discrete.
    void Change();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // With the focus (by Tab): arrows step, Home and End go to the ends.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    float Stap(int richting) const;
    void ZetBereik(float min, float max);
    void EisHeelGetalTussen(float min, float max) const;
    void RondAfOpHeelGetal();
    float PositieUitValue() const;
    void PlaatsHandvat();
    int Baan() const;

    float m_value = 0;
    float m_min = 0;
    float m_max = 10;
    bool m_continuous = true;

    float m_positie = 0;    // 0 at the far left, 1 at the far right
    int m_handvatLinks = 0;
    int m_anker = 0;        // mouse x within the handle at the press
    bool m_vastgepakt = false;
    bool m_versleept = false;
};

} // namespace wippel
