// SPDX-License-Identifier: GPL-3.0-or-later
// The 52 card faces: taken from an installed SVG card deck (gnome-cards-data's
// or KDE's) when there is one, otherwise drawn by our own code, so the game
// never lacks a face.
#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

#include <future>
#include <memory>

class QPainter;
class QSvgRenderer;
class QThread;

namespace wippel {

class KaartVoorkanten {
public:
    explicit KaartVoorkanten(QStringList kaartspellen);
    ~KaartVoorkanten();

    // Starts reading the deck on a worker thread, so that it is ready by
    // the time a face is drawn; that first face waits for it. Without this
    // the deck is read at the first need.
    void LaadAlvast();

    // The deck in use, loaded on first need; empty when there is none.
    QString Kaartspel();

    // Card (Waarde 2..14, Kleur 1..4) into `doel`, keeping the deck's
    // proportions and centring the face.
    void Teken(QPainter& p, int waarde, int kleur, const QRectF& doel);

    // The id of a face in the decks of gnome-cards-data, e.g. "heart_queen".
    static QString ElementNaam(int waarde, int kleur);
    // The same in KDE's decks, e.g. "queen_heart".
    static QString KdeElementNaam(int waarde, int kleur);

private:
    struct Geladen {
        QString pad;
        std::unique_ptr<QSvgRenderer> svg;
        bool kde = false;
    };
    // The first deck of `spellen` with all 52 faces, its renderer living in
    // `thuis` (the thread that draws).
    static Geladen Lees(const QStringList& spellen, QThread* thuis);
    void Laad();

    QStringList m_kaartspellen;
    bool m_geladen = false;
    std::future<Geladen> m_alvast;
    QString m_kaartspel;
    std::unique_ptr<QSvgRenderer> m_svg;
    bool m_kde = false;
};

// Our own face: a white card with rank and suit signs, in a 71 × 96 box.
void TekenEigenVoorkant(QPainter& p, int waarde, int kleur);

} // namespace wippel
