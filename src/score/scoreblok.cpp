// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoreblok.h"

#include "core/hiscore.h"
#include "storage/hiscore_bestand.h"
#include "look/lettertypen.h"
#include "look/meldingen.h"
#include "scoretabel.h"
#include "scoreuitleg.h"

#include "core/spelstaat.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace wippel {

namespace {

// Shows either the score sheet or the highscore list. ToonScore and ToonHiScore turn the game or
// the list into a stored drawing of lines and texts, and painting only replays it, so changed data
// shows after one of them or Update has run. The mode of that drawing also decides which menu,
// table and tooltips apply. Drawing and hit testing use the coordinates of the normal size: the
// painter enlarges them, and OpTekening takes mouse points back.
const QString TitelNaarHighscore = QStringLiteral("Toon &highscore");
const QString TitelNaarScoreblok = QStringLiteral("Toon score&blok");

} // namespace

ScoreBlok::ScoreBlok(const SpelStaat& staat, const HiScoreLijst& lijst, QWidget* parent)
    : QWidget(parent), m_staat(staat), m_lijst(lijst)
{
    // The font stays at its normal size at each scale, because Teken enlarges the painter instead.
    setFont(SchreefloosLetter(8.25));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Builds the menus with just the two view actions, so PassendMenu has one to return before
    // ZetMenuActies is called.
    BouwMenus();
}

QSize ScoreBlok::sizeHint() const
{
    return {static_cast<int>(std::lround(Breedte * m_schaal)), 400};
}

void ScoreBlok::ZetSchaal(double schaal)
{
    if (schaal == m_schaal)
        return;
    m_schaal = schaal;
    // A new scale changes TekenHoogte, so the score sheet must be laid out again. A highscore list
    // keeps its drawing and only needs the repaint that follows.
    Update();
    update();
}

int ScoreBlok::TekenHoogte() const
{
    // A widget 600 pixels high at scale 1.5 is drawn for a height of 400.
    return static_cast<int>(std::lround(height() / m_schaal));
}

QPoint ScoreBlok::OpTekening(QPoint punt) const
{
    return QPointF(punt.x() / m_schaal, punt.y() / m_schaal).toPoint();
}

TekstBreedte ScoreBlok::Breedtemeter() const
{
    // The font metrics are copied into the function, so it does not refer back to this widget.
    return [maat = QFontMetrics(font())](const QString& tekst) { return maat.horizontalAdvance(tekst); };
}

void ScoreBlok::ToonScore()
{
    // The drawing is replaced before the signal and the message to the screen reader go out, so
    // that whoever responds finds the new mode.
    m_tekening = TekenScoreblok(m_staat, m_toonVoorspelling, TekenHoogte(), Breedtemeter());
    setToolTip(QStringLiteral("Scoreblok"));
    emit ScoreblokMenuTitel(TitelNaarHighscore);
    MeldNieuweTabel();
    update();
}

void ScoreBlok::Update()
{
    if (Modus() == ModusScoreblok)
        ToonScore();
}

void ScoreBlok::ToonHiScore()
{
    // The list is drawn without regard to the height, which is why a resize need not build it
    // again.
    m_tekening = TekenHiScore(m_lijst, Breedtemeter());
    setToolTip(QStringLiteral("Highscore"));
    emit ScoreblokMenuTitel(TitelNaarScoreblok);
    MeldNieuweTabel();
    update();
}

ScoreTabel ScoreBlok::Tabel() const
{
    // Built from the game or the list at each call; only the choice between them comes from the
    // stored drawing.
    return Modus() == ModusHighscore ? HiScoreTabel(m_lijst) : ScoreblokTabel(m_staat, m_toonVoorspelling);
}

void ScoreBlok::MeldNieuweTabel()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleTableModelChangeEvent nieuw(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&nieuw);
}

void ScoreBlok::ScoreblokMenuKlik()
{
    // The caption names the other view; before any drawing it reads
    // "Toon &highscore".
    if (Modus() == ModusHighscore)
        ToonScore();
    else
        ToonHiScore();
}

void ScoreBlok::ZetMenuActies(const ScoreMenuActies& acties)
{
    m_acties = acties;
    BouwMenus();
}

