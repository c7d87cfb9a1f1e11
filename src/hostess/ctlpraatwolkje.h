// SPDX-License-Identifier: GPL-3.0-or-later
// ctlPraatwolkje: the speech bubble. It owns the rounded white body, the
// centred word-wrapped text, the blinking "&Doorgaan" button, the "Stop
// uitleggen" button and the offer's "&Zoek het uit", and lays them out so that the bubble's height follows
// its text. PraatwolkjePunt is the bubble's tail above the hostess's face.
// Sizes are in twips, shown at 15 twips a pixel.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

namespace wippel {

class CtlPraatwolkje : public QWidget {
    Q_OBJECT

public:
    static constexpr int Marge = 120;
    static constexpr int KnopBreedte = 1215;
    static constexpr int KnopHoogte = 375;
    static constexpr int MinGrootte = 240;
    static constexpr int KnipperTijd = 1000; // ms

    explicit CtlPraatwolkje(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& tekst);
    // A help instruction: "Stop uitleggen" is shown. Off also hides "Doorgaan".
    bool IsHulp() const { return m_isHulp; }
    void SetIsHulp(bool isHulp);
    // "&Doorgaan" is shown and blinks. On makes the bubble a help instruction.
    bool ToonDoorgaan() const { return m_toonDoorgaan; }
    void SetToonDoorgaan(bool toon);

    // "&Zoek het uit" under a remark that offers something.
    bool ToonAanbod() const { return m_toonAanbod; }
    void SetToonAanbod(bool toon);

    // Lays out text and buttons; with naarTekst the height follows the text,
    // otherwise the text gets what the height leaves.
    void Herschik(bool naarTekst);

    // Margins, buttons and letters grow with the table by `schaal`; widths
    // given in twips of the normal bubble grow with them.
    void ZetSchaal(double schaal);
    double Schaal() const { return m_schaal; }
    // Twips of the normal bubble in pixels of this one.
    int Maat(int twips) const;

    // The keyboard goes to "&Doorgaan" when it is shown.
    void NeemFocus();

    QLabel* lblTekst() const { return m_tekst; }
    QPushButton* cmdDoorgaan() const { return m_doorgaan; }
    QPushButton* cmdStopHulp() const { return m_stopHulp; }
    QPushButton* cmdAanbod() const { return m_aanbod; }
    bool Knippert() const;

signals:
    // Coordinates in twips within the bubble.
    void Click();
    void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y);
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, float X, float Y);
    void Doorgaan();
    void StopHulp();
    void Aanbod();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Knipper();
    void ZetKnopKleur(bool oplichten);

    QLabel* m_tekst = nullptr;
    QPushButton* m_doorgaan = nullptr;
    QPushButton* m_stopHulp = nullptr;
    QPushButton* m_aanbod = nullptr;
    QTimer* m_knipper = nullptr;
    bool m_isHulp = false;
    bool m_toonDoorgaan = false;
    bool m_toonAanbod = false;
    bool m_opgelicht = false;
    bool m_ingedrukt = false;
    double m_schaal = 1;
};

// The small point that joins the bubble to her face.
class PraatwolkjePunt : public QWidget {
    Q_OBJECT

public:
    static constexpr int Grootte = 165; // twips

    explicit PraatwolkjePunt(QWidget* parent = nullptr);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace wippel
