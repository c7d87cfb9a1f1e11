// SPDX-License-Identifier: GPL-3.0-or-later
// frmPuntentelling: the scoring rules of a correct and a wrong prediction.
// Changing them starts a new game, so the window only hands its values to
// the game, which asks the player first.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace wippel {

class Spel;

class frmPuntentelling : public QDialog {
    Q_OBJECT

public:
    frmPuntentelling(Spel& spel, QWidget* ouder = nullptr);

    // The number at the start of a box's text: a leading digit, else 0.
    static int Getalwaarde(const QString& tekst);
    // What a box stands for: the stored value while its text is untouched.
    static int Waarde(const QLineEdit* vak, int opgeslagen);

    QLineEdit* txtPuntenPerSlag = nullptr;
    QLineEdit* txtStrafpuntenPerSlag = nullptr;
    QRadioButton* optFoutVoorspeldNul = nullptr;    // "0 punten"
    QRadioButton* optFoutVoorspeldAftrek = nullptr; // "10 punten - ... per slag verschil"
    QCheckBox* chkNegatiefMogelijk = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAnnuleren = nullptr;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void ZetInGat(QLineEdit* vak, QWidget* naast, int tekstLinks, const QString& voor, const QString& gat);
    void OptieGekozen();
    void OK();

    Spel& spel_;
};

} // namespace wippel
