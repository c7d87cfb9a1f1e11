// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of the history: the player's total of every game kept, oldest
// first, with the moving average over the last games drawn through them.
// Where there are more games than pixels, each pixel column shows the
// middle half of its games, and the average runs over more games.
#pragma once

#include <QString>
#include <QWidget>

#include <vector>

namespace wippel {

// Element i: the average of element i and the (venster − 1) before it, or
// of all before it near the start.
std::vector<double> Voortschrijdend(const std::vector<int>& waarden, int venster);

inline constexpr int GemiddeldeVenster = 10;
// The games the average runs over for n games: 10, or a hundredth of them.
int GemiddeldeVoor(size_t aantal);

struct GeschiedenisPunten {
    std::vector<int> totalen;
    std::vector<QString> data; // the date of each game, as the axis shows it
};

class GeschiedenisGrafiek : public QWidget {
    Q_OBJECT

public:
    explicit GeschiedenisGrafiek(QWidget* ouder = nullptr);
    void ZetPunten(GeschiedenisPunten punten);
    // The text of an empty chart (nothing at all when the list could not
    // be read: the window says why).
    void ZetLeeg(QString tekst);
    const GeschiedenisPunten& Punten() const { return punten_; }
    QSize sizeHint() const override { return {640, 260}; }
    QSize minimumSizeHint() const override { return {320, 180}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GeschiedenisPunten punten_;
    QString leeg_ = QStringLiteral("Er zijn nog geen spellen bewaard.");
};

} // namespace wippel
