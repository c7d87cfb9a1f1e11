// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmstatistiek.h"

#include "dialogs/statistiekcijfers.h"
#include "storage/ini_opslag.h"

#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <algorithm>

namespace wippel {

namespace {

// Builds the statistics window and keeps its figures current. The constructor lays out four boxes
// and the buttons, then calls Tonen, which reads the clock, has StatistiekTonen turn the record
// into rows of text and hands each box its rows through VulVak. VulVak makes the labels the first
// time and rewrites the same labels later, so Tonen can be called again at will. Wissen relies on
// that: it resets the shared record, saves it, restarts the session count and calls Tonen. The
// record, the storage and the session start are references to the caller's objects and must
// outlive the window.
constexpr int EersteRij = 360;
constexpr int RijAfstand = 240;
constexpr int RijHoogte = 240;

// The separators follow the default QLocale and are read anew at each Tonen.
Getalnotatie NotatieVanLocale()
{
    const QLocale locale;
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

// Position and height are in twips. The width is the same for each box, because VulVak places its
// columns at fixed offsets inside it.
QGroupBox* Vak(QWidget* ouder, const QString& titel, int x, int y, int hoogte)
{
    auto* vak = new QGroupBox(titel, ouder);
    vak->setGeometry(Twips(x, y, 2895, hoogte));
    return vak;
}

} // namespace

// klok must hold a callable function: Tonen already calls it before the constructor returns.
frmStatistiek::frmStatistiek(Statistiek& statistiek, IniOpslag& opslag, Tijdstip& sessieStart, QWidget* ouder,
                             Meldingen meldingen, std::function<Tijdstip()> klok)
    : QDialog(ouder), statistiek_(statistiek), opslag_(opslag), sessieStart_(sessieStart),
      meldingen_(std::move(meldingen)), klok_(std::move(klok))
{
    MaakVastVenster(*this, tr("Statistiek"), 6135, 4455);

    fraScore = Vak(this, tr("Score"), 120, 120, 2055);
    fraTijd = Vak(this, tr("Tijd"), 3120, 120, 2055);
    fraVoorspellen = Vak(this, tr("Voorspellen"), 120, 2280, 1575);
    fraSpellen = Vak(this, tr("Spellen"), 3120, 2280, 1575);

    cmdInfo = Knop(this, QString(), Twips(120, 3960, 375, 375));
    cmdInfo->setIcon(InfoIcoon());
    cmdInfo->setToolTip(tr("Klik hier voor extra uitleg"));
    cmdConclusies = Knop(this, tr("&Conclusies..."), Twips(2160, 3960, 1215, 375));
    cmdConclusies->setToolTip(tr("Klik er maar op, het is leuk"));
    cmdWissen = Knop(this, tr("Wissen..."), Twips(3480, 3960, 1215, 375));
    cmdWissen->setToolTip(tr("Statistiek wissen"));
    cmdOk = Knop(this, tr("&Ok"), Twips(4800, 3960, 1215, 375));
    cmdOk->setDefault(true);
    cmdGeschiedenis = Knop(this, tr("&Geschiedenis..."), Twips(720, 3960, 1215, 375));
    cmdGeschiedenis->setToolTip(tr("Je gespeelde spellen"));
    // Hidden until ZetGeschiedenis gives it something to open.
    cmdGeschiedenis->hide();

    connect(cmdInfo, &QPushButton::clicked, this, &frmStatistiek::Info);
    connect(cmdConclusies, &QPushButton::clicked, this, &frmStatistiek::ToonConclusies);
    connect(cmdWissen, &QPushButton::clicked, this, &frmStatistiek::Wissen);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);

