// SPDX-License-Identifier: GPL-3.0-or-later
#include "bladopslag.h"

#include "look/meldingen.h"
#include "storage/bestand.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace wippel {

// Turns a drawing made for a fixed logical size into a printed page, a PDF or a PNG, and asks the
// player where it should go. VraagEnBewaar picks a path and the format; VraagEnDrukAf goes through
// the print dialog. Paper and PDF share TekenOpBlad, which scales the painter so that the callback
// can keep drawing in logical pixels. Both file formats are built in memory first and reach
// SchrijfBestand only when complete, so a failed drawing leaves an existing file alone.
bool TekenOpBlad(QPagedPaintDevice& apparaat, QSizeF ontwerp, const Tekenaar& teken)
{
    QPainter p;
    if (!p.begin(&apparaat))
        return false;
    // The whole drawing on the page, as large as fits.
    const QRect blad(0, 0, apparaat.width(), apparaat.height());
    // The smaller ratio wins, so neither side runs off the page. A 1000 × 430 drawing on 4000 ×
    // 6000 units has ratios 4 and about 14; it is drawn at 4, filling 4000 × 1720 from the top
    // left.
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
        // The writer lives in its own block so that it is gone before the buffer is read. `teken`
        // has to end its painter on it, as TekenOpBlad does.
        QPdfWriter pdf(&bytes);
        pdf.setTitle(titel);
        pdf.setCreator(QStringLiteral("Wippel"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(liggend ? QPageLayout::Landscape : QPageLayout::Portrait);
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        if (!teken(pdf))
            return false;
    }
    const QByteArray& data = bytes.data();
    // An empty buffer counts as a failure, so it cannot replace a file. The view borrows the
    // buffer's bytes, which stay alive through the call.
    return !data.isEmpty() && SchrijfBestand(pad.toStdString(), std::string_view(data.constData(), data.size()));
}

bool BewaarPdf(const QString& pad, const QString& titel, QSizeF ontwerp, const Tekenaar& teken)
{
    // A drawing wider than it is high goes on a landscape sheet; a square one stays portrait.
    return SchrijfPdf(pad, titel, ontwerp.width() > ontwerp.height(),
                      [&](QPagedPaintDevice& pdf) { return TekenOpBlad(pdf, ontwerp, teken); });
}

bool BewaarPng(const QString& pad, QSizeF ontwerp, qreal schaal, const Tekenaar& teken)
{
    // At `schaal` 2 a 1000 × 430 drawing becomes 2000 × 860 pixels. The device pixel ratio set
    // next lets the callback still draw in 1000 × 430.
    QImage beeld((ontwerp * schaal).toSize(), QImage::Format_ARGB32_Premultiplied);
    beeld.setDevicePixelRatio(schaal);
    // A new QImage holds undefined pixels, so it must be filled before drawing.
    beeld.fill(Qt::white);
    {
        // The block ends the painter before the picture is saved.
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
    // The test for an empty path keeps a cancel from turning into ".pdf". Case is ignored, so
    // "spel.PDF" stays as it is, while "spel.txt" becomes "spel.txt.pdf".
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
    // `naam` is also the PDF's title, while `titel` heads the dialogs. Whatever is not "pdf" is
    // saved as PNG, at two pixels per logical pixel.
    const bool gelukt = soort == QStringLiteral("pdf") ? BewaarPdf(pad, naam, ontwerp, teken)
                                                       : BewaarPng(pad, ontwerp, 2, teken);
    if (!gelukt)
        MeldNietGeschreven(ouder, titel, pad);
}

void VraagEnDrukAf(QWidget* ouder, const QString& titel, QSizeF ontwerp, const Tekenaar& teken)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(titel);
    QPrintDialog dialoog(&printer, ouder);
    dialoog.setWindowTitle(titel);
    // Accepting the dialog puts the player's choices in `printer`; a cancel ends here without a
    // message.
    if (dialoog.exec() != QDialog::Accepted)
        return;
    if (!TekenOpBlad(printer, ontwerp, teken) || printer.printerState() == QPrinter::Error)
        Waarschuw(ouder, titel, QStringLiteral("Het afdrukken is mislukt."));
}

} // namespace wippel
