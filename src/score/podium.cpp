// SPDX-License-Identifier: GPL-3.0-or-later
#include "podium.h"

#include "look/lettertypen.h"
#include "scoretekening.h"

#include "controls/kaderlijn.h"
#include "controls/twips.h"
#include "core/spelstaat.h"
#include "resources/plaatjes.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace wippel {

namespace {

// Shows the final ranking in four rows with a picture, a line and three buttons. The measures are
// twips of the podium at scale 1; Plek enlarges them, moves them into the centred block and
// converts them to pixels. A resize and a new scale both end in Schik, which places everything and
// then cuts the names to their new width. ToonRanglijst reads the players from the shared game
// state and keeps the whole names apart, so that each new layout can start from them.
constexpr int Rand = 480;
constexpr std::array<int, 4> RijBoven = {1680, 2280, 2880, 3480};
constexpr int RijHoogte = 375;
constexpr int ScoreBreedte = 615;
constexpr int NaamLinks = 960;
constexpr int NaamBreedte = 4695;
constexpr int KnopBreedte = 1455;
constexpr int KnopHoogte = 375;
constexpr int PlaatjeGrootte = 1440;
constexpr int LijnY = 1080;
constexpr QRgb LijnKleur = qRgb(0xE0, 0xE0, 0xE0);

// The width of the playing area in the start window, where the podium has
// its normal size.
constexpr int NormaleBreedte = 648 * 15 - 2655 - 120;

// Rounds to the nearest whole twip: 375 at scale 1.5 is 562.5 and gives 563.
int Groei(int twips, double schaal)
{
    return static_cast<int>(std::lround(twips * schaal));
}

QLabel* MaakLabel(QWidget* ouder, const QString& tekst, const QFont& font, QRgb kleur, Qt::Alignment uitlijning)
{
    auto* label = new QLabel(tekst, ouder);
    label->setFont(font);
    QPalette palet = label->palette();
    palet.setColor(QPalette::WindowText, QColor(kleur));
    label->setPalette(palet);
    label->setAlignment(uitlijning | Qt::AlignTop);
    return label;
}

// A name too wide for its label is cut short, and shows whole under the mouse.
void ZetIngekort(QLabel* label, const QString& tekst)
{
    // The cut depends on the label's present font and width, so both must be set before this runs.
    const QString getoond = label->fontMetrics().elidedText(tekst, Qt::ElideRight, label->width());
    label->setText(getoond);
    label->setToolTip(getoond == tekst ? QString() : tekst);
}

// The hostess's face, stretched to its box and sharp at any pixel ratio.
class GewonnenPlaatje : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(rect(), Plaatjes::Gedeeld().Plaatje(EersteGezicht, size(), devicePixelRatioF()));
    }
};

} // namespace

Podium::Podium(const SpelStaat& staat, QWidget* parent)
    : QWidget(parent), m_staat(staat)
{
    // Qt does not clear the background of such a widget, so paintEvent has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Only the end of a game shows it, not the window showing its children.
    hide();

    m_titel = MaakLabel(this, QStringLiteral("Het podium"), QFont(), Wit, Qt::AlignLeft);
    for (int i = 0; i < 4; ++i) {
        const QRgb kleur = i == 0 ? Wit : FelGroen;
        m_plaatsen[i] = MaakLabel(this, QStringLiteral("%1.").arg(i + 1), QFont(), kleur, Qt::AlignRight);
        m_namen[i] = MaakLabel(this, QString(), QFont(), kleur, Qt::AlignLeft);
        m_scores[i] = MaakLabel(this, QString(), QFont(), kleur, Qt::AlignRight);
    }

    m_gewonnen = new GewonnenPlaatje(this);
    m_gewonnen->hide();

    m_nieuwSpel = new QPushButton(QStringLiteral("&Nieuw Spel"), this);
    m_afsluiten = new QPushButton(QStringLiteral("&Afsluiten"), this);
    m_verloop = new QPushButton(QStringLiteral("&Verloop..."), this);
    m_verloop->setToolTip(QStringLiteral("Verloop van het spel"));
    for (QPushButton* knop : {m_nieuwSpel, m_afsluiten, m_verloop}) {
        // Enter presses the button that has the focus, also outside a dialog.
        knop->setAutoDefault(true);
    }
    m_nieuwSpel->setDefault(true);
    connect(m_nieuwSpel, &QPushButton::clicked, this, &Podium::NieuwSpel);
    connect(m_afsluiten, &QPushButton::clicked, this, &Podium::Afsluiten);
    connect(m_verloop, &QPushButton::clicked, this, &Podium::Verloop);
    m_toetsWacht = new ToetsWacht(this);
    // Keys go to whichever widget has the focus, so the buttons are watched as well as the podium
    // itself.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_nieuwSpel),
                       static_cast<QWidget*>(m_afsluiten), static_cast<QWidget*>(m_verloop)})
        m_toetsWacht->Bewaak(w);

    // The labels were made with a default font; the real ones must be in place before Schik, which
    // measures the names with them.
    ZetLetters();
    Schik();
}