void ScoreBlok::BouwMenus()
{
    // The menus and the two view actions are made once. Later calls only refill the menus, so the
    // signals are not connected a second time.
    if (!m_menuScoreblok) {
        m_menuScoreblok = new QMenu(QStringLiteral("Scoreblok"), this);
        m_menuHighscore = new QMenu(QStringLiteral("Highscore"), this);
        m_naarHighscore = new QAction(TitelNaarHighscore, this);
        // Shown in the menu as in the main menu; the main menu's item
        // handles the key itself.
        m_naarHighscore->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
        m_naarHighscore->setShortcutContext(Qt::WidgetShortcut);
        m_naarScoreblok = new QAction(QStringLiteral("Toon &scoreblok"), this);
        connect(m_naarHighscore, &QAction::triggered, this, &ScoreBlok::ToonHiScore);
        connect(m_naarScoreblok, &QAction::triggered, this, &ScoreBlok::ToonScore);
    }

    // Separators that end up next to each other or at an end fold away.
    m_menuScoreblok->clear();
    m_menuScoreblok->addAction(m_naarHighscore);
    m_menuScoreblok->addSeparator();
    if (m_acties.tussenstand)
        m_menuScoreblok->addAction(m_acties.tussenstand);
    m_menuScoreblok->addSeparator();
    if (m_acties.kunnenHalen)
        m_menuScoreblok->addAction(m_acties.kunnenHalen);
    m_menuScoreblok->addSeparator();
    if (m_acties.watIsDitScoreblok)
        m_menuScoreblok->addAction(m_acties.watIsDitScoreblok);

    // clear() deletes only actions the menu itself owns, here the separators. The view actions
    // have this widget as their parent and survive to be added again.
    m_menuHighscore->clear();
    m_menuHighscore->addAction(m_naarScoreblok);
    m_menuHighscore->addSeparator();
    if (m_acties.afdrukken)
        m_menuHighscore->addAction(m_acties.afdrukken);
    if (m_acties.opslaanPdf)
        m_menuHighscore->addAction(m_acties.opslaanPdf);
    if (m_acties.wissen)
        m_menuHighscore->addAction(m_acties.wissen);
    m_menuHighscore->addSeparator();
    if (m_acties.computersInHighscore)
        m_menuHighscore->addAction(m_acties.computersInHighscore);
    m_menuHighscore->addSeparator();
    if (m_acties.watIsDitHighscore)
        m_menuHighscore->addAction(m_acties.watIsDitHighscore);
}

bool ScoreBlok::event(QEvent* event)
{
    // Over a name cut short, its whole name; over a cell, that round.
    if (event->type() == QEvent::ToolTip) {
        auto* hulp = static_cast<QHelpEvent*>(event);
        // VolledigeNaamOp converts the point itself and gets it as it came; CelOnder below needs
        // the converted one.
        const QString naam = VolledigeNaamOp(hulp->pos());
        const QPoint plek = OpTekening(hulp->pos());
        if (!naam.isEmpty()) {
            QToolTip::showText(hulp->globalPos(), naam, this);
            return true;
        }
        // Only the score sheet has cells with rounds, so over the highscore list there is no cell
        // to explain.
        const auto cel = Modus() == ModusScoreblok ? CelOnder(plek, TekenHoogte()) : std::nullopt;
        const QString uitleg = cel ? CelUitleg(m_staat, m_toonVoorspelling, *cel) : QString();
        if (!uitleg.isEmpty()) {
            QToolTip::showText(hulp->globalPos(), uitleg, this);
            return true;
        }
    }
    // With no name or explanation to show, the base class puts up the tooltip set for the current
    // view.
    return QWidget::event(event);
}

QString ScoreBlok::VolledigeNaamOp(QPoint punt) const
{
    const QFontMetrics maat(font());
    const QPoint plek = OpTekening(punt);
    // The area that counts is that of the text as drawn, in the sheet's normal coordinates; texts
    // without a whole version are passed over.
    for (const ScoreTekst& t : m_tekening.teksten)
        if (!t.volledig.isEmpty() && QRect(t.plek, QSize(maat.horizontalAdvance(t.tekst), maat.height())).contains(plek))
            return t.volledig;
    return {};
}

QMenu* ScoreBlok::PassendMenu() const
{
    return Modus() == ModusHighscore ? m_menuHighscore : m_menuScoreblok;
}

