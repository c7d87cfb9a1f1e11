// SPDX-License-Identifier: GPL-3.0-or-later
#include "bladopslag.h"

#include "afdrukwachtrij.h"
#include "look/meldingen.h"
#include "storage/bestand.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace wippel {

// Puts drawings made by a callback on a printer, in a PDF or in a PNG, and handles the dialogs
// around that. A Tekenaar knows only its own logical size; the scaling to page or picture happens
// here. Files are first built in memory and go to SchrijfBestand only once the drawing has
// succeeded. Printing reports its result as a sentence, empty for success, which DrukBladAf passes
// on to the offer of a PDF.
bool TekenOpBlad(QPagedPaintDevice& apparaat, QSizeF ontwerp, const Tekenaar& teken)
{
    QPainter p;
    if (!p.begin(&apparaat))
        return false;
    // The whole drawing on the page, as large as fits within its margins.
    const QRect blad = apparaat.pageLayout().paintRectPixels(apparaat.logicalDpiX());
    // The smaller ratio keeps the whole drawing on the page: 800 × 600 on 1000 × 1500 dots gives
    // min(1.25, 2.5) = 1.25, so it covers 1000 × 750 from the top left. Both sides of `ontwerp`
    // must be above zero, as they are divisors.
    const qreal schaal = std::min(blad.width() / ontwerp.width(), blad.height() / ontwerp.height());
    p.scale(schaal, schaal);
    teken(p, ontwerp);
    return p.end();
}

bool SchrijfPdf(const QString& pad, const QString& titel, bool liggend,
                const std::function<bool(QPagedPaintDevice&)>& teken)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own block, so it is finished with the buffer before the bytes
        // are read.
        QPdfWriter pdf(&bytes);
        pdf.setTitle(titel);
        pdf.setCreator(QStringLiteral("Wippel"));
        // Size, orientation and margins come before `teken`, because a painter that has begun
        // would already be on a page with the old layout.
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(liggend ? QPageLayout::Landscape : QPageLayout::Portrait);
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // Returning here leaves the file at `pad` as it was, since only the buffer has been
        // written to.
        if (!teken(pdf))
            return false;
    }
    const QByteArray& data = bytes.data();
    return !data.isEmpty() && SchrijfBestand(pad.toStdString(), std::string_view(data.constData(), data.size()));
}

bool BewaarPdf(const QString& pad, const QString& titel, QSizeF ontwerp, const Tekenaar& teken)
{
    // Landscape only when wider than high; a square drawing goes on a portrait page.
    return SchrijfPdf(pad, titel, ontwerp.width() > ontwerp.height(),
                      [&](QPagedPaintDevice& pdf) { return TekenOpBlad(pdf, ontwerp, teken); });
}

bool BewaarPng(const QString& pad, QSizeF ontwerp, qreal schaal, const Tekenaar& teken)
{
    QImage beeld((ontwerp * schaal).toSize(), QImage::Format_ARGB32_Premultiplied);
    // With this ratio set before the painter starts, `teken` can keep using logical pixels: at
    // `schaal` 2 a drawing of 300 × 200 fills 600 × 400 real ones.
    beeld.setDevicePixelRatio(schaal);
    beeld.fill(Qt::white);
    {
        // The painter must be gone before the picture is saved, hence the block.
        QPainter p(&beeld);
        teken(p, ontwerp);
    }
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    if (!beeld.save(&bytes, "PNG"))
        return false;
    const QByteArray& data = bytes.data();
    return SchrijfBestand(pad.toStdString(), std::string_view(data.constData(), data.size()));
}

