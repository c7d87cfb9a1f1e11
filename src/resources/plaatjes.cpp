// SPDX-License-Identifier: GPL-3.0-or-later
#include "plaatjes.h"

#include "achterkanten.h"
#include "kaartspellen.h"
#include "kaartvoorkanten.h"
#include "rondjes.h"
#include "vlindagezichten.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QStandardPaths>

#include <algorithm>

namespace wippel {
namespace {

// Room for every face, back and marker at large size on a HiDPI screen.
constexpr int CacheKilobytes = 64 * 1024;
// Larger pictures than this are never asked for; it keeps a wild size from
// allocating gigabytes.
constexpr int MaxPixels = 4096;

QSize Fysiek(QSize grootte, qreal ratio)
{
    // At ratio 1.5 a card of 71 × 96 becomes 107 × 144. The lower bound of 1 keeps a tiny size
    // from giving a null image, which cannot be painted on.
    return QSize(std::clamp(qRound(grootte.width() * ratio), 1, MaxPixels),
                 std::clamp(qRound(grootte.height() * ratio), 1, MaxPixels));
}

QImage LeegBeeld(QSize fysiek)
{
    QImage beeld(fysiek, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it must be filled before anything is drawn on
    // it.
    beeld.fill(Qt::transparent);
    return beeld;
}

QPixmap AlsPixmap(const QImage& beeld, qreal ratio)
{
    QPixmap pixmap = QPixmap::fromImage(beeld);
    // The pixmap has device pixels; the ratio makes it draw at its logical size.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

int Kosten(const QPixmap& pixmap)
{
    // Kilobytes at four bytes a pixel: 71 × 96 costs 26. A marker of 12 × 12 would round down to 0
    // and not count towards the limit, hence the minimum of 1. At MaxPixels on both sides the
    // product is 2^26, well within an int.
    return std::max(1, pixmap.width() * pixmap.height() * 4 / 1024);
}

// A plain pointer rather than a static object, so that it can be deleted while the application is
// closing and not after it.
Plaatjes* gedeeld = nullptr;

void RuimGedeeldOp()
{
    delete gedeeld;
    gedeeld = nullptr;
}

} // namespace

// The list is copied for m_kaartspellen before the argument is moved on. Members are initialised
// in the order of their declaration, so m_kaartspellen has to stay declared ahead of m_voorkanten.
Plaatjes::Plaatjes(QStringList kaartspellen)
    : m_kaartspellen(kaartspellen)
    , m_voorkanten(std::make_unique<KaartVoorkanten>(std::move(kaartspellen)))
    , m_cache(CacheKilobytes)
{
}

Plaatjes::~Plaatjes() = default;

QStringList Plaatjes::StandaardKaartspellen()
{
    // Ornamental first: its big corner signs stay readable in a fanned hand
    // at 71 × 96, and its proportions are those of our cards. Anglo is the
    // classic deck if it is the only one there.
    QStringList spellen;
    for (const char* naam : {"ornamental.svgz", "anglo.svgz"}) {
        const QString deel = QStringLiteral("aisleriot/cards/") + QLatin1String(naam);
        QString pad = QStandardPaths::locate(QStandardPaths::GenericDataLocation, deel);
        // The fixed path may not exist either; that does no harm, as KaartVoorkanten skips files
        // it cannot find.
        if (pad.isEmpty())
            pad = QStringLiteral("/usr/share/") + deel;
        spellen << pad;
    }
    return spellen;
}

Plaatjes& Plaatjes::Gedeeld()
{
    if (!gedeeld) {
        gedeeld = new Plaatjes;
        // Pixmaps must not outlive the application object.
        qAddPostRoutine(RuimGedeeldOp);
    }
    return *gedeeld;
}

bool Plaatjes::Bestaat(int nummer)
{
    return (nummer >= EersteVoorkant && nummer <= LaatsteVoorkant)
        || (nummer >= EersteAchterkant && nummer < EersteAchterkant + AantalAchterkanten)
        || (nummer >= EersteGezicht && nummer <= LaatsteGezicht)
        || (nummer >= EersteRondje && nummer <= LaatsteRondje);
}

QSize Plaatjes::NormaleGrootte(int nummer)
{
    if (nummer >= EersteGezicht && nummer <= LaatsteGezicht)
        return QSize(38, 38);
    if (nummer >= EersteRondje && nummer <= LaatsteRondje)
        return QSize(12, 12);
    // Unknown numbers get the card size too, so the replacement picture always has one.
    return QSize(71, 96);
}

QPixmap Plaatjes::Plaatje(int nummer, QSize grootte, qreal ratio)
{
    // Size and ratio are settled before the key is made, so a call without a size shares its cache
    // entry with one that asks for the normal size.
    if (grootte.isEmpty())
        grootte = NormaleGrootte(nummer);
    // Written this way round, the test also catches NaN.
    if (!(ratio > 0))
        ratio = 1.0;
    const QString sleutel = QStringLiteral("%1/%2x%3@%4").arg(nummer).arg(grootte.width()).arg(grootte.height()).arg(ratio);
    if (const QPixmap* bewaard = m_cache.object(sleutel))
        return *bewaard;
    const QPixmap pixmap = Maak(nummer, grootte, ratio);
    // The cache owns its own copy and may drop it at any insert, even at once when it costs too
    // much. So callers get a pixmap by value, never the cache's pointer.
    m_cache.insert(sleutel, new QPixmap(pixmap), Kosten(pixmap));
    return pixmap;
}

QPixmap Plaatjes::Maak(int nummer, QSize grootte, qreal ratio)
{
    if (!Bestaat(nummer))
        return Vervangplaatje(nummer, grootte, ratio);
    const QSize normaal = NormaleGrootte(nummer);
    QImage beeld = LeegBeeld(Fysiek(grootte, ratio));
    QPainter p(&beeld);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // Every drawing works in its picture's normal size.
    p.scale(qreal(beeld.width()) / normaal.width(), qreal(beeld.height()) / normaal.height());
    // The tests below lean on the number ranges rising in this order: faces, backs, characters,
    // markers. Bestaat has already turned away the numbers in between.
    if (nummer <= LaatsteVoorkant) {
        const int index = nummer - EersteVoorkant;
        // Thirteen values to a suit: index 0 is the two of suit 1, index 25 gives 25 % 13 + 2 = 14
        // and 25 / 13 + 1 = 2, the ace of suit 2.
        m_voorkanten->Teken(p, index % 13 + 2, index / 13 + 1, QRectF(QPointF(0, 0), normaal));
    } else if (nummer < EersteGezicht) {
        TekenAchterkant(p, nummer - EersteAchterkant);
    } else if (nummer < EersteRondje) {
        TekenVlinda(p, nummer - EersteGezicht);
    } else {
        TekenRondje(p, nummer);
    }
    // The painter must let go of the image before it is converted.
    p.end();
    return AlsPixmap(beeld, ratio);
}

QPixmap Plaatjes::Achterkant(const QString& keuze, const QString& map, QSize grootte, qreal ratio)
{
    bool getal = false;
    // A number is tried first, so a file whose whole name is a number cannot be chosen. Numbers
    // outside the built-in backs give the standard one.
    const int index = keuze.trimmed().toInt(&getal);
    if (getal)
        return Plaatje(index >= 0 && index < AantalAchterkanten ? EersteAchterkant + index : StandaardAchterkant,
                       grootte, ratio);
    if (keuze.isEmpty())
        return Plaatje(StandaardAchterkant, grootte, ratio);
    const QString pad = AchterkantBestand(map, keuze);
    if (pad.isEmpty())
        return Plaatje(StandaardAchterkant, grootte, ratio);
    return AchterkantUitBestand(pad, grootte, ratio);
}

QStringList Plaatjes::AchterkantPatroon()
{
    QStringList patroon = {QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.jpg"),
                           QStringLiteral("*.jpeg"), QStringLiteral("*.png")};
    // Qt reads this format only where a plugin for it is installed.
    if (QImageReader::supportedImageFormats().contains("wmf"))
        patroon << QStringLiteral("*.wmf");
    return patroon;
}

QString Plaatjes::AchterkantBestand(const QString& map, const QString& naam)
{
    const QDir folder(map);
    if (naam.isEmpty() || map.isEmpty() || naam.contains(QLatin1Char('/')))
        return {};
    // The exact name goes first, so that of two files differing only in capitals the one that was
    // named wins.
    if (QFileInfo(folder.filePath(naam)).isFile())
        return folder.filePath(naam);
    // A name written in other capitals still means the file the player chose.
    const QFileInfoList bestanden = folder.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& bestand : bestanden)
        if (bestand.fileName().compare(naam, Qt::CaseInsensitive) == 0)
            return bestand.filePath();
    return {};
}

namespace {

// The picture at `maat` device pixels; null when it cannot be read or its
// header promises too many pixels. The reader scales while decoding where
// the format allows (JPEG), so a large photo never lies whole in memory.
QImage LeesAchterkant(const QString& pad, QSize maat)
{
    QImageReader lezer(pad);
    const QSize echt = lezer.size();
    // Counted in 64 bits, because 50000 × 50000 is already more than an int holds. A format that
    // does not tell its size beforehand is refused too.
    if (!echt.isValid() || qint64(echt.width()) * echt.height() > Plaatjes::MaxAchterkantPunten)
        return {};
    // Has to be set before read, which does the decoding.
    lezer.setScaledSize(maat);
    return lezer.read();
}

} // namespace

bool Plaatjes::IsLeesbareAchterkant(const QString& pad)
{
    if (!QFileInfo(pad).isFile())
        return false;
    // The header alone can lie (a cut-off file): only a read proves it.
    return !LeesAchterkant(pad, NormaleGrootte(StandaardAchterkant)).isNull();
}

QPixmap Plaatjes::AchterkantUitBestand(const QString& pad, QSize grootte, qreal ratio)
{
    if (grootte.isEmpty())
        grootte = NormaleGrootte(StandaardAchterkant);
    if (!(ratio > 0))
        ratio = 1.0;
    const QFileInfo info(pad);
    // A missing file is not recorded as failed, so it is picked up as soon as it appears.
    if (!info.isFile())
        return Plaatje(StandaardAchterkant, grootte, ratio);
    // A file changed on disk gets a new key, so it is read again.
    const QString bestand = QStringLiteral("%1:%2:%3")
                                .arg(info.absoluteFilePath())
                                .arg(info.lastModified().toMSecsSinceEpoch())
                                .arg(info.size());
    // This key has no picture size in it: one failed read counts for every size, and drawing does
    // not try the file again each time. A new date or length gives a new key and another try.
    if (m_mislukt.contains(bestand))
        return Plaatje(StandaardAchterkant, grootte, ratio);
    const QString sleutel =
        QStringLiteral("bestand:%1/%2x%3@%4").arg(bestand).arg(grootte.width()).arg(grootte.height()).arg(ratio);
    if (const QPixmap* bewaard = m_cache.object(sleutel))
        return *bewaard;
    // Like the table's images, a back file is stretched to the card.
    const QImage beeld = LeesAchterkant(pad, Fysiek(grootte, ratio));
    if (beeld.isNull()) {
        m_mislukt.insert(bestand);
        return Plaatje(StandaardAchterkant, grootte, ratio);
    }
    const QPixmap pixmap = AlsPixmap(beeld, ratio);
    m_cache.insert(sleutel, new QPixmap(pixmap), Kosten(pixmap));
    return pixmap;
}

// A grey card with a cross and its number, for numbers without a picture. It settles size and
// ratio itself, so it can also be called directly.
QPixmap Plaatjes::Vervangplaatje(int nummer, QSize grootte, qreal ratio)
{
    if (grootte.isEmpty())
        grootte = NormaleGrootte(nummer);
    if (!(ratio > 0))
        ratio = 1.0;
    QImage beeld = LeegBeeld(Fysiek(grootte, ratio));
    QPainter p(&beeld);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Scaled by the ratio alone, unlike in Maak, so the drawing below works in the requested size
    // and not the normal one.
    p.scale(ratio, ratio);
    // Half a unit inwards keeps the outline, one unit wide, wholly inside the picture.
    const QRectF vlak(0.5, 0.5, grootte.width() - 1.0, grootte.height() - 1.0);
    p.setPen(QPen(QColor(96, 96, 96), 1));
    p.setBrush(QColor(190, 190, 190));
    const qreal hoek = std::min(vlak.width(), vlak.height()) / 12;
    p.drawRoundedRect(vlak, hoek, hoek);
    p.drawLine(vlak.topLeft(), vlak.bottomRight());
    p.drawLine(vlak.topRight(), vlak.bottomLeft());
    QFont letter(QStringLiteral("Liberation Sans"));
    letter.setBold(true);
    // At 71 × 96 the field is 70 wide, which gives letters of 23. Qt wants a pixel size above 0,
    // hence the minimum.
    letter.setPixelSize(std::max(1, int(std::min(vlak.width() / 3, vlak.height() / 3))));
    p.setFont(letter);
    p.setPen(Qt::black);
    p.drawText(vlak, Qt::AlignCenter, QString::number(nummer));
    p.end();
    return AlsPixmap(beeld, ratio);
}

QString Plaatjes::Kaartspel()
{
    return m_voorkanten->Kaartspel();
}

void Plaatjes::ZetVoorkant(const QString& sleutel)
{
    m_voorkant = sleutel;
    m_voorkantPad = KaartspelPad(sleutel);
    QStringList spellen = m_kaartspellen;
    // The chosen deck comes first and the usual ones stay behind it, so an unusable choice still
    // leaves a deck to draw from.
    if (!m_voorkantPad.isEmpty())
        spellen.prepend(m_voorkantPad);
    // The new object has loaded nothing yet, so reading ahead must be asked for again. If the old
    // one is still reading on its worker, destroying it waits for that to end.
    m_voorkanten = std::make_unique<KaartVoorkanten>(std::move(spellen));
    // Keys hold only the number, size and ratio, not the deck, so the old faces would otherwise
    // keep coming back.
    m_cache.clear();
}

bool Plaatjes::VoorkantMislukt()
{
    // True when a deck was asked for but its file is not found, or when another deck or none came
    // out of the loading. The last test may load the deck, or wait for it.
    return !m_voorkant.isEmpty() && (m_voorkantPad.isEmpty() || Kaartspel() != m_voorkantPad);
}

void Plaatjes::LaadKaartspelAlvast()
{
    m_voorkanten->LaadAlvast();
}

void Plaatjes::LeegCache()
{
    m_cache.clear();
    // Files that failed get another chance as well, even with the same date and size.
    m_mislukt.clear();
}

} // namespace wippel
