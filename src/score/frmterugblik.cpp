// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmterugblik.h"

#include "core/fouten.h"
#include "players/computerspeler.h"

#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace wippel {

namespace {

// The player waits for the answer: a second is all he gets.
constexpr std::chrono::milliseconds Bedenktijd{1000};

} // namespace

frmTerugblik::frmTerugblik(const SpelStaat& begin, int ronde, QWidget* ouder, std::unique_ptr<Stoel> spelers,
                           std::vector<Kaart> echt)
    : QDialog(ouder), begin_(begin), spelers_(std::move(spelers)), echt_(std::move(echt))
{
    if (!spelers_)
        spelers_ = std::make_unique<ComputerSpeler>();
    setWindowTitle(QStringLiteral("Had ik het kunnen halen?"));
    const int kaarten = begin.KaartenPerRonde[ronde];
    auto* kop = new QLabel(QStringLiteral("Ronde %1, %2 %3, troef %4; je bod was %5.")
                               .arg(ronde)
                               .arg(kaarten)
                               .arg(kaarten == 1 ? QStringLiteral("kaart") : QStringLiteral("kaarten"))
                               .arg(QString::fromStdString(KaartNaam(begin.TroefKaart)))
                               .arg(begin.Spelers[1].Voorspelling),
                           this);
    lblUitkomst = new QLabel(QStringLiteral("Even narekenen..."), this);
    lblUitkomst->setWordWrap(true);
    lblUitkomst->setMinimumWidth(360);
    lblUitkomst->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdSluiten = new QPushButton(QStringLiteral("&Sluiten"), this);
    cmdSluiten->setDefault(true);
    connect(cmdSluiten, &QPushButton::clicked, this, &QDialog::accept);

    auto* geheel = new QVBoxLayout(this);
    geheel->addWidget(kop);
    geheel->addSpacing(6);
    geheel->addWidget(lblUitkomst, 1);
    geheel->addWidget(cmdSluiten, 0, Qt::AlignRight);

    // The search has its own copy of the round and its own seat players.
    draad_ = QThread::create([this] {
        try {
            blik_ = KijkTerug(begin_, Regels::Van(begin_.opties), *spelers_, Bedenktijd, echt_);
        } catch (const FataleFout&) {
            // A check of the computer players failed on a line never played:
            // nothing to tell, and no reason to end the game.
            mislukt_ = true;
        }
    });
    connect(draad_, &QThread::finished, this, [this] {
        lblUitkomst->setText(mislukt_ ? QStringLiteral("Deze ronde kan ik niet narekenen.")
                                      : QString::fromStdString(TerugblikTekst(blik_)));
        adjustSize();
        klaar_ = true;
        emit Uitgerekend();
    });
    draad_->start();
}

frmTerugblik::~frmTerugblik()
{
    // At most the second of thinking it was given.
    draad_->wait();
    delete draad_;
}

} // namespace wippel
