// SPDX-License-Identifier: GPL-3.0-or-later
// Small widgets of the table: an image that stretches its picture and
// draws it sharp at the screen's pixel ratio, a text with a black shadow,
// and the word TROEF beside the trump card.
#pragma once

#include "score/scoretekening.h"

#include <QAccessible>
#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace wippel {

struct Kaart;

class Beeld : public QWidget {
    Q_OBJECT

public:
    // Draws a picture for a size and pixel ratio.
    using Bron = std::function<QPixmap(QSize, qreal)>;

    explicit Beeld(QWidget* parent = nullptr);

    void ZetPlaatje(int nummer);          // a picture by number; 0 = empty
    void ZetKaart(const Kaart& kaart);    // the face of a card
    void ZetBron(Bron bron);              // e.g. the chosen card back
    void Leeg();
    int Plaatje() const { return nummer_; }
    // A short coloured outline round the picture: a refused card; none by
    // default.
    void ZetRand(const QColor& kleur);
    QColor Rand() const { return rand_; }
    // Waits unseen for the card that flies to it in the deal.
    void ZetWachtend(bool wachtend);
    bool Wachtend() const { return wachtend_; }

    // What a screen reader takes it for; none leaves it out of the table.
    void ZetRol(QAccessible::Role rol) { rol_ = rol; }
    QAccessible::Role Rol() const { return rol_; }
    // The list it is an item of, if any.
    void ZetLijst(QWidget* lijst) { lijst_ = lijst; }
    QWidget* Lijst() const { return lijst_; }

signals:
    void ingedrukt(Qt::MouseButton knop);
    void losgelaten(Qt::MouseButton knop);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int nummer_ = 0;
    Bron bron_;
    QAccessible::Role rol_ = QAccessible::NoRole;
    QWidget* lijst_ = nullptr;
    bool wachtend_ = false;
    QColor rand_;
};

// A label's text drawn over its black shadow one pixel right and down.
class SchaduwTekst : public QWidget {
    Q_OBJECT

public:
    explicit SchaduwTekst(QWidget* parent = nullptr);
    void ZetTekst(const QString& tekst);
    QString Tekst() const { return tekst_; }
    // The text as drawn: cut short with "…" when it is wider than the label.
    QString Getoond() const;
    void ZetKleur(const QColor& kleur);
    QColor Kleur() const { return kleur_; }
    void ZetUitlijning(Qt::Alignment uitlijning);
    Qt::Alignment Uitlijning() const { return uitlijning_; }
    // Whoever is to bid or play (the table rings his name, BeurtRing), and
    // a line under the name of who led the trick.
    void ZetBeurt(bool aanDeBeurt, bool opkomer);
    bool AanDeBeurt() const { return aanDeBeurt_; }
    bool Opkomer() const { return opkomer_; }
    // Where the text as drawn stands in the label.
    QRect TekstVak() const;

signals:
    void ingedrukt(Qt::MouseButton knop);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent* event) override;

private:
    void ZetTooltip();

    QString tekst_;
    QColor kleur_;
    Qt::Alignment uitlijning_ = Qt::AlignLeft;
    bool aanDeBeurt_ = false;
    bool opkomer_ = false;
};

// The mark of whose turn it is: a white outline round his name, over the
// cards so they never cut it, letting clicks through to what is under it.
class BeurtRing : public QWidget {
    Q_OBJECT

public:
    explicit BeurtRing(QWidget* parent = nullptr);
    // Round `tekst`, in the parent's pixels.
    void Omring(const QRect& tekst);
    int Dikte() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int tekstHoogte_ = 13;
};

// The word TROEF from top to bottom, bright green on a black shadow.
class TroefTekst : public QWidget {
    Q_OBJECT

public:
    explicit TroefTekst(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace wippel
