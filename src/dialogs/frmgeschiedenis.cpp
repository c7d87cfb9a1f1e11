// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmgeschiedenis.h"

#include "geschiedenislijst.h"
#include "look/meldingen.h"
#include "score/frmverloop.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace wippel {

namespace {

// Another program held the file: look again this much later.
constexpr int OpnieuwMs = 2000;

} // namespace

// Builds the widgets, then the two timers, then the connections, and fills the window last,
// because Vul uses all of these. The history is held by reference and must outlive the window.
frmGeschiedenis::frmGeschiedenis(Geschiedenis& geschiedenis, QWidget* ouder)
    : QDialog(ouder), geschiedenis_(geschiedenis)
{
    setWindowTitle(QStringLiteral("Geschiedenis"));
    regels_ = new QComboBox(this);
    // The Regelset travels as item data, so KiesRegels finds an entry by its value and the order
    // of the list is free.
    regels_->addItem(QStringLiteral("Alle spellen"), static_cast<int>(Regelset::Alle));
    regels_->addItem(QStringLiteral("Wippel"), static_cast<int>(Regelset::Wippel));
    regels_->addItem(QStringLiteral("Boerenbridge"), static_cast<int>(Regelset::Boerenbridge));
    regels_->addItem(QStringLiteral("Andere regels"), static_cast<int>(Regelset::Eigen));
    regels_->setToolTip(QStringLiteral("De spellen van welke regels de grafiek en de tabel tonen"));
    auto* regelsLabel = new QLabel(QStringLiteral("&Regels:"), this);
    regelsLabel->setBuddy(regels_);

    grafiek_ = new GeschiedenisGrafiek(this);
    toelichting_ = new QLabel(this);
    toelichting_->setWordWrap(true);
    lijst_ = new GeschiedenisLijst(this);
    tabel_ = new QTableView(this);
    tabel_->setModel(lijst_);
    tabel_->verticalHeader()->hide();
    tabel_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabel_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabel_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabel_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tabel_->horizontalHeader()->setStretchLastSection(true);
    tabel_->verticalHeader()->setDefaultSectionSize(tabel_->fontMetrics().height() + 6);
    for (const auto& [kolom, breedte] : {std::pair{GeschiedenisLijst::Datum, 140}, {GeschiedenisLijst::Spel, 150},
                                         {GeschiedenisLijst::Computers, 100}, {GeschiedenisLijst::Punten, 70}})
        tabel_->setColumnWidth(kolom, breedte);

    cmdBekijken = new QPushButton(QStringLiteral("&Bekijken..."), this);
    cmdBekijken->setToolTip(QStringLiteral("Het scoreblok en het verloop van dit spel"));
    cmdWissen = new QPushButton(QStringLiteral("Geschiedenis &wissen..."), this);
    cmdWissen->setToolTip(QStringLiteral("Alle bewaarde spellen verwijderen"));
    cmdSluiten = new QPushButton(QStringLiteral("&Sluiten"), this);
    cmdSluiten->setDefault(true);

    auto* kop = new QHBoxLayout;
    kop->addWidget(regelsLabel);
    kop->addWidget(regels_);
    kop->addStretch(1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(cmdBekijken);
    knoppen->addWidget(cmdWissen);
    knoppen->addStretch(1);
    knoppen->addWidget(cmdSluiten);
    auto* geheel = new QVBoxLayout(this);
    geheel->addLayout(kop);
    geheel->addWidget(grafiek_, 3);
    geheel->addWidget(toelichting_);
    geheel->addWidget(tabel_, 2);
    geheel->addLayout(knoppen);

    // A single shot with interval 0 fires once the waiting events are handled. A long history is
    // so read page by page while the window keeps responding.
    lezer_ = new QTimer(this);
    lezer_->setSingleShot(true);
    lezer_->setInterval(0);
    connect(lezer_, &QTimer::timeout, this, &frmGeschiedenis::LeesVerder);
    // After a busy file the whole filling starts again with Vul, not just the page that failed.
    opnieuw_ = new QTimer(this);
    opnieuw_->setSingleShot(true);
    opnieuw_->setInterval(OpnieuwMs);
    connect(opnieuw_, &QTimer::timeout, this, &frmGeschiedenis::Vul);

    // Connected after the list is filled: the first addItem already moves the index from -1 to 0
    // and would start a reading too early.
    connect(regels_, &QComboBox::currentIndexChanged, this,
            [this](int i) { KiesRegels(static_cast<Regelset>(regels_->itemData(i).toInt())); });
    // Without a current row this passes -1, which SpelVanRegel turns away.
    connect(cmdBekijken, &QPushButton::clicked, this, [this] { Bekijk(tabel_->currentIndex().row()); });
    connect(tabel_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { Bekijk(index.row()); });
    connect(cmdWissen, &QPushButton::clicked, this, &frmGeschiedenis::Wis);
    connect(cmdSluiten, &QPushButton::clicked, this, &QDialog::accept);

    Vul();
    resize(720, 580);
}

// Both the list and a caller come in here. A call for other rules first moves the list, whose
// signal calls this again with the index already right; that second pass does the work, so the
// games are read once.
void frmGeschiedenis::KiesRegels(Regelset regels)
{
    const int i = regels_->findData(static_cast<int>(regels));
    if (regels_->currentIndex() != i) {
        regels_->setCurrentIndex(i); // comes back here through the signal
        return;
    }
    keuze_ = regels;
    Vul();
}

// Starts the reading afresh: after opening, after another choice of rules, after clearing and
// after a busy file. It empties the table and the chart, resets the flags and reads the first page
// at once.
void frmGeschiedenis::Vul()
{
    // A page still waiting for the old choice would otherwise be added to the new list.
    lezer_->stop();
    opnieuw_->stop();
    lijst_->Wis();
    grafiek_->ZetPunten({});
    // 0 stands for no page read yet; LeesVerder puts the id of the last row here.
    voorId_ = 0;
    klaar_ = false;
    fout_ = false;
    bezig_ = false;
    // Games that waited for a busy file go in first, when it is free now.
    // Each step waits a moment at most; a busy file is not asked twice.
    geschiedenis_.Verwerk();
    if (!geschiedenis_.Bezig())
        totaal_ = geschiedenis_.Aantal(Regelset::Alle);
    // Asked again, because counting the games may itself have met a busy file.
    if (geschiedenis_.Bezig()) {
        bezig_ = true;
        opnieuw_->start();
        ToonStand();
        return;
    }
    LeesVerder();
}

// Reads one page and adds it to the table. A full page starts the timer for the next; a short one
// ends the reading, and then the chart is drawn from the whole list.
void frmGeschiedenis::LeesVerder()
{
    std::vector<SpelRegel> bladzijde = geschiedenis_.Overzicht(keuze_, voorId_, Bladzijde);
    // Rows of earlier pages stay in the table. A busy file is tried again later by itself; after
    // another error the reading stops until Vul is called anew.
    if (!geschiedenis_.Fout().isEmpty()) {
        bezig_ = geschiedenis_.Bezig();
        fout_ = !bezig_;
        if (bezig_)
            opnieuw_->start();
        ToonStand();
        return;
    }
    // A page that is exactly full does not tell whether more follows. With twice Bladzijde games a
    // third reading comes back empty and ends it. The size and the last id must be taken before
    // the page is moved into the list.
    const bool laatste = static_cast<int>(bladzijde.size()) < Bladzijde;
    if (!bladzijde.empty())
        voorId_ = bladzijde.back().id;
    // Noted before the rows are added, so the first row is selected once and later pages leave the
    // player's selection alone.
    const bool eerste = lijst_->rowCount() == 0;
    lijst_->VoegToe(std::move(bladzijde));
    if (eerste && lijst_->rowCount() > 0)
        tabel_->selectRow(0);
    if (!laatste) {
        lezer_->start();
        return;
    }
    klaar_ = true;
    // The chart runs oldest first.
    GeschiedenisPunten punten;
    const std::vector<SpelRegel>& regels = lijst_->Regels();
    punten.totalen.reserve(regels.size());
    punten.data.reserve(regels.size());
    // The list grows in reading order, newest first, so it is walked backwards; totals and dates
    // are pushed together and keep the same index.
    for (auto r = regels.rbegin(); r != regels.rend(); ++r) {
        punten.totalen.push_back(r->totaal);
        punten.data.push_back(SpelMoment(r->datum).left(10));
    }
    grafiek_->ZetPunten(std::move(punten));
    ToonStand();
}

// Derives the text and the buttons from the flags and the counts. The order of the tests matters:
// an empty table means no games only when the reading was neither held up nor broken off.
void frmGeschiedenis::ToonStand()
{
    const long long n = lijst_->rowCount();
    QString tekst;
    if (bezig_)
        tekst = QStringLiteral("Een ander programma gebruikt de geschiedenis op dit moment. Wippel kijkt zo nog eens.");
    else if (fout_)
        tekst = QStringLiteral("De geschiedenis kon niet worden gelezen.");
    else if (!klaar_)
        tekst = QStringLiteral("De spellen worden gelezen…");
    else if (n == 0)
        tekst = keuze_ == Regelset::Alle ? QStringLiteral("Er zijn nog geen spellen bewaard.")
                                         : QStringLiteral("Er zijn nog geen spellen met deze regels bewaard.");
    else if (keuze_ == Regelset::Alle)
        tekst = QStringLiteral("%1 bewaard. Dubbelklik op een spel om het terug te zien.").arg(AantalSpellen(n));
    else
        tekst = QStringLiteral("%1 met deze regels, van %2 bewaard. Dubbelklik op een spel om het terug te zien.")
                    .arg(AantalSpellen(n), AantalSpellen(totaal_));
    toelichting_->setText(tekst);
    // While the file is busy or unreadable the chart gets no text, since it can't be said that
    // there are no games.
    grafiek_->ZetLeeg(bezig_ || fout_ ? QString() : QStringLiteral("Er zijn nog geen spellen bewaard."));
    cmdBekijken->setEnabled(n > 0);
    // This goes by the total and not by the rows shown, because clearing takes the games of all
    // rules: with 12 games kept and none under the chosen rules the button still works.
    cmdWissen->setEnabled(!bezig_ && !fout_ && totaal_ > 0);
}

// Fetches the full game by the id of its row, as the table holds just the summary. Empty for a row
// outside the table, such as -1.
std::optional<GespeeldSpel> frmGeschiedenis::SpelVanRegel(int regel) const
{
    if (regel < 0 || regel >= lijst_->rowCount())
        return std::nullopt;
    return geschiedenis_.Lees(lijst_->Regels()[static_cast<size_t>(regel)].id);
}

void frmGeschiedenis::Bekijk(int regel)
{
    const auto spel = SpelVanRegel(regel);
    if (!spel)
        return;
    // Shown modally on a copy of the game that lives until the window closes.
    frmVerloop venster(*spel, this);
    venster.exec();
}

void frmGeschiedenis::Wis()
{
    // The question names the total over all rules, even when the table shows a part of them.
    const QString vraag =
        totaal_ == 1 ? QStringLiteral("Weet je zeker dat je het ene bewaarde spel uit de geschiedenis wilt verwijderen?")
                     : QStringLiteral("Weet je zeker dat je alle %1 uit de geschiedenis wilt verwijderen?").arg(AantalSpellen(totaal_));
    // "Nee" is the default, so a hasty Enter deletes nothing.
    if (!VraagJaNee(this, QStringLiteral("Geschiedenis wissen"), vraag, QMessageBox::Question, Standaardknop::Nee))
        return;
    if (!geschiedenis_.Wis())
        Waarschuw(this, QStringLiteral("Geschiedenis wissen"),
                  geschiedenis_.Bezig() ? QStringLiteral("Een ander programma gebruikt de geschiedenis; probeer het straks nog eens.")
                                        : QStringLiteral("De geschiedenis kon niet worden gewist."));
    // Also after a failure, so that the window shows what the file holds now, or waits for it when
    // it is busy.
    Vul();
}

} // namespace wippel