    // Comes last, since VulVak hangs its labels in the boxes made above. The labels exist before
    // the window is shown, so they appear together with their box.
    Tonen();
}

void frmStatistiek::ZetGeschiedenis(std::function<void()> open)
{
    // Each call adds a connection, so a second call would make one click run both functions.
    connect(cmdGeschiedenis, &QPushButton::clicked, this, std::move(open));
    cmdGeschiedenis->show();
}

void frmStatistiek::Tonen()
{
    // One reading serves both the session length and the date, so the two cannot fall on different
    // sides of midnight.
    const Tijdstip nu = klok_();
    const StatistiekVakken vakken =
        StatistiekTonen(statistiek_, MinutenTussen(sessieStart_, nu), nu.datum, NotatieVanLocale());
    // The tooltip flags must agree with the text in Info, which promises extra explanation for
    // Score and Voorspellen alone.
    VulVak(fraScore, vakken.score, true);
    VulVak(fraTijd, vakken.tijd, false);
    VulVak(fraVoorspellen, vakken.voorspellen, true);
    VulVak(fraSpellen, vakken.spellen, false);
}

void frmStatistiek::VulVak(QGroupBox* vak, const std::vector<StatistiekRij>& rijen, bool metTooltips)
{
    // The first call for a box creates an empty list here; later calls find the labels made
    // before.
    std::vector<RijLabels>& labels = rijen_[vak];
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        const StatistiekRij& rij = rijen[i];
        // In twips: row 2 sits at 360 + 2 * 240 = 840.
        const int y = EersteRij + static_cast<int>(i) * RijAfstand;
        // Labels are made just for rows that have none yet. Surplus labels are not removed, so a
        // box must not get fewer rows than the time before.
        if (i == labels.size()) {
            RijLabels nieuw;
            nieuw.bijschrift = new QLabel(vak);
            nieuw.waarde = new QLabel(vak);
            nieuw.waarde->setAlignment(Qt::AlignCenter);
            // Both widths share the centre 2400: 2040 + 720 / 2 and 2160 + 480 / 2. The wide
            // column runs into the unit column at 2640, so a wide row should have no unit.
            const QRect kolom = rij.breed ? Twips(2040, y, 720, RijHoogte) : Twips(2160, y, 480, RijHoogte);
            nieuw.waarde->setGeometry(kolom);
            // Kept apart from the geometry, because the label may be widened below and must stay
            // around the same centre.
            nieuw.midden = kolom.center().x();
            nieuw.eenheid = new QLabel(vak);
            nieuw.eenheid->setGeometry(Twips(2640, y, 240, RijHoogte));
            labels.push_back(nieuw);
        }
        // Taken after the push_back, which may move the elements and would leave an earlier
        // reference dangling.
        const RijLabels& r = labels[i];
        r.bijschrift->setText(QString::fromStdString(rij.bijschrift));
        r.bijschrift->setGeometry(TwipsNaarPixels(rij.ingesprongen ? 360 : 240), TwipsNaarPixels(y),
                                  r.bijschrift->sizeHint().width(), TwipsNaarPixels(RijHoogte));

        // A long figure grows both ways from the middle of its column.
        const QString waarde = QString::fromStdString(rij.waarde);
        const QRect oud = r.waarde->geometry();
        // The label grows when needed but does not shrink back; its text is centred, so a short
        // figure still looks right.
        const int breedte = std::max(oud.width(), r.waarde->fontMetrics().horizontalAdvance(waarde) + 2);
        r.waarde->setGeometry(r.midden - breedte / 2, oud.y(), breedte, oud.height());
        r.waarde->setText(waarde);
        r.eenheid->setText(QString::fromStdString(rij.eenheid));
        // An empty label would be read out under its box's title.
        r.eenheid->setVisible(!rij.eenheid.empty());
        // A screen reader gets caption and figure together, the hours in full.
        QString naam = r.bijschrift->text() + QLatin1Char(' ') + waarde;
        if (!rij.eenheid.empty())
            naam += QLatin1Char(' ') + (rij.uren ? tr("uur") : r.eenheid->text());
        r.waarde->setAccessibleName(naam);

        const QString tooltip = metTooltips ? QString::fromStdString(rij.tooltip) : QString();
        r.bijschrift->setToolTip(tooltip);
        r.waarde->setToolTip(tooltip);
    }
}

const frmStatistiek::RijLabels* frmStatistiek::Zoek(const QString& bijschrift) const
{
    // Compares with the text on screen, so the caption must be in the language shown. The pointer
    // stays valid as long as no row is added to that box.
    for (const auto& [vak, labels] : rijen_)
        for (const RijLabels& r : labels)
            if (r.bijschrift->text() == bijschrift)
                return &r;
    return nullptr;
}

QLabel* frmStatistiek::Bijschrift(const QString& bijschrift) const
{
    const RijLabels* r = Zoek(bijschrift);
    return r ? r->bijschrift : nullptr;
}

QLabel* frmStatistiek::Waarde(const QString& bijschrift) const
{
    const RijLabels* r = Zoek(bijschrift);
    return r ? r->waarde : nullptr;
}

void frmStatistiek::Info()
{
    meldingen_.toon(this, tr("Statistiek"),
                    tr("Houd de muis stil boven een gegeven waar je meer over wilt weten. "
                       "Dit kan alleen in de vakken Score en Voorspellen."),
                    QMessageBox::Information);
}

void frmStatistiek::ToonConclusies()
{
    meldingen_.toon(this, tr("Observatie van Vlinda"), QString::fromStdString(Conclusies(statistiek_, klok_().datum)),
                    QMessageBox::Information);
}

void frmStatistiek::Wissen()
{
    if (!meldingen_.vraagWissen(this, tr("Statistiek"),
                                tr("Weet je zeker dat je alle statistiekgegevens wilt verwijderen?")))
        return;
    // The same moment becomes the first day of the new record and the start of the session, so the
    // two agree.
    const Tijdstip nu = klok_();
    WisStatistiek(statistiek_, nu.datum);
    opslag_.BewaarStatistiek();
    // Writes through to the caller's variable. It must precede Tonen, which would otherwise still
    // count the session from its old start.
    sessieStart_ = nu;
    Tonen();
}

} // namespace wippel
