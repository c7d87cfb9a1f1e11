// SPDX-License-Identifier: GPL-3.0-or-later
#include "kaartspellen.h"

#include "kaartvoorkanten.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace wippel {

namespace {

// "anglo_modern_4_color" becomes "Anglo modern (vier kleuren)".
QString NaamVanBestand(const QString& basis)
{
    QString naam = basis;
    naam.replace(QLatin1Char('_'), QLatin1Char(' ')).replace(QLatin1Char('-'), QLatin1Char(' '));
    // This matches only because the underscores have already become spaces.
    naam.replace(QStringLiteral(" 4 color"), QStringLiteral(" (vier kleuren)"));
    if (!naam.isEmpty())
        naam[0] = naam[0].toUpper();
    return naam;
}

// The first deck with a key wins, so the order of the folders decides which copy is kept.
void VoegToe(std::vector<Kaartspel>& spellen, Kaartspel spel)
{
    const bool al = std::any_of(spellen.begin(), spellen.end(),
                                [&spel](const Kaartspel& ander) { return ander.sleutel == spel.sleutel; });
    if (!al)
        spellen.push_back(std::move(spel));
}

} // namespace

QStringList GegevensMappen()
{
    QStringList mappen = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // Both spellings are checked because the list compares plain text; a miss would have the same
    // folder searched twice.
    if (!mappen.contains(QStringLiteral("/usr/share")) && !mappen.contains(QStringLiteral("/usr/share/")))
        mappen << QStringLiteral("/usr/share");
    return mappen;
}

std::vector<Kaartspel> GeinstalleerdeKaartspellen(const QStringList& mappen)
{
    std::vector<Kaartspel> spellen;
    for (const QString& map : mappen) {
        const QDir gnome(map + QStringLiteral("/aisleriot/cards"));
        // The key leaves out the data folder, so the same deck file in two folders gets the same
        // key and VoegToe drops the second.
        for (const QFileInfo& bestand :
             gnome.entryInfoList({QStringLiteral("*.svg"), QStringLiteral("*.svgz")}, QDir::Files, QDir::Name))
            VoegToe(spellen, {QStringLiteral("aisleriot/cards/") + bestand.fileName(),
                              NaamVanBestand(bestand.completeBaseName()), bestand.filePath()});

        // A KDE deck is a folder with index.desktop naming its SVG file.
        const QDir kde(map + QStringLiteral("/carddecks"));
        for (const QFileInfo& deck : kde.entryInfoList({QStringLiteral("svg-*")}, QDir::Dirs, QDir::Name)) {
            // The index is read as an INI file: the part before the slash in a key is the group,
            // the part after it the entry. A missing index simply gives empty values.
            const QSettings index(deck.filePath() + QStringLiteral("/index.desktop"), QSettings::IniFormat);
            const QString svg = index.value(QStringLiteral("KDE Backdeck/SVG")).toString();
            // The SVG must be a bare file name inside the deck's own folder; a value with a slash
            // in it is passed over.
            if (svg.isEmpty() || svg.contains(QLatin1Char('/')) || !QFileInfo(deck.filePath() + QLatin1Char('/') + svg).isFile())
                continue;
            QString naam = index.value(QStringLiteral("KDE Backdeck/Name[nl]")).toString();
            if (naam.isEmpty())
                naam = index.value(QStringLiteral("KDE Backdeck/Name")).toString();
            // Without a name in the index the folder name serves, less its "svg-": "svg-my-deck"
            // becomes "My deck".
            if (naam.isEmpty())
                naam = NaamVanBestand(deck.fileName().mid(4));
            VoegToe(spellen, {QStringLiteral("carddecks/") + deck.fileName() + QLatin1Char('/') + svg, naam,
                              deck.filePath() + QLatin1Char('/') + svg});
        }
    }
    // Sorting waits until every folder is read, because the search order settles the duplicates.
    std::sort(spellen.begin(), spellen.end(), [](const Kaartspel& a, const Kaartspel& b) {
        return QString::localeAwareCompare(a.naam, b.naam) < 0;
    });
    return spellen;
}

QString KaartspelPad(const QString& sleutel, const QStringList& mappen)
{
    // Only a file below a data folder: a key from an edited settings file
    // must not reach elsewhere.
    if (sleutel.isEmpty() || QDir::isAbsolutePath(sleutel) || sleutel.contains(QStringLiteral("..")))
        return {};
    for (const QString& map : mappen) {
        // filePath returns an absolute name unchanged, whatever the folder, so the check above has
        // to come first.
        const QString pad = QDir(map).filePath(sleutel);
        if (QFileInfo(pad).isFile())
            return pad;
    }
    return {};
}

QImage KaartspelVoorbeeld(const QStringList& spellen, QSize kaart, qreal ratio)
{
    KaartVoorkanten spel(spellen);
    // Asking for the deck loads it. Without this test Teken would fall back on our own faces, and
    // the sample would show a deck that is not there.
    if (spel.Kaartspel().isEmpty())
        return {};
    static constexpr int kaarten[][2] = {{14, 3}, {13, 4}, {12, 1}, {11, 2}, {10, 4}};
    constexpr int tussen = 4;
    const int aantal = static_cast<int>(std::size(kaarten));
    // The size is in device pixels: five cards of 71 × 96 with gaps of 4 are 371 wide, so at ratio
    // 2 the image is 742 × 192.
    QImage rij((QSizeF(kaart.width() * aantal + tussen * (aantal - 1), kaart.height()) * ratio).toSize(),
               QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that the places below can stay in logical units.
    rij.setDevicePixelRatio(ratio);
    rij.fill(Qt::transparent);
    QPainter p(&rij);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (int i = 0; i < aantal; ++i)
        spel.Teken(p, kaarten[i][0], kaarten[i][1],
                   QRectF(i * (kaart.width() + tussen), 0, kaart.width(), kaart.height()));
    return rij;
}

} // namespace wippel
