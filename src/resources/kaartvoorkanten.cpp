// SPDX-License-Identifier: GPL-3.0-or-later
#include "kaartvoorkanten.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>

namespace wippel {

// Hands out card faces from the first SVG deck that contains them all, with a hand-drawn face when
// no deck qualifies. Kaartspel and Teken both go through Laad on first need, which collects the
// result of the worker started by LaadAlvast or else runs Lees in the calling thread. Once
// m_geladen is set the search is over for this object, even if it found nothing.
KaartVoorkanten::KaartVoorkanten(QStringList kaartspellen) : m_kaartspellen(std::move(kaartspellen)) {}

KaartVoorkanten::~KaartVoorkanten() = default;

QString KaartVoorkanten::ElementNaam(int waarde, int kleur)
{
    // The empty entry at index 0 lets `kleur` 1..4 index directly; other values would read outside
    // the table. Waarde 12 with kleur 4 gives "heart_queen", and waarde 14 gives "heart_1".
    static const char* const kleuren[] = {"", "club", "diamond", "spade", "heart"};
    static const char* const hoog[] = {"jack", "queen", "king"};
    QString naam = QString::fromLatin1(kleuren[kleur]) + QLatin1Char('_');
    if (waarde == 14)
        return naam + QLatin1Char('1');
    if (waarde >= 11)
        return naam + QLatin1String(hoog[waarde - 11]);
    return naam + QString::number(waarde);
}

KaartVoorkanten::Geladen KaartVoorkanten::Lees(const QStringList& spellen, QThread* thuis)
{
    for (const QString& pad : spellen) {
        if (!QFileInfo(pad).isFile())
            continue;
        auto svg = std::make_unique<QSvgRenderer>(pad);
        if (!svg->isValid())
            continue;
        bool compleet = true;
        for (int kleur = 1; kleur <= 4 && compleet; ++kleur)
            for (int waarde = 2; waarde <= 14 && compleet; ++waarde)
                compleet = svg->elementExists(ElementNaam(waarde, kleur));
        if (!compleet)
            continue;
        // A QObject can only be pushed to another thread from the one it lives in, so the worker
        // does this before handing the renderer over.
        svg->moveToThread(thuis);
        return {pad, std::move(svg)};
    }
    return {};
}

void KaartVoorkanten::LaadAlvast()
{
    if (m_geladen || m_alvast.valid())
        return;
    m_alvast = std::async(std::launch::async, &KaartVoorkanten::Lees, m_kaartspellen, QThread::currentThread());
}

void KaartVoorkanten::Laad()
{
    m_geladen = true;
    // get() waits for the worker and leaves the future invalid, so its result is taken just once.
    Geladen spel = m_alvast.valid() ? m_alvast.get() : Lees(m_kaartspellen, QThread::currentThread());
    m_kaartspel = spel.pad;
    m_svg = std::move(spel.svg);
}

QString KaartVoorkanten::Kaartspel()
{
    if (!m_geladen)
        Laad();
    return m_kaartspel;
}

void KaartVoorkanten::Teken(QPainter& p, int waarde, int kleur, const QRectF& doel)
{
    if (!m_geladen)
        Laad();
    if (!m_svg) {
        p.save();
        p.translate(doel.topLeft());
        p.scale(doel.width() / 71.0, doel.height() / 96.0);
        TekenEigenVoorkant(p, waarde, kleur);
        p.restore();
        return;
    }
    const QString id = ElementNaam(waarde, kleur);
    const QRectF vorm = m_svg->boundsOnElement(id);
    QRectF vlak = doel;
    if (vorm.width() > 0 && vorm.height() > 0) {
        // The smaller of the two ratios makes the face fit both ways.
        const qreal schaal = std::min(doel.width() / vorm.width(), doel.height() / vorm.height());
        vlak.setSize(vorm.size() * schaal);
        vlak.moveCenter(doel.center());
    }
    m_svg->render(&p, id, vlak);
}

} // namespace wippel
