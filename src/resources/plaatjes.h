// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture of the table by its number: the card faces 101..152, the
// card backs 200..209 or a back from a picture file, the hostess's faces
// 300..304 and the bid markers 400..404. Each picture is rendered at the
// size and device pixel ratio it is shown at, and kept in a cache.
#pragma once

#include <QCache>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

namespace wippel {

inline constexpr int EersteVoorkant = 101;
inline constexpr int LaatsteVoorkant = 152;
inline constexpr int EersteAchterkant = 200;
inline constexpr int AantalAchterkanten = 10;
inline constexpr int StandaardAchterkant = 200;
inline constexpr int EersteGezicht = 300;
inline constexpr int LaatsteGezicht = 304;
inline constexpr int EersteRondje = 400;
inline constexpr int LaatsteRondje = 404;

class KaartVoorkanten;

class Plaatjes {
public:
    // The deck files to try, in order; the first that holds all 52 faces is
    // used. With none usable the faces are drawn by our own code.
    explicit Plaatjes(QStringList kaartspellen = StandaardKaartspellen());
    ~Plaatjes();
    Plaatjes(const Plaatjes&) = delete;
    Plaatjes& operator=(const Plaatjes&) = delete;

    // The installed decks we like best, most readable first.
    static QStringList StandaardKaartspellen();

    // The one provider of the running game, made on first use. Its cache
    // is emptied when the application object goes away.
    static Plaatjes& Gedeeld();

    static bool Bestaat(int nummer);
    // 71 × 96 for faces and backs, 38 × 38 for the hostess, 12 × 12 for the
    // markers; 71 × 96 for an unknown number.
    static QSize NormaleGrootte(int nummer);

    // Picture `nummer` at `grootte` device-independent pixels (empty: its
    // normal size), sharp at device pixel ratio `ratio`. An unknown number
    // gives the placeholder.
    QPixmap Plaatje(int nummer, QSize grootte = {}, qreal ratio = 1.0);

    // The back of the option text `keuze`: a number 0..9 is a built-in back,
    // any other text a file name in `map`. What cannot be shown gives 200.
    QPixmap Achterkant(const QString& keuze, const QString& map, QSize grootte = {}, qreal ratio = 1.0);
    // A back stretched from a picture file, read at the size it is shown;
    // 200 when the file is missing, is a folder, is no picture Qt can read
    // or promises more than MaxAchterkantPunten pixels. A file that failed is
    // not read again until it changes on disk or VergeetMislukteAchterkanten.
    QPixmap AchterkantUitBestand(const QString& pad, QSize grootte = {}, qreal ratio = 1.0);
    // The player chose a back: try every file again.
    void VergeetMislukteAchterkanten() { m_mislukt.clear(); }
    // Whether the file is a picture the chooser offers: its header names a
    // size of at most MaxAchterkantPunten pixels, and a small read of it works.
    static bool IsLeesbareAchterkant(const QString& pad);
    // More than any card back needs, a photo of 16 megapixels included: a
    // larger picture is never decoded.
    static constexpr qint64 MaxAchterkantPunten = 4096LL * 4096;
    // The picture files the back folder offers: the patterns of the formats
    // this Qt can read.
    static QStringList AchterkantPatroon();
    // The file in `map` that the name `naam` stands for: the file of that very
    // name, else the first, in the folder's order, whose name differs only in
    // case; empty when there is none.
    static QString AchterkantBestand(const QString& map, const QString& naam);

    // A grey card with the number on it, for what cannot be drawn.
    static QPixmap Vervangplaatje(int nummer, QSize grootte = {}, qreal ratio = 1.0);

    // The deck file the faces come from; empty when our own faces are used.
    QString Kaartspel();
    // The faces from the deck of Voorkant key `sleutel` (empty: the decks
    // given at construction), read as any deck is, at the first need. A deck
    // that is gone or cannot give all 52 faces leaves those decks in use.
    void ZetVoorkant(const QString& sleutel);
    // Whether the chosen deck could not be used (this reads it when needed).
    bool VoorkantMislukt();
    // Starts reading the deck on a worker thread; a face drawn before it is
    // read waits for it.
    void LaadKaartspelAlvast();

    void LeegCache();

private:
    QPixmap Maak(int nummer, QSize grootte, qreal ratio);

    QStringList m_kaartspellen;
    QString m_voorkant;
    QString m_voorkantPad;
    std::unique_ptr<KaartVoorkanten> m_voorkanten;
    QCache<QString, QPixmap> m_cache;
    // Back files (path, time and size) that are no picture: decoding them
    // at every repaint would take the whole processor.
    QSet<QString> m_mislukt;
};

} // namespace wippel
