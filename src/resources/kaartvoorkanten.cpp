// SPDX-License-Identifier: GPL-3.0-or-later
#include "kaartvoorkanten.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>

namespace wippel {

// Finds the first complete SVG deck in a list and draws card faces from it, or our own faces when
// there is none. The deck is loaded once: LaadAlvast can start Lees on a worker, and the first
// call of Kaartspel or Teken goes through Laad, which collects that result or reads on the spot.
// Lees also reports which naming style the deck uses, and Teken needs that to find a face.
KaartVoorkanten::KaartVoorkanten(QStringList kaartspellen) : m_kaartspellen(std::move(kaartspellen)) {}

// Defined here because the header only forward-declares QSvgRenderer, which the unique_ptr must
// know to delete it.
KaartVoorkanten::~KaartVoorkanten() = default;

QString KaartVoorkanten::ElementNaam(int waarde, int kleur)
{
    static const char* const kleuren[] = {"", "club", "diamond", "spade", "heart"};
    static const char* const hoog[] = {"jack", "queen", "king"};
    QString naam = QString::fromLatin1(kleuren[kleur]) + QLatin1Char('_');
    // The ace comes first: its value is also above 11, but hoog has names for 11 to 13 only. The
    // ace of suit 4 gives "heart_1".
    if (waarde == 14)
        return naam + QLatin1Char('1');
    if (waarde >= 11)
        return naam + QLatin1String(hoog[waarde - 11]);
    return naam + QString::number(waarde);
}

QString KaartVoorkanten::KdeElementNaam(int waarde, int kleur)
{
    static const char* const kleuren[] = {"", "club", "diamond", "spade", "heart"};
    static const char* const hoog[] = {"jack", "queen", "king"};
    const QString rang = waarde == 14 ? QStringLiteral("1")
                         : waarde >= 11 ? QString::fromLatin1(hoog[waarde - 11])
                                        : QString::number(waarde);
    return rang + QLatin1Char('_') + QLatin1String(kleuren[kleur]);
}

KaartVoorkanten::Geladen KaartVoorkanten::Lees(const QStringList& spellen, QThread* thuis)
{
    for (const QString& pad : spellen) {
        if (!QFileInfo(pad).isFile())
            continue;
        auto svg = std::make_unique<QSvgRenderer>(pad);
        if (!svg->isValid())
            continue;
        // One missing face rejects the whole deck, since Teken has no fallback for a single card.
        const auto compleet = [&svg](QString (*naam)(int, int)) {
            for (int kleur = 1; kleur <= 4; ++kleur)
                for (int waarde = 2; waarde <= 14; ++waarde)
                    if (!svg->elementExists(naam(waarde, kleur)))
                        return false;
            return true;
        };
        const bool gnome = compleet(&ElementNaam);
        if (!gnome && !compleet(&KdeElementNaam))
            continue;
        // Qt lets only the thread an object lives in move it away, so this has to happen here, in
        // the thread that made the renderer.
        svg->moveToThread(thuis);
        return {pad, std::move(svg), !gnome};
    }
    return {};
}

void KaartVoorkanten::LaadAlvast()
{
    if (m_geladen || m_alvast.valid())
        return;
    // currentThread is evaluated in the caller, not in the worker, so the renderer ends up with
    // the thread that asked for it.
    m_alvast = std::async(std::launch::async, &KaartVoorkanten::Lees, m_kaartspellen, QThread::currentThread());
}

void KaartVoorkanten::Laad()
{
    // Set even when no deck turns up, so the search is not repeated for every face.
    m_geladen = true;
    // get waits for a worker that is still reading, and leaves m_alvast invalid.
    Geladen spel = m_alvast.valid() ? m_alvast.get() : Lees(m_kaartspellen, QThread::currentThread());
    m_kaartspel = spel.pad;
    m_svg = std::move(spel.svg);
    m_kde = spel.kde;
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
    const QString id = m_kde ? KdeElementNaam(waarde, kleur) : ElementNaam(waarde, kleur);
    const QRectF vorm = m_svg->boundsOnElement(id);
    QRectF vlak = doel;
    // An element without a size would mean dividing by zero; it is drawn over the whole target
    // instead.
    if (vorm.width() > 0 && vorm.height() > 0) {
        // The smaller scale keeps the face inside: 100 × 150 in 71 × 96 gives min(0.71, 0.64), so
        // 64 × 96 with 3.5 free on either side.
        const qreal schaal = std::min(doel.width() / vorm.width(), doel.height() / vorm.height());
        vlak.setSize(vorm.size() * schaal);
        vlak.moveCenter(doel.center());
    }
    m_svg->render(&p, id, vlak);
}

} // namespace wippel
