// SPDX-License-Identifier: GPL-3.0-or-later
// ToetsWacht: keeps keys meant for what came before away from a window part
// that has just appeared (the podium, the box that asks a name). A key
// still down or repeating, or pressed twice in a hurry, belongs to what was
// on screen: a press counts only a moment after Start, and a release only
// after such a press.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSet>

namespace wippel {

class ToetsWacht : public QObject {
public:
    static constexpr int Bedenktijd = 1000; // ms

    explicit ToetsWacht(QObject* parent = nullptr, int bedenktijdMs = Bedenktijd);

    // Guards the keys that reach `object`.
    void Bewaak(QObject* object);
    // The part has just appeared: the moment starts now.
    void Start();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    int bedenktijd_;
    QElapsedTimer getoond_;
    QSet<int> ingedrukt_;
};

} // namespace wippel
