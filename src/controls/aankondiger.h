// SPDX-License-Identifier: GPL-3.0-or-later
// Aankondiger: says a line through the desktop's screen reader without
// taking the keyboard focus. It is an invisible notification of one pixel
// that takes each new text as its name and shows itself anew, which is what
// screen readers speak.
#pragma once

#include <QWidget>

namespace wippel {

class Aankondiger : public QWidget {
    Q_OBJECT

public:
    explicit Aankondiger(QWidget* parent = nullptr);

    void KondigAan(const QString& tekst);
    QString Tekst() const { return accessibleName(); }

signals:
    void Aangekondigd(const QString& tekst);
};

// The announcer of `element`'s window, made there on first use.
Aankondiger* AankondigerVan(QWidget* element);
// Through the announcer of `element`'s window.
void KondigAan(QWidget* element, const QString& tekst);

} // namespace wippel