void Podium::ZetSchaal(double schaal)
{
    if (schaal == m_schaal)
        return;
    m_schaal = schaal;
    ZetLetters();
    Schik();
}

void Podium::ZetLetters()
{
    const QFont plaatsLetter = SchreefLetter(15.75 * m_schaal, true);
    m_titel->setFont(SchreefLetter(15.75 * m_schaal));
    for (int i = 0; i < 4; ++i) {
        m_plaatsen[i]->setFont(plaatsLetter);
        m_namen[i]->setFont(SchreefLetter(18 * m_schaal, true));
        m_scores[i]->setFont(plaatsLetter);
    }
    for (QPushButton* knop : {m_nieuwSpel, m_afsluiten, m_verloop})
        knop->setFont(SchreefloosLetter(8.25 * m_schaal));
}

int Podium::BlokBreedte() const
{
    // Grown, the podium is as wide as the grown start window's: the names
    // stay beside their scores and the buttons below them.
    const int w = PixelsNaarTwips(width());
    // NormaleBreedte works out at 6945 twips, so at scale 1.5 the block is at most 10418 wide. At
    // scale 1 or below it takes the full width.
    return m_schaal > 1 ? std::min(w, Groei(NormaleBreedte, m_schaal)) : w;
}

int Podium::BlokLinks() const
{
    // Half of the width left over; zero when the block fills the widget.
    return (PixelsNaarTwips(width()) - BlokBreedte()) / 2;
}

QRect Podium::Plek(int links, int boven, int breedte, int hoogte) const
{
    const int x = BlokLinks();
    // BlokLinks is already in twips of the real widget, so it is added after the scaling and not
    // scaled again. Only the horizontal position is shifted: the block starts at the top.
    return {TwipsNaarPixels(x + Groei(links, m_schaal)), TwipsNaarPixels(Groei(boven, m_schaal)),
            TwipsNaarPixels(Groei(breedte, m_schaal)), TwipsNaarPixels(Groei(hoogte, m_schaal))};
}

void Podium::Schik()
{
    // In twips of the normal podium: the block's size shrunk by the scale.
    const int w = static_cast<int>(std::lround(BlokBreedte() / m_schaal));
    // Plek multiplies by the scale again, so sizes taken from the widget are divided by it first.
    // A block of 10418 twips at scale 1.5 counts as 6945 here.
    const int h = static_cast<int>(std::lround(PixelsNaarTwips(height()) / m_schaal));
    m_titel->setGeometry(Plek(Rand, 600, 1695, 375));
    m_gewonnen->setGeometry(Plek(Rand, h - PlaatjeGrootte - 120, PlaatjeGrootte, PlaatjeGrootte));
    const int knopLinks = w - KnopBreedte - Rand;
    const int afsluitenBoven = h - KnopHoogte - 120;
    // The buttons are stacked from the bottom, each 375 high with 120 below it, so their tops lie
    // at h - 495, h - 990 and h - 1485.
    m_afsluiten->setGeometry(Plek(knopLinks, afsluitenBoven, KnopBreedte, KnopHoogte));
    m_nieuwSpel->setGeometry(Plek(knopLinks, afsluitenBoven - KnopHoogte - 120, KnopBreedte, KnopHoogte));
    m_verloop->setGeometry(Plek(knopLinks, afsluitenBoven - 2 * (KnopHoogte + 120), KnopBreedte, KnopHoogte));
    // The names run up to the scores, not under them.
    const int naamBreedte = std::clamp(w - ScoreBreedte - Rand - 120 - NaamLinks, 0, NaamBreedte);
    for (int i = 0; i < 4; ++i) {
        m_plaatsen[i]->setGeometry(Plek(360, RijBoven[i], 375, RijHoogte));
        m_scores[i]->setGeometry(Plek(w - ScoreBreedte - Rand, RijBoven[i], ScoreBreedte, RijHoogte));
        // With a width of 6945 there is room for 4770 twips, which the clamp limits to 4695. A
        // narrow podium leaves less, down to zero but not below it.
        m_namen[i]->setGeometry(Plek(NaamLinks, RijBoven[i], naamBreedte, RijHoogte));
    }
    // The labels have new widths, so the names are cut again from the whole ones; a wider podium
    // brings letters back.
    ToonNamen();
    update();
}

