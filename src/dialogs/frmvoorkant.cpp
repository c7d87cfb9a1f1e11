// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmvoorkant.h"

#include "core/opties.h"
#include "resources/kaartspellen.h"
#include "resources/plaatjes.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace wippel {

namespace {

// Lets the user pick a deck from a list of sample rows that a worker thread fills. The constructor
// builds the window, adds row 0, collects the decks to read and starts the thread last. The thread
// makes images and posts them to the window's own thread, where widgets, options and klaar_ are
// handled; the stop flag is the one member both sides use directly. Each row carries its key under
// SleutelRol, and Bevestig stores the key of the current row in the options.
constexpr QSize VoorbeeldKaart(71, 96);
constexpr int SleutelRol = Qt::UserRole;

// The samples as they are, also in the selected row: the chosen deck's
// colours matter most.
QIcon Voorbeeld(const QImage& rij)
{
    QIcon icoon;
    if (rij.isNull())
        return icoon;
    // QPixmap belongs to the GUI thread, which is why the worker delivers a QImage and the
    // conversion waits until here.
    const QPixmap beeld = QPixmap::fromImage(rij);
    icoon.addPixmap(beeld, QIcon::Normal);
    icoon.addPixmap(beeld, QIcon::Selected);
    return icoon;
}

} // namespace

frmVoorkant::frmVoorkant(Opties& opties, QStringList mappen, QWidget* ouder) : QDialog(ouder), opties_(opties)
{
    setWindowTitle(QStringLiteral("Kaartvoorkant"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* uitleg = new QLabel(QStringLiteral("Kies het kaartspel waarvan de voorkanten van de kaarten komen."), this);
    lstVoorkant = new QListWidget(this);
    // Room for five cards and 16 pixels extra: 5 * 71 + 16 = 371 wide, 96 high.
    lstVoorkant->setIconSize(QSize(VoorbeeldKaart.width() * 5 + 16, VoorbeeldKaart.height()));
    lstVoorkant->setSpacing(4);
    lstVoorkant->setUniformItemSizes(true);
    lstVoorkant->setMinimumSize(560, 380);
    lstVoorkant->setAccessibleName(QStringLiteral("Kaartspellen"));

    auto* knoppen = new QDialogButtonBox(this);
    cmdOk = knoppen->addButton(QStringLiteral("&Ok"), QDialogButtonBox::AcceptRole);
    cmdAnnuleren = knoppen->addButton(QStringLiteral("&Annuleren"), QDialogButtonBox::RejectRole);
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &frmVoorkant::Bevestig);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstVoorkant, &QListWidget::itemActivated, this, [this] { Bevestig(); });

    auto* geheel = new QVBoxLayout(this);
    geheel->addWidget(uitleg);
    geheel->addWidget(lstVoorkant, 1);
    geheel->addWidget(knoppen);

    // Row 0, the usual deck, is there at once; the others follow as read.
    VoegToe(QString(), QStringLiteral("Gewone kaarten"), QImage());
    // Gives Ok a valid choice from the start. If the stored deck turns up later, VoegToe moves the
    // selection to it; if it does not, row 0 stays selected.
    Kies(0);
    // Read here because the worker must not query the widget.
    const qreal ratio = devicePixelRatioF();
    struct Taak {
        QString sleutel;
        QString naam;
        QStringList spellen;
    };
    // The empty name marks the task for row 0, whose sample is filled in later instead of adding a
    // row.
    std::vector<Taak> taken{{QString(), QString(), Plaatjes::StandaardKaartspellen()}};
    for (const Kaartspel& spel : GeinstalleerdeKaartspellen(mappen))
        taken.push_back({spel.sleutel, spel.naam, {spel.pad}});

    lezer_ = std::thread([this, taken = std::move(taken), ratio] {
        for (const Taak& taak : taken) {
            // Tested before each deck, so closing the window waits for at most the one being read.
            if (stoppen_)
                return;
            const QImage voorbeeld = KaartspelVoorbeeld(taak.spellen, VoorbeeldKaart, ratio);
            // Queued to the window, which drops them once it is gone.
            QMetaObject::invokeMethod(this, [this, taak, voorbeeld] {
                if (taak.naam.isEmpty()) {
                    // Row 0 keeps its place, because VoegToe appends at the end.
                    lstVoorkant->item(0)->setIcon(Voorbeeld(voorbeeld));
                } else if (!voorbeeld.isNull()) {
                    VoegToe(taak.sleutel, taak.naam, voorbeeld);
                }
            });
        }
        // Posted after the samples, and queued calls arrive in order, so the rows are in place
        // when Gelezen is emitted.
        QMetaObject::invokeMethod(this, [this] {
            klaar_ = true;
            emit Gelezen();
        });
    });
}

frmVoorkant::~frmVoorkant()
{
    // The flag goes first to keep the join short. The join is required: destroying a std::thread
    // that is still joinable ends the program, and the worker uses this object.
    stoppen_ = true;
    lezer_.join();
}

void frmVoorkant::VoegToe(const QString& sleutel, const QString& naam, const QImage& voorbeeld)
{
    // Constructing the item with the list as parent appends it and gives the list ownership.
    auto* rij = new QListWidgetItem(Voorbeeld(voorbeeld), naam, lstVoorkant);
    rij->setData(SleutelRol, sleutel);
    rij->setToolTip(sleutel.isEmpty() ? naam : sleutel);
    if (!sleutel.isEmpty() && sleutel == QString::fromStdString(opties_.Voorkant))
        Kies(lstVoorkant->count() - 1);
}

QStringList frmVoorkant::Sleutels() const
{
    QStringList sleutels;
    for (int i = 0; i < lstVoorkant->count(); ++i)
        sleutels << lstVoorkant->item(i)->data(SleutelRol).toString();
    return sleutels;
}

int frmVoorkant::Gekozen() const
{
    return lstVoorkant->currentRow();
}

void frmVoorkant::Kies(int n)
{
    // A row outside the list is ignored and the selection stays as it was.
    if (n >= 0 && n < lstVoorkant->count())
        lstVoorkant->setCurrentRow(n);
}

void frmVoorkant::Bevestig()
{
    const int n = Gekozen();
    // Without a selection the key is empty, the same key that row 0 carries.
    const QString keuze = n >= 0 ? lstVoorkant->item(n)->data(SleutelRol).toString() : QString();
    // Stored before the signal, so that a receiver that reads the options already finds the new
    // deck.
    opties_.Voorkant = keuze.toStdString();
    emit VoorkantGekozen(keuze);
    accept();
}

} // namespace wippel
