// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmverloop.h"

#include "bladopslag.h"
#include "scoreblok.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace wippel {

namespace {

// Puts a game's score sheet beside the chart of its running totals and can draw the same pair on
// another painter for print or file. The constructor copies the given game into the dialog's own
// state for the sheet and into the chart's data. The three output buttons pass on Ontwerp's page
// size together with a callback to TekenBlad, so they share one way of drawing.
const QString Titel = QStringLiteral("Verloop van het spel");
// The sheet keeps the height the table usually gives it.
constexpr int BladHoogte = 420;
constexpr int Tussenruimte = 12;

} // namespace

QString SpelMoment(const GespeeldSpel& spel)
{
    return SpelMoment(spel.datum);
}

QString SpelMoment(const std::string& datum)
{
    // Stored as "yyyy-mm-dd hh:mm:ss".
    const QString d = QString::fromStdString(datum);
    // Sixteen characters reach just past the minutes; a shorter text, an empty one included, comes
    // back unchanged.
    if (d.size() < 16)
        return d;
    return QStringLiteral("%1-%2-%3 %4").arg(d.mid(8, 2), d.mid(5, 2), d.left(4), d.mid(11, 5));
}

frmVerloop::frmVerloop(const GespeeldSpel& spel, QWidget* ouder) : QDialog(ouder)
{
    setWindowTitle(Titel);
    // The sheet keeps references to staat_ and geenLijst_, which is why both are members and not
    // locals of this constructor.
    ZetInStaat(spel, staat_);

    blad_ = new ScoreBlok(staat_, geenLijst_, this);
    blad_->setFixedSize(ScoreBlok::Breedte, BladHoogte);
    // Its menus are the table's; here the sheet is only looked at.
    blad_->installEventFilter(this);
    blad_->setContextMenuPolicy(Qt::NoContextMenu);

    grafiek_ = new VerloopGrafiek(this);
    VerloopGegevens gegevens = VerloopVan(spel);
    if (!spel.datum.empty())
        gegevens.titel = QStringLiteral("%1 (%2)").arg(Titel, SpelMoment(spel));
    grafiek_->ZetGegevens(std::move(gegevens));

    cmdAfdrukken = new QPushButton(QStringLiteral("&Afdrukken..."), this);
    cmdPdf = new QPushButton(QStringLiteral("Opslaan als &PDF..."), this);
    cmdPng = new QPushButton(QStringLiteral("Opslaan als P&NG..."), this);
    cmdSluiten = new QPushButton(QStringLiteral("&Sluiten"), this);
    cmdSluiten->setDefault(true);

    auto* bovenaan = new QHBoxLayout;
    bovenaan->addWidget(blad_, 0, Qt::AlignTop);
    bovenaan->addSpacing(Tussenruimte);
    bovenaan->addWidget(grafiek_, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(cmdAfdrukken);
    knoppen->addWidget(cmdPdf);
    knoppen->addWidget(cmdPng);
    knoppen->addStretch(1);
    knoppen->addWidget(cmdSluiten);
    auto* geheel = new QVBoxLayout(this);
    geheel->addLayout(bovenaan, 1);
    geheel->addLayout(knoppen);

    // A colon is not allowed in Windows file names, so a time of 14:05 becomes 14.05 here.
    const QString naam = spel.datum.empty() ? Titel : QStringLiteral("%1 %2").arg(Titel, SpelMoment(spel)).replace(QLatin1Char(':'), QLatin1Char('.'));
    const auto teken = [this](QPainter& p, QSizeF ontwerp) { TekenBlad(p, ontwerp); };
    connect(cmdAfdrukken, &QPushButton::clicked, this, [this, naam, teken] {
        DrukBladAf(this, Titel, QStringLiteral("het verloop van het spel"), Ontwerp(), teken,
                   [this, naam, teken] { VraagEnBewaar(this, Titel, naam, QStringLiteral("pdf"), Ontwerp(), teken); });
    });
    connect(cmdPdf, &QPushButton::clicked, this,
            [this, naam, teken] { VraagEnBewaar(this, Titel, naam, QStringLiteral("pdf"), Ontwerp(), teken); });
    connect(cmdPng, &QPushButton::clicked, this,
            [this, naam, teken] { VraagEnBewaar(this, Titel, naam, QStringLiteral("png"), Ontwerp(), teken); });
    connect(cmdSluiten, &QPushButton::clicked, this, &QDialog::accept);

    // Fills the sheet's drawing now, so TekenBlad has something to paint even before the dialog is
    // shown.
    blad_->ToonScore();
    resize(ScoreBlok::Breedte + Tussenruimte + 640, BladHoogte + 70);
}

QSizeF frmVerloop::Ontwerp()
{
    // The 10 extra pixels of height are the 5 that TekenBlad leaves above the sheet and the 5 that
    // remain below it.
    return {ScoreBlok::Breedte + Tussenruimte + 640.0, BladHoogte + 10.0};
}

void frmVerloop::TekenBlad(QPainter& p, QSizeF ontwerp) const
{
    p.fillRect(QRectF(QPointF(0, 0), ontwerp), Qt::white);
    p.save();
    p.translate(0, 5);
    blad_->Teken(p);
    p.restore();
    p.save();
    p.translate(ScoreBlok::Breedte + Tussenruimte, 0);
    // The chart gets the width that is left: with the page of Ontwerp that is 640.
    TekenVerloop(p, QSizeF(ontwerp.width() - ScoreBlok::Breedte - Tussenruimte, ontwerp.height()), grafiek_->Gegevens());
    p.restore();
}

bool frmVerloop::eventFilter(QObject* object, QEvent* event)
{
    // ScoreBlok opens its menu when the right button is released or the keyboard asks for it, so
    // both events stop here before they reach it.
    if (object == blad_ && (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::ContextMenu))
        return true;
    return QDialog::eventFilter(object, event);
}

} // namespace wippel
