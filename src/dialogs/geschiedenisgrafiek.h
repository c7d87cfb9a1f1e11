// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of the history: the player's total of every game kept, oldest
// first, with the moving average over the last games drawn through them.
#pragma once

#include <QString>
#include <QWidget>

#include <vector>

namespace wippel {

// Element i: the average of element i and the (venster − 1) before it, or
// of all before it near the start.
std::vector<double> Voortschrijdend(const std::vector<int>& waarden, int venster);

inline constexpr int GemiddeldeVenster = 10;

struct GeschiedenisPunten {
    std::vector<int> totalen;
    std::vector<QString> data; // the date of each game, as the axis shows it
};

class GeschiedenisGrafiek : public QWidget {
    Q_OBJECT

public:
    explicit GeschiedenisGrafiek(QWidget* ouder = nullptr);
    void ZetPunten(GeschiedenisPunten punten);
    const GeschiedenisPunten& Punten() const { return punten_; }
    QSize sizeHint() const override { return {640, 260}; }
    QSize minimumSizeHint() const override { return {320, 180}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GeschiedenisPunten punten_;
};

} // namespace wippel
