// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmgeschiedenis.h"

#include "score/frmverloop.h"
#include "storage/geschiedenis.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace wippel {

namespace {

// Lists the games of the history with the newest on top, under a chart of totals, and opens a
// chosen game in a window of its own. Vul runs once, from the constructor, and fills the chart,
// the explanation and the table from spellen_. That vector runs from old to new, as the chart
// takes it, while table rows count back from its end. SpelVanRegel repeats that reversed index to
// find the id and reads the game again from the history, after which Bekijk shows it.
QTableWidgetItem* Cel(const QString& tekst, Qt::Alignment uitlijning = Qt::AlignLeft)
{
    auto* cel = new QTableWidgetItem(tekst);
    cel->setTextAlignment(uitlijning | Qt::AlignVCenter);
    // Without ItemIsEditable a double click does not open an editor in the cell, but leaves the
    // click to Bekijk.
    cel->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return cel;
}

} // namespace

frmGeschiedenis::frmGeschiedenis(Geschiedenis& geschiedenis, QWidget* ouder)
    : QDialog(ouder), geschiedenis_(geschiedenis)
{
    setWindowTitle(QStringLiteral("Geschiedenis"));
    grafiek_ = new GeschiedenisGrafiek(this);
    toelichting_ = new QLabel(this);
    tabel_ = new QTableWidget(0, 4, this);
    tabel_->setHorizontalHeaderLabels(
        {QStringLiteral("Datum"), QStringLiteral("Spel"), QStringLiteral("Punten"), QStringLiteral("Plaats")});
    tabel_->verticalHeader()->hide();
    tabel_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabel_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabel_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabel_->horizontalHeader()->setStretchLastSection(true);

    cmdBekijken = new QPushButton(QStringLiteral("&Bekijken..."), this);
    cmdBekijken->setToolTip(QStringLiteral("Het scoreblok en het verloop van dit spel"));
    cmdSluiten = new QPushButton(QStringLiteral("&Sluiten"), this);
    cmdSluiten->setDefault(true);

    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(cmdBekijken);
    knoppen->addStretch(1);
    knoppen->addWidget(cmdSluiten);
    auto* geheel = new QVBoxLayout(this);
    geheel->addWidget(grafiek_, 3);
    geheel->addWidget(toelichting_);
    geheel->addWidget(tabel_, 2);
    geheel->addLayout(knoppen);

    // currentRow() is -1 when no row is current; SpelVanRegel turns that into no game.
    connect(cmdBekijken, &QPushButton::clicked, this, [this] { Bekijk(tabel_->currentRow()); });
    connect(tabel_, &QTableWidget::cellDoubleClicked, this, [this](int regel, int) { Bekijk(regel); });
    connect(cmdSluiten, &QPushButton::clicked, this, &QDialog::accept);

    // Must come after the widgets are made: Vul fills the chart, the label and the table and
    // switches cmdBekijken.
    Vul();
    resize(680, 560);
}

void frmGeschiedenis::Vul()
{
    spellen_ = geschiedenis_.Spellen();
    GeschiedenisPunten punten;
    for (const GespeeldSpel& g : spellen_) {
        punten.totalen.push_back(g.totaal[1]);
        // The chart gets the first ten characters of the moment, the table the whole text. Both
        // lists grow together, so equal indexes belong to the same game.
        punten.data.push_back(SpelMoment(g).left(10));
    }
    grafiek_->ZetPunten(std::move(punten));

    // Tested before the empty list, so that a failed read is not shown as a history without games.
    if (!geschiedenis_.Fout().isEmpty())
        toelichting_->setText(QStringLiteral("De geschiedenis kon niet worden gelezen."));
    else if (spellen_.empty())
        toelichting_->setText(QStringLiteral("Er zijn nog geen spellen bewaard."));
    else
        toelichting_->setText(QStringLiteral("%1 spellen bewaard; de laatste %2 hieronder. Dubbelklik op een spel om het terug te zien.")
                                  .arg(spellen_.size())
                                  .arg(std::min<size_t>(spellen_.size(), MaxRegels)));

    // With 250 games the table gets 100 rows; the chart above still has all 250.
    const int regels = static_cast<int>(std::min<size_t>(spellen_.size(), MaxRegels));
    tabel_->setRowCount(regels);
    for (int regel = 0; regel < regels; ++regel) {
        // Counts back from the newest: with 250 games row 0 is index 249 and row 99 is index 150.
        // SpelVanRegel must use the same sum.
        const GespeeldSpel& g = spellen_[spellen_.size() - 1 - regel];
        tabel_->setItem(regel, 0, Cel(SpelMoment(g)));
        tabel_->setItem(regel, 1, Cel(QString::fromStdString(g.spelType)));
        tabel_->setItem(regel, 2, Cel(QString::number(g.totaal[1]), Qt::AlignRight));
        tabel_->setItem(regel, 3, Cel(QString::number(g.rang[1]), Qt::AlignRight));
    }
    // This also makes row 0 the current one, so Bekijken works without a click in the table first.
    if (regels > 0)
        tabel_->selectRow(0);
    cmdBekijken->setEnabled(regels > 0);
}

std::optional<GespeeldSpel> frmGeschiedenis::SpelVanRegel(int regel) const
{
    // Row -1 would give index size() in the sum below, one past the last game.
    if (regel < 0 || regel >= tabel_->rowCount())
        return std::nullopt;
    return geschiedenis_.Lees(spellen_[spellen_.size() - 1 - regel].id);
}

void frmGeschiedenis::Bekijk(int regel)
{
    const auto spel = SpelVanRegel(regel);
    if (!spel)
        return;
    // The window is destroyed before spel, so the game it was given lives as long as exec runs.
    frmVerloop venster(*spel, this);
    venster.exec();
}

} // namespace wippel
