// SPDX-License-Identifier: GPL-3.0-or-later
// ctlStatusBar: the strip along the bottom of the main window. It owns a
// free text on the left and any number of sunken panels packed against the
// right edge, each with a centred text, a tooltip and a what's-this help
// topic. Sizes are in twips; errors reach the host as a ControlFout.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;

namespace wippel {

class CtlStatusBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int FoutNummer = 10000;
    // Panel 0 has this width until the host gives it another.
    static constexpr int StandaardBreedte = 1200;

    // Turns a help topic number into the text the what's-this help shows.
    using HelpTeksten = std::function<QString(int16_t onderwerp)>;

    explicit CtlStatusBar(QWidget* parent = nullptr);
    ~CtlStatusBar() override;

    int16_t NumPanels() const { return m_aantal; }
    void SetNumPanels(int16_t aantal);

    bool PanelVisible(int i) const;
    void SetPanelVisible(int i, bool zichtbaar);
    QString PanelText(int i) const;
    void SetPanelText(int i, const QString& tekst);
    int PanelWidth(int i) const;                    // twips
    void SetPanelWidth(int i, int breedte);
    QString PanelToolTip(int i) const;
    void SetPanelToolTip(int i, const QString& tekst);
    int16_t PanelWhatsThisHelpID(int i) const;
    void SetPanelWhatsThisHelpID(int i, int16_t onderwerp);
    void PanelShowWhatsThis(int i);
    // Where the last layout put the panel's left edge, in twips.
    int PanelLeft(int i) const;

    QString SimpleText() const;
    void SetSimpleText(const QString& tekst);

    void SetHelpTeksten(HelpTeksten teksten);

    QSize sizeHint() const override;

signals:
    // A mouse button went down on a panel (PanelIndex its number) or on the
    // simple text (PanelIndex -1); X and Y in pixels within the text.
    void PanelMouseDown(int PanelIndex, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    // The context menu was asked for on a panel or on the simple text.
    void PanelContextMenu(int PanelIndex, const QPoint& globalPos);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    struct Paneel;

    Paneel& Geldig(int i);
    const Paneel& Geldig(int i) const;
    Paneel MaakPaneel(const Paneel* voorbeeld);
    void ZetHelp(Paneel& paneel);
    void Schik();
    int TekstHoogte() const;
    int IndexVan(const QObject* object) const;

    std::vector<Paneel> m_panelen; // never empty: panel 0 stays, if hidden
    int16_t m_aantal = 0;
    QLabel* m_simpel = nullptr;
    HelpTeksten m_helpTeksten;
};

} // namespace wippel
