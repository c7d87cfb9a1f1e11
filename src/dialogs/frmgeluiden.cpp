#include "frmgeluiden.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wippel {

namespace {

QString Tekst(const std::string& s)
{
    return QString::fromStdString(s);
}

QString KiesMetBureaublad(QWidget* ouder, const QString& gebeurtenis, const QString& huidig)
{
    const QString begin = huidig.isEmpty() ? QString() : QFileInfo(huidig).absolutePath();
    // libcanberra plays WAV and Ogg Vorbis.
    return QFileDialog::getOpenFileName(ouder, QStringLiteral("Geluid voor \"%1\"").arg(gebeurtenis), begin,
                                        QStringLiteral("Geluiden (*.wav *.ogg *.oga);;Alle bestanden (*)"));
}

} // namespace

frmGeluiden::frmGeluiden(Register& schema, GeluidSpeler& speler, QWidget* parent)
    : QDialog(parent), schema_(schema), speler_(speler)
{
    setWindowTitle(QStringLiteral("Geluiden"));
    kiezer_ = [this](const QString& gebeurtenis, const QString& huidig) {
        return KiesMetBureaublad(this, gebeurtenis, huidig);
    };

    auto* uitleg = new QLabel(QStringLiteral("Kies bij elke gebeurtenis het geluid dat Wippel laat horen. "
                                             "Zonder bestand blijft het stil."));
    uitleg->setWordWrap(true);

    auto* rooster = new QGridLayout;
    rooster->setColumnStretch(1, 1);
    for (int i = 0; i < Aantal; ++i) {
        const QString gebeurtenis = Tekst(GeluidGebeurtenissen[i]);
        auto* naam = new QLabel(gebeurtenis);
        txtPad_[i] = new QLineEdit;
        txtPad_[i]->setReadOnly(true);
        txtPad_[i]->setPlaceholderText(QStringLiteral("(geen geluid)"));
        txtPad_[i]->setMinimumWidth(320);
        naam->setBuddy(txtPad_[i]);
        cmdKies_[i] = new QPushButton(QStringLiteral("Kiezen..."));
        cmdWis_[i] = new QPushButton(QStringLiteral("Wissen"));
        cmdTest_[i] = new QPushButton(QStringLiteral("Test"));
        cmdKies_[i]->setToolTip(QStringLiteral("Een ander geluid kiezen voor \"%1\"").arg(gebeurtenis));
        cmdWis_[i]->setToolTip(QStringLiteral("Geen geluid bij \"%1\"").arg(gebeurtenis));
        cmdTest_[i]->setToolTip(QStringLiteral("Het geluid van \"%1\" laten horen").arg(gebeurtenis));
        for (QPushButton* knop : {cmdKies_[i], cmdWis_[i], cmdTest_[i]})
            knop->setAutoDefault(false);
        connect(cmdKies_[i], &QPushButton::clicked, this, [this, i] { Kies(i); });
        connect(cmdWis_[i], &QPushButton::clicked, this, [this, i] { Wis(i); });
        connect(cmdTest_[i], &QPushButton::clicked, this, [this, i] { Test(i); });

        rooster->addWidget(naam, i, 0);
        rooster->addWidget(txtPad_[i], i, 1);
        rooster->addWidget(cmdKies_[i], i, 2);
        rooster->addWidget(cmdWis_[i], i, 3);
        rooster->addWidget(cmdTest_[i], i, 4);
        Toon(i);
    }

    auto* sluiten = new QPushButton(QStringLiteral("Sluiten"));
    sluiten->setDefault(true);
    connect(sluiten, &QPushButton::clicked, this, &QDialog::accept);
    auto* onder = new QHBoxLayout;
    onder->addStretch();
    onder->addWidget(sluiten);

    auto* geheel = new QVBoxLayout(this);
    geheel->addWidget(uitleg);
    geheel->addLayout(rooster);
    geheel->addLayout(onder);
}

void frmGeluiden::Kies(int i)
{
    const QString gekozen = kiezer_(Tekst(GeluidGebeurtenissen[i]), txtPad_[i]->text());
    if (!gekozen.isEmpty())
        Zet(i, gekozen);
}

void frmGeluiden::Wis(int i)
{
    // An empty entry, not a removed one: the player chose silence.
    Zet(i, QString());
}

void frmGeluiden::Test(int i)
{
    const std::string pad = LeesRegistry(schema_, SchemaSleutel(GeluidGebeurtenissen[i]));
    if (pad.empty())
        return;
    speler_.Stop();
    speler_.Speel(pad);
}

void frmGeluiden::Zet(int i, const QString& pad)
{
    schema_.Schrijf(SchemaSleutel(GeluidGebeurtenissen[i]), pad.toStdString());
    // At once, as the registry does: the game may close before the window.
    schema_.Bewaar();
    Toon(i);
}

void frmGeluiden::Toon(int i)
{
    const QString pad = Tekst(LeesRegistry(schema_, SchemaSleutel(GeluidGebeurtenissen[i])));
    // The end of the path, with the file's name, stays in view.
    txtPad_[i]->setText(pad);
    txtPad_[i]->setCursorPosition(static_cast<int>(pad.size()));
    txtPad_[i]->setToolTip(pad);
    cmdWis_[i]->setEnabled(!pad.isEmpty());
    cmdTest_[i]->setEnabled(!pad.isEmpty());
}

} // namespace wippel
