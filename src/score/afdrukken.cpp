// SPDX-License-Identifier: GPL-3.0-or-later
#include "afdrukken.h"

#include "bladopslag.h"
#include "core/hiscore.h"
#include "look/lettertypen.h"
#include "look/meldingen.h"

#include <QApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

namespace wippel {

namespace {

// Lays out the highscore list as a single page and sends it to the default printer or into a PDF
// file. Both routes hand the same drawing function to the helpers in bladopslag, which set up the
// device and call it back. Positions on the page are twips, 1440 to the inch; Pagina turns them
// into device dots and remembers the current line between calls. A print that fails comes back as
// a sentence, and that sentence opens the offer to save a PDF.
constexpr double TwipsPerInch = 1440.0;
const QString Titel = QStringLiteral("Highscore afdrukken");
// A name may run up to just before the date's column.
constexpr double NaamRuimte = 1900;

// Writes lines as a printer does: text at a position in twips, its top at
// the current line, and line breaks of the font's height.
class Pagina {
public:
    // The scale is kept per axis, since a device may have different resolutions across and down.
    // At 1200 dpi a twip is 1200 / 1440, about 0.83 dot.
    Pagina(QPainter& p, const QPaintDevice& apparaat)
        : m_p(p), m_perTwipX(apparaat.logicalDpiX() / TwipsPerInch), m_perTwipY(apparaat.logicalDpiY() / TwipsPerInch)
    {
    }

    void ZetLetter(qreal punten, bool vet)
    {
        QFont font{QString::fromLatin1(SchreefloosFamilie)};
        // The hint lets Qt pick another sans serif where the family is not installed.
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(punten);
        font.setBold(vet);
        m_p.setFont(font);
    }

    void ZetY(double twips) { m_y = twips; }

    void Schrijf(double x, const QString& tekst)
    {
        // Measured for the painter's own device: the same point size is many more dots on a
        // printer than on a screen. drawText wants the baseline, so the ascent is added to put the
        // top of the text at the current line.
        const QFontMetricsF maat(m_p.font(), m_p.device());
        m_p.drawText(QPointF(x * m_perTwipX, m_y * m_perTwipY + maat.ascent()), tekst);
    }

    void NieuweRegel() { m_y += QFontMetricsF(m_p.font(), m_p.device()).height() / m_perTwipY; }