QString VraagBestandsnaam(QWidget* ouder, const QString& titel, const QString& naam, const QString& soort)
{
    const QString map = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString pad = QFileDialog::getSaveFileName(ouder, titel, QDir(map).filePath(naam + QLatin1Char('.') + soort),
                                               soort == QStringLiteral("pdf")
                                                   ? QStringLiteral("PDF-bestanden (*.pdf)")
                                                   : QStringLiteral("PNG-afbeeldingen (*.png)"));
    // A typed "blad" becomes "blad.pdf" and "blad.PDF" is kept, but "blad.png" asked for as pdf
    // becomes "blad.png.pdf".
    if (!pad.isEmpty() && !pad.endsWith(QLatin1Char('.') + soort, Qt::CaseInsensitive))
        pad += QLatin1Char('.') + soort;
    return pad;
}

void MeldNietGeschreven(QWidget* ouder, const QString& titel, const QString& pad)
{
    Waarschuw(ouder, titel,
              QStringLiteral("Het bestand %1 kon niet worden geschreven.").arg(QDir::toNativeSeparators(pad)));
}

void VraagEnBewaar(QWidget* ouder, const QString& titel, const QString& naam, const QString& soort, QSizeF ontwerp,
                   const Tekenaar& teken)
{
    const QString pad = VraagBestandsnaam(ouder, titel, naam, soort);
    if (pad.isEmpty())
        return;
    // `naam` doubles as the PDF's title. Any `soort` other than "pdf" is saved as PNG, at two
    // pixels for each logical one.
    const bool gelukt = soort == QStringLiteral("pdf") ? BewaarPdf(pad, naam, ontwerp, teken)
                                                       : BewaarPng(pad, ontwerp, 2, teken);
    if (!gelukt)
        MeldNietGeschreven(ouder, titel, pad);
}

QString DrukAfOpPrinter(const QString& wat, const QString& document, bool liggend,
                        const std::function<bool(QPagedPaintDevice&)>& teken)
{
    // Looked up at every call, so a change of default printer counts from the next page on.
    const QPrinterInfo standaard = QPrinterInfo::defaultPrinter();
    if (standaard.isNull())
        return QStringLiteral("Er is geen printer gevonden om %1 op af te drukken.").arg(wat);
    if (!WachtrijNeemtAan(standaard.printerName()))
        return QStringLiteral("De printer %1 neemt op dit moment geen afdrukopdrachten aan.").arg(standaard.printerName());
    QPrinter printer(standaard, QPrinter::HighResolution);
    printer.setDocName(document);
    printer.setPageOrientation(liggend ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    printer.setColorMode(QPrinter::Color);
    // The state is asked after drawing, as an error may show up only while the page is being sent;
    // both tests must pass.
    if (teken(printer) && printer.printerState() != QPrinter::Error)
        return {};
    // Both texts are filled in by one call, so a "%1" inside `wat` is not taken for a place to
    // fill.
    return QStringLiteral("Het afdrukken van %1 op %2 is mislukt.").arg(wat, standaard.printerName());
}

void BiedPdfAan(QWidget* ouder, const QString& titel, const QString& fout, const QString& wat,
                const std::function<void()>& bewaarPdf)
{
    // `bewaarPdf` runs before this returns, so callers may pass a lambda that captures their
    // locals by reference.
    if (VraagJaNee(ouder, titel, fout + QStringLiteral("\n\nWil je %1 als PDF-bestand bewaren?").arg(wat),
                   QMessageBox::Warning))
        bewaarPdf();
}

bool DrukBladAf(QWidget* ouder, const QString& titel, const QString& wat, QSizeF ontwerp, const Tekenaar& teken,
                const std::function<void()>& bewaarPdf)
{
    const QString fout = DrukAfOpPrinter(wat, titel, ontwerp.width() > ontwerp.height(),
                                         [&](QPagedPaintDevice& blad) { return TekenOpBlad(blad, ontwerp, teken); });
    if (!fout.isEmpty())
        BiedPdfAan(ouder, titel, fout, wat, bewaarPdf);
    // Tells only whether the page was printed: it stays false when the player saved a PDF instead.
    return fout.isEmpty();
}

} // namespace wippel
