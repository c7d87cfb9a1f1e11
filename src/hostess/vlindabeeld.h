// SPDX-License-Identifier: GPL-3.0-or-later
// The hostess's corner on the table: her face imgVrouw with its animation
// and clicks, the guided help's blinking arrow picPijltje, her context menu,
// and VlindaHoek, which shows clsVlinda's words in the bubble and runs the
// nested event loop of the wait for "Doorgaan".
// The window places the widgets; clsVlinda is handed to the game as its
// hostess and the corner's signals become the window's commands.
#pragma once

#include "hostess/vlinda.h"

#include <QObject>
#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QEventLoop;
class QMenu;
class QTimer;

namespace wippel {

class CtlPraatwolkje;
class PraatwolkjePunt;

// imgVrouw: one of the faces 300..304, stretched to its size.
class VlindaBeeld : public QWidget {
    Q_OBJECT

public:
    static constexpr int Grootte = 570; // twips
    static constexpr int EersteTik = 3000; // ms

    explicit VlindaBeeld(QWidget* parent = nullptr);

    int Plaatje() const { return m_plaatje; }
    void ZetPlaatje(int plaatje);
    // timVrouw: on from the start; it ends a remark and moves her face.
    QTimer& TimVrouw() const { return *m_timer; }

signals:
    // A double click counts as one more press.
    void LinksGedrukt();
    void RechtsGedrukt(const QPoint& globaal);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int m_plaatje = 300;
    QTimer* m_timer = nullptr;
};

// picPijltje: a small arrow on light blue that points at the bid buttons.
class Pijltje : public QWidget {
    Q_OBJECT

public:
    static constexpr int Grootte = 150; // twips
    static constexpr int KnipperTijd = 1000; // ms

    explicit Pijltje(QWidget* parent = nullptr);
    // timSpelhulp, off until an instruction wants it.
    QTimer& TimSpelhulp() const { return *m_timer; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* m_timer = nullptr;
};

class VlindaHoek : public QObject, public VlindaScherm {
    Q_OBJECT

public:
    VlindaHoek(clsVlinda& vlinda, CtlPraatwolkje& wolkje, PraatwolkjePunt& punt, VlindaBeeld& beeld, Pijltje& pijltje,
               QObject* parent = nullptr);
    ~VlindaHoek() override;

    void ToonPraatwolkje(const std::string& tekst, int breedte, bool isHulp, bool toonDoorgaan,
                         int spreektijd) override;
    void WegPraatwolkje() override;
    void VerbergPraatwolkje() override;
    bool PraatwolkjeZichtbaar() const override;
    void ZetPijltje(bool zichtbaar) override;
    void KnipperPijltje() override;
    void WachtOpDoorgaan() override;
    void EindigWachten() override;
    void SpeelGeluid(const std::string& gebeurtenis) override;
    void ToonAanbod(const std::string& tekst, int breedte, int spreektijd, int ronde) override;

    // mnuVlinda and its items.
    QMenu& Menu() const { return *m_menu; }
    QAction* ActieBegeleidendeHulp() const { return m_begeleidendeHulp; }
    QAction* ActieCommentaar() const { return m_commentaar; }
    QAction* ActieHerhaal() const { return m_herhaal; }
    QAction* ActieWatIsDit() const { return m_watIsDit; }
    // Who sets the bubble's height above the table once it holds its text;
    // without one it stands on the tail where the tail is.
    void ZetPlaatser(std::function<void()> plaats) { m_plaats = std::move(plaats); }
    // Brings her menu up at this place on the screen.
    void ToonMenu(const QPoint& globaal);

    // What each tick of timVrouw and of timSpelhulp does.
    void GezichtTik();
    void PijltjeTik();

    int OpenWachten() const { return static_cast<int>(m_wachten.size()); }

signals:
    void Geluid(const QString& gebeurtenis);
    void BegeleidendeHulpGekozen();
    void StopHulpGekozen();
    void CommentaarGekozen();
    // "&Zoek het uit" under her offer after a missed bid in this round.
    void TerugblikGekozen(int ronde);

private:
    void LinksOpGezicht();
    void KlikOpWolkje();
    void WatIsDit();

    clsVlinda& m_vlinda;
    CtlPraatwolkje& m_wolkje;
    PraatwolkjePunt& m_punt;
    VlindaBeeld& m_beeld;
    Pijltje& m_pijltje;
    QMenu* m_menu = nullptr;
    QAction* m_begeleidendeHulp = nullptr;
    QAction* m_commentaar = nullptr;
    QAction* m_herhaal = nullptr;
    QAction* m_watIsDit = nullptr;
    std::vector<QEventLoop*> m_wachten;
    int m_aanbodRonde = 0;
    std::function<void()> m_plaats;
};

// For a player at the keyboard, the keys for what `tekst` asks of the mouse;
// empty when it asks nothing of the mouse.
QString ToetsenbordHint(const QString& tekst);

} // namespace wippel
