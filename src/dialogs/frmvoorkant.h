// SPDX-License-Identifier: GPL-3.0-or-later
// frmVoorkant: the choice of the deck the card faces come from, beside the
// card back chooser: the usual deck and every complete deck installed, each
// shown as a row of sample cards. The decks are read on a worker thread, so
// the window opens at once and fills as they come.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <atomic>
#include <thread>

class QListWidget;
class QPushButton;

namespace wippel {

struct Opties;

class frmVoorkant : public QDialog {
    Q_OBJECT

public:
    // `mappen`: the data folders to look for decks in.
    frmVoorkant(Opties& opties, QStringList mappen, QWidget* ouder = nullptr);
    ~frmVoorkant() override;

    // Whether every deck has been read.
    bool Klaar() const { return klaar_; }
    // What choosing row n stores in Voorkant; row 0 is the usual deck ("").
    QStringList Sleutels() const;
    int Gekozen() const;
    void Kies(int n);
    // Stores the selected deck in the options and closes the window.
    void Bevestig();

    QListWidget* lstVoorkant = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdAnnuleren = nullptr;

signals:
    // The option changed to `voorkant`: the faces on the table must follow.
    void VoorkantGekozen(const QString& voorkant);
    // Every deck has been read.
    void Gelezen();

private:
    void VoegToe(const QString& sleutel, const QString& naam, const QImage& voorbeeld);

    Opties& opties_;
    std::atomic<bool> stoppen_{false};
    std::thread lezer_;
    bool klaar_ = false;
};

} // namespace wippel