void ScoreBlok::ToonPupupMenu()
{
    // popup() returns at once, before a choice is made, so the round has to stay in m_menuRonde
    // for the chosen action to read.
    PassendMenu()->popup(QCursor::pos());
}

void ScoreBlok::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Teken(p);
}

void ScoreBlok::Teken(QPainter& p) const
{
    // The caller may go on drawing with the same painter, as frmVerloop does with its chart, so
    // scale, font and pen are put back at the end.
    p.save();
    // Filled before scaling, since rect() is already in the widget's full size.
    p.fillRect(rect(), QColor(TafelGroen));
    p.scale(m_schaal, m_schaal);
    if (m_schaal != 1)
        p.setRenderHint(QPainter::TextAntialiasing);

    for (const ScoreLijn& lijn : m_tekening.lijnen)
        p.fillRect(lijn.rechthoek, QColor(lijn.kleur));

    const QFont gewoon = font();
    for (const ScoreTekst& tekst : m_tekening.teksten) {
        QFont f = gewoon;
        f.setBold(tekst.vet);
        f.setStrikeOut(tekst.doorgestreept);
        p.setFont(f);
        // drawText wants the baseline while plek holds the top of the text, so the ascent of this
        // text's own font is added.
        const int basis = tekst.plek.y() + QFontMetrics(f).ascent();
        // A black copy one unit to the right and down goes first as a shadow, and the coloured
        // text is drawn over it.
        p.setPen(QColor(Zwart));
        p.drawText(tekst.plek.x() + 1, basis + 1, tekst.tekst);
        p.setPen(QColor(tekst.kleur));
        p.drawText(tekst.plek.x(), basis, tekst.tekst);
    }

    // The frame belongs to the box, not to the drawing: it stays on top.
    for (const ScoreLijn& lijn : ScoreKader(static_cast<int>(std::lround(width() / m_schaal)), TekenHoogte()))
        p.fillRect(lijn.rechthoek, QColor(lijn.kleur));
    p.restore();
}

void ScoreBlok::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The score sheet is laid out for a height and must be made again; a highscore list on screen
    // stays.
    Update();
}

void ScoreBlok::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing the button outside the widget opens nothing.
    if (event->button() == Qt::RightButton && rect().contains(event->position().toPoint())) {
        // The round must be known before the menu opens, because it decides whether kunnenHalen is
        // enabled.
        KiesMenuRonde(event->position().toPoint());
        ToonPupupMenu();
    }
    QWidget::mouseReleaseEvent(event);
}

void ScoreBlok::contextMenuEvent(QContextMenuEvent* event)
{
    // The mouse opens the menu on release; only the keyboard comes here.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        // The keyboard points at no cell, so the round becomes 0 and kunnenHalen is disabled.
        KiesMenuRonde(std::nullopt);
        ToonPupupMenu();
    }
}

void ScoreBlok::KiesMenuRonde(std::optional<QPoint> plek)
{
    const auto cel = plek && Modus() == ModusScoreblok ? CelOnder(OpTekening(*plek), TekenHoogte()) : std::nullopt;
    // Only scored rounds count: with five of them, row 5 gives 5 and row 6 gives 0.
    m_menuRonde = cel && cel->rij <= m_staat.GescoordeRondes ? cel->rij : 0;
    if (m_acties.kunnenHalen)
        m_acties.kunnenHalen->setEnabled(m_menuRonde > 0);
}

bool MenuHighscoreWissen(QWidget* ouder, HiScoreLijst& lijst, const std::string& pad, ScoreBlok& blok,
                         const Datum& vandaag)
{
    // "Nee" is the default button, so a stray Enter does not clear the list.
    if (!VraagJaNee(ouder, QStringLiteral("Highscore wissen"),
                    QStringLiteral("Weet je zeker dat je de highscore wilt wissen?"), QMessageBox::Question,
                    Standaardknop::Nee))
        return false;
    const bool gewist = HighscoreWissen(lijst, pad, vandaag);
    // Done before the warning, and also when the deletion failed, so the box already shows the
    // list as it now stands behind the message.
    blok.ToonHiScore();
    if (!gewist)
        Waarschuw(ouder, QStringLiteral("Highscore wissen"),
                  QStringLiteral("Het bestand %1 kon niet worden verwijderd.").arg(QString::fromStdString(pad)));
    return gewist;
}

} // namespace wippel