void Podium::ToonNamen()
{
    for (int i = 0; i < 4; ++i)
        ZetIngekort(m_namen[i], m_volledigeNamen[i]);
}

void Podium::ToonRanglijst()
{
    // A shared first place counts too. Nothing here hides the picture after a loss, so
    // VerbergGewonnen must have been called since the last win.
    if (m_staat.Spelers[1].Rang == 1)
        m_gewonnen->show();
    emit StatusTekst(QStringLiteral("Het spel is afgelopen."));

    std::array<bool, 4> bezet{};
    std::array<QString, 4>& namen = m_volledigeNamen;
    // The text of the previous game must go first, because places skipped by a tie are not written
    // below.
    for (int i = 0; i < 4; ++i) {
        namen[i].clear();
        m_scores[i]->clear();
    }
    // Tied players share a place; the places after them stay empty.
    for (int p = 1; p <= AantalSpelers; ++p) {
        const Speler& speler = m_staat.Spelers[p];
        const int k = speler.Rang - 1;
        // A rank outside 1 to 4, such as 0, has no row and is left out.
        if (k < 0 || k > 3)
            continue;
        const QString naam = QString::fromStdString(speler.Naam);
        if (!bezet[k]) {
            // A separate flag marks the place as taken, so this does not depend on the name having
            // any text. With ranks 1, 2, 2 and 4 the second row holds both names and the score of
            // the first of them, and the third row stays empty.
            bezet[k] = true;
            namen[k] = naam;
            m_scores[k]->setText(QString::number(speler.Totaal));
        } else {
            namen[k] += QStringLiteral(", ") + naam;
        }
    }
    ToonNamen();
    // A screen reader reads each place whole, however short the name is drawn.
    for (int k = 0; k < 4; ++k) {
        const bool leeg = namen[k].isEmpty();
        // Names and score go in through one call, so a "%3" inside a name is not taken for the
        // place of the score. An empty place clears what the previous game left.
        m_namen[k]->setAccessibleName(leeg ? QString()
                                           : QStringLiteral("%1e plaats: %2, %3 punten")
                                                 .arg(k + 1)
                                                 .arg(namen[k], m_scores[k]->text()));
        m_scores[k]->setAccessibleName(leeg ? QString() : m_scores[k]->text() + QStringLiteral(" punten"));
    }

    show();
    raise();
    m_nieuwSpel->setFocus();
    // Started last, so that the wait runs from the moment the podium is shown.
    m_toetsWacht->Start();
}

void Podium::VerbergGewonnen()
{
    m_gewonnen->hide();
}

QString Podium::RanglijstNaam(int plaats) const
{
    // at() throws std::out_of_range for a place outside 0 to 3.
    return m_namen.at(plaats)->text();
}

QString Podium::RanglijstScore(int plaats) const
{
    return m_scores.at(plaats)->text();
}

bool Podium::GewonnenZichtbaar() const
{
    // Asks whether the picture would show if the podium did, so the answer does not depend on the
    // podium itself being visible.
    return m_gewonnen->isVisibleTo(this);
}

void Podium::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(TafelGroen));
    // Only the margin is scaled here, as BlokLinks and BlokBreedte already give grown sizes.
    const int links = BlokLinks() + Groei(Rand, m_schaal);
    const int rechts = BlokLinks() + BlokBreedte() - Groei(Rand, m_schaal);
    const int y = TwipsNaarPixels(Groei(LijnY, m_schaal));
    // The thickness follows the scale in whole pixels, with a minimum of one: scale 1.5 gives two
    // lines below each other.
    const int dik = std::max(1, static_cast<int>(std::lround(m_schaal)));
    for (int i = 0; i < dik; ++i)
        KaderLijn(p, TwipsNaarPixels(links), y + i, TwipsNaarPixels(rechts), y + i, QColor(LijnKleur));
}

void Podium::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Schik();
}

void Podium::keyPressEvent(QKeyEvent* event)
{
    // click() sends the button's own signal, so these keys take the same path as the mouse.
    switch (event->key()) {
    case Qt::Key_Escape:
        m_afsluiten->click();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_nieuwSpel->click();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace wippel
