// SPDX-License-Identifier: GPL-3.0-or-later
// Aankondiger: says lines through the desktop's screen reader without
// taking the keyboard focus, in the order they come and none lost. Each line
// is an invisible notification of one pixel that shows itself with that
// line as its name, which is what screen readers speak. A screen reader
// reads the name when it gets to the event, so a notification keeps its
// line a while before it takes another; and lines said before the window
// is active wait until it is, as earlier ones are not heard.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include <deque>

namespace wippel {

// One line on its way to the screen reader.
class Melding : public QWidget {
    Q_OBJECT

public:
    explicit Melding(QWidget* parent);
    QElapsedTimer getoond;
};

class Aankondiger : public QWidget {
    Q_OBJECT

public:
    explicit Aankondiger(QWidget* parent = nullptr);

    void KondigAan(const QString& tekst);
    // Whether the player's last press was a key rather than the mouse.
    static bool OpToetsenbord();
    // The last line said.
    QString Tekst() const { return laatste_; }
    // The notification that says it.
    Melding* LaatsteMelding() const { return laatsteMelding_; }

signals:
    void Aangekondigd(const QString& tekst);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void Zeg(const QString& tekst);
    void ZegWachtende();

    std::deque<Melding*> meldingen_; // the one shown longest ago first
    QStringList wachtend_;
    QString laatste_;
    Melding* laatsteMelding_ = nullptr;
};

// The announcer of `element`'s window, made there on first use.
Aankondiger* AankondigerVan(QWidget* element);
// Through the announcer of `element`'s window.
void KondigAan(QWidget* element, const QString& tekst);

} // namespace wippel
