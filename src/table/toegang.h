// SPDX-License-Identifier: GPL-3.0-or-later
// The table for screen readers: the playing area with the human's hand as
// one list of named cards, the cards on the table and the trump as named
// pictures, the names with bids and tricks as texts, and the accessible
// objects of the game's own controls (slider, scoreblock, announcer).
#pragma once

#include <QWidget>

#include <functional>
#include <vector>

namespace wippel {

class Beeld;
struct Kaart;

// "harten vrouw": a card's name as a screen reader says it.
QString Uitgesproken(const Kaart& kaart);

// Installs the accessible objects of the game's widgets, once.
void InstalleerToegang();

// The playing area: for a screen reader it holds the hand as one list and
// leaves out what a player cannot use (the backs of the others' cards, the
// bid markers that the names already tell, the keyboard pointer).
class Speelveld : public QWidget {
    Q_OBJECT

public:
    explicit Speelveld(QWidget* parent = nullptr);
    // The children a screen reader sees.
    QList<QWidget*> ToegankelijkeKinderen() const;
};

// How one card of the hand stands: may it be played, does the keyboard
// point at it, is a card wanted at all.
struct KaartStaat {
    bool speelbaar = false;
    bool aangewezen = false;
    bool kiezen = false;
};

// The human's hand as one stop of the Tab key and one list for a screen
// reader; it lies under the cards and paints only its focus frame.
class HandLijst : public QWidget {
    Q_OBJECT

public:
    explicit HandLijst(QWidget* parent = nullptr);

    // The cards in hand, in slot order.
    std::function<std::vector<Beeld*>()> kaarten;
    std::function<KaartStaat(const Beeld*)> staat;
    // Points at the first card when the focus comes in on none.
    std::function<void()> wijsEersteAan;

    // A screen reader hears the card the keyboard points at now.
    void MeldAangewezen(Beeld* kaart);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Beeld* Aangewezen() const;
};

} // namespace wippel
