// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the boxes and dialogs a command opens, as the player would: each
// modal window that appears is handed once to the test's answer.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace wippel::test {

class Beantwoorder {
public:
    explicit Beantwoorder(std::function<void(QWidget*)> antwoord)
        : m_antwoord(std::move(antwoord))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modaal = QApplication::activeModalWidget();
            if (modaal && modaal != m_vorige) {
                m_vorige = modaal;
                m_antwoord(modaal);
            }
        });
        m_timer.start();
    }

private:
    std::function<void(QWidget*)> m_antwoord;
    QPointer<QWidget> m_vorige;
    QTimer m_timer;
};

// Puts `pad` in a file dialog's name box. The dialog keeps a name the player
// is typing: once the window system has given the box the focus (a moment
// of its own choosing), selectFile alone would leave the proposed name.
inline void KiesBestand(QFileDialog* dialoog, const QString& pad)
{
    if (QWidget* focus = dialoog->focusWidget())
        focus->clearFocus();
    dialoog->selectFile(pad);
}

// What a message box showed, and the click on one of its buttons.
struct Box {
    QString titel;
    QString tekst;
    QMessageBox::Icon icoon = QMessageBox::NoIcon;
    QStringList knoppen;
};

inline Box KlikOpBox(QWidget* modaal, QMessageBox::StandardButton knop)
{
    Box box;
    auto* bericht = qobject_cast<QMessageBox*>(modaal);
    if (!bericht) {
        modaal->close(); // not what the test waits for: let it fail, not hang
        return box;
    }
    box.titel = bericht->windowTitle();
    box.tekst = bericht->text();
    box.icoon = bericht->icon();
    for (QAbstractButton* b : bericht->buttons())
        box.knoppen << b->text();
    box.knoppen.sort();
    if (QAbstractButton* b = bericht->button(knop))
        b->click();
    return box;
}

} // namespace wippel::test