    // `tekst` cut short with "…" where it is wider than `ruimte` twips.
    QString Ingekort(const QString& tekst, double ruimte) const
    {
        return QFontMetricsF(m_p.font(), m_p.device()).elidedText(tekst, Qt::ElideRight, ruimte * m_perTwipX);
    }
    double Breedte(const QString& tekst) const
    {
        return QFontMetricsF(m_p.font(), m_p.device()).horizontalAdvance(tekst) / m_perTwipX;
    }
    double PaginaBreedte() const { return m_p.device()->width() / m_perTwipX; }

private:
    // Held by reference, so the painter must outlive the Pagina and must already have begun, as
    // the metrics ask it for its device.
    QPainter& m_p;
    double m_perTwipX;
    double m_perTwipY;
    double m_y = 0;
};

} // namespace

bool BewaarHighscorePdf(const QString& pad, const HiScoreLijst& lijst, const QString& naam, const Datum& vandaag)
{
    return SchrijfPdf(pad, QStringLiteral("Highscore van Wippel"), false, [&](QPagedPaintDevice& pdf) {
        return TekenHighscorePagina(pdf, lijst, naam, vandaag);
    });
}

void BewaarAlsPdf(QWidget* ouder, const HiScoreLijst& lijst, const QString& naam, const Datum& vandaag)
{
    const QString titel = QStringLiteral("Highscore bewaren als PDF-bestand");
    const QString pad = VraagBestandsnaam(ouder, titel, QStringLiteral("Highscore van Wippel"), QStringLiteral("pdf"));
    // An empty path means the player cancelled: nothing is written and no warning appears.
    if (!pad.isEmpty() && !BewaarHighscorePdf(pad, lijst, naam, vandaag))
        MeldNietGeschreven(ouder, titel, pad);
}

QString DatumVoluit(const Datum& datum)
{
    // The locale is fixed, so the month's name is Dutch whatever the system's language.
    return QLocale(QLocale::Dutch, QLocale::Netherlands)
        .toString(QDate(datum.jaar, datum.maand, datum.dag), QStringLiteral("d MMMM yyyy"));
}

QString RechtsInVeld(const QString& tekst, int breedte)
{
    // The spaces go in front: "7" in a field of 2 becomes " 7", while "12" stays as it is.
    return tekst.rightJustified(breedte, QLatin1Char(' '));
}

QString LinksInVeld(const QString& tekst, int breedte)
{
    return tekst.leftJustified(breedte, QLatin1Char(' '));
}

bool TekenHighscorePagina(QPagedPaintDevice& apparaat, const HiScoreLijst& lijst, const QString& naam,
                          const Datum& vandaag)
{
    QPainter p;
    if (!p.begin(&apparaat))
        return false;
    p.setPen(Qt::black);
    Pagina pagina(p, apparaat);

    pagina.ZetLetter(10, true);
    pagina.Schrijf(200, QStringLiteral("Highscore van Wippel"));
    pagina.NieuweRegel();
    // A long name is cut short so the line stays on the paper.
    const QString rest = QStringLiteral(" op ") + DatumVoluit(vandaag);
    const QString door = QStringLiteral("Afgedrukt door ");
    // What remains for the name after the left margin of 200 twips and the fixed words. It is
    // measured while the bold font is still set, because the line is written in that font.
    const double ruimte = pagina.PaginaBreedte() - 200 - pagina.Breedte(door + rest);
    pagina.Schrijf(200, door + pagina.Ingekort(naam, ruimte) + rest);
    pagina.ZetLetter(10, false);
    pagina.NieuweRegel();

    bool metNR = false;
    bool metSterk = false;
    bool metExpert = false;
    for (int i = 1; i <= HiScoreGrootte; ++i) {
        const HiScoreRegel& regel = lijst.HiScore[i];
        // Each row has a fixed place, whatever the font's height: row 1 at 700 twips, row 15 at
        // 4900. This also drops any line break made in the row before.
        pagina.ZetY(300 * i + 400);
        pagina.Schrijf(200, RechtsInVeld(QString::number(i), 2));
        // Cut by width first, then padded by characters; the padding alone would not stop a wide
        // name from running into the date.
        pagina.Schrijf(600, LinksInVeld(pagina.Ingekort(QString::fromStdString(regel.Naam), NaamRuimte), 25));
        pagina.Schrijf(2600, RechtsInVeld(QString::fromStdString(regel.Datum), 10));
        pagina.Schrijf(3800, RechtsInVeld(QString::number(regel.Punten), 4));
        // Expert counts only within Sterk, so a marked row asks for exactly one of the two
        // legends, and a row without Sterk for neither.
        if (regel.Sterk) {
            pagina.Schrijf(4800, QString::fromUtf8(regel.SterkteLetter()));
            (regel.Expert ? metExpert : metSterk) = true;
        }
        if (regel.NR) {
            pagina.Schrijf(4400, QStringLiteral("NR"));
            pagina.NieuweRegel();
            metNR = true;
        }
    }
    // The legends follow the last row, and only marks that occur in the list are explained.
    if (metNR) {
        pagina.NieuweRegel();
        pagina.Schrijf(200, QStringLiteral("( NR betekent: rondmaken niet toegestaan )"));
    }
    if (metSterk) {
        pagina.NieuweRegel();
        pagina.Schrijf(200, QStringLiteral("( S betekent: gespeeld ") + QString::fromUtf8(SterkUitleg) + QStringLiteral(" )"));
    }
    if (metExpert) {
        pagina.NieuweRegel();
        pagina.Schrijf(200, QStringLiteral("( E betekent: gespeeld ") + QString::fromUtf8(ExpertUitleg) + QStringLiteral(" )"));
    }
    // Ending the painter closes the document, so a failure at that point also reaches the caller.
    return p.end();
}

void MenuAfdrukken(QWidget* ouder, const HiScoreLijst& lijst, const QString& naam, const StatusRegel& status,
                   const Datum& vandaag)
{
    // Read before it is overwritten, so the old text can be put back whether or not the printing
    // worked.
    const QString oud = status.lees();
    status.zet(QStringLiteral("Bezig met afdrukken..."));
    // Repaint only: a click now would land in the middle of printing.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const QString wat = QStringLiteral("de highscore");
    const QString fout = DrukAfOpPrinter(wat, QStringLiteral("Highscore van Wippel"), false,
                                         [&](QPagedPaintDevice& printer) {
                                             return TekenHighscorePagina(printer, lijst, naam, vandaag);
                                         });
    status.zet(oud);
    // The status text is already back when this box opens. The PDF gets the same `vandaag` as the
    // failed print, so its date cannot differ.
    if (!fout.isEmpty())
        BiedPdfAan(ouder, Titel, fout, wat, [&] { BewaarAlsPdf(ouder, lijst, naam, vandaag); });
}

} // namespace wippel
