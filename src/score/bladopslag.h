// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing laid out in logical pixels, put on paper, in a PDF file or in a
// PNG picture: fitted to the page with its proportions kept, or scaled for
// a sharp picture.
#pragma once

#include <QSizeF>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace wippel {

// Draws in the rectangle (0, 0, ontwerp) of the painter.
using Tekenaar = std::function<void(QPainter&, QSizeF ontwerp)>;

// One page on a printer or PDF writer. False when the device refused it.
bool TekenOpBlad(QPagedPaintDevice& apparaat, QSizeF ontwerp, const Tekenaar& teken);
// A PDF file of what `teken` puts on an A4 writer, replacing the file at pad
// in one step; false (and the old file untouched) when that failed.
bool SchrijfPdf(const QString& pad, const QString& titel, bool liggend,
                const std::function<bool(QPagedPaintDevice&)>& teken);
bool BewaarPdf(const QString& pad, const QString& titel, QSizeF ontwerp, const Tekenaar& teken);
// `schaal` pixels of the picture for each logical pixel.
bool BewaarPng(const QString& pad, QSizeF ontwerp, qreal schaal, const Tekenaar& teken);

// The save dialog for a file of `soort` ("pdf" or "png"), proposing `naam`
// in the documents folder; the path with its extension, empty when the
// player cancelled.
QString VraagBestandsnaam(QWidget* ouder, const QString& titel, const QString& naam, const QString& soort);
void MeldNietGeschreven(QWidget* ouder, const QString& titel, const QString& pad);

// Asks where (PDF or PNG by `soort`: "pdf" or "png"), saves, and says in a
// box when that failed. The file name is proposed in the documents folder.
void VraagEnBewaar(QWidget* ouder, const QString& titel, const QString& naam, const QString& soort, QSizeF ontwerp,
                   const Tekenaar& teken);
// The one way a page is printed: on the default printer, landscape when
// `liggend`, named `document` in the queue. The print system is asked first
// whether the queue takes jobs. Empty when the page went to the printer;
// otherwise what went wrong, in a sentence that names `wat` ("de highscore").
QString DrukAfOpPrinter(const QString& wat, const QString& document, bool liggend,
                        const std::function<bool(QPagedPaintDevice&)>& teken);
// The warning after a failed print, titled `titel`: `fout` and the question
// whether `wat` should be kept as a PDF file instead; Ja calls `bewaarPdf`.
void BiedPdfAan(QWidget* ouder, const QString& titel, const QString& fout, const QString& wat,
                const std::function<void()>& bewaarPdf);
// A drawing laid out in logical pixels, as vectors, filling the page.
bool DrukBladAf(QWidget* ouder, const QString& titel, const QString& wat, QSizeF ontwerp, const Tekenaar& teken,
                const std::function<void()>& bewaarPdf);

} // namespace wippel
