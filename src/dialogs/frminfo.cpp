// SPDX-License-Identifier: GPL-3.0-or-later
#include "frminfo.h"

#include "resources/plaatjes.h"
#include "look/lettertypen.h"
#include "score/scoretekening.h"
#include "taal/taal.h"
#include "uitgave.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <array>

namespace wippel {

namespace {

// The program date starts at this value and keeps it when the program file is not found. It is a
// valid date, so the version line still prints one, where a null QDate would leave the brackets
// empty.
const QDate NulDatum(1899, 12, 30);

// Our sans-serif runs wider than the face the window was drawn for: the
// description gets a third line, and all below it moves down by as much.
constexpr int DerdeRegel = 240;
// The licence line under "Dit programma is gratis." moves the button down.
constexpr int LicentieRegel = 240;

// A link: blue and underlined, red while a mouse button is held on it.
class KoppelingLabel : public QLabel {
public:
    // The callback runs on release, not on press. It may be empty, which mouseReleaseEvent tests
    // before calling it.
    KoppelingLabel(const QString& tekst, std::function<void()> klik, QWidget* ouder)
        : QLabel(tekst, ouder), klik_(std::move(klik))
    {
        QFont font = SchreefloosLetter(8.25);
        font.setUnderline(true);
        setFont(font);
        setCursor(Qt::PointingHandCursor);
        setAlignment(Qt::AlignCenter);
        Kleur(Qt::blue);
    }

protected:
    // QLabel's own handler is not called, so the event stays accepted. That makes the label the
    // mouse grabber, and it receives the release even when the pointer has left it by then.
    void mousePressEvent(QMouseEvent*) override { Kleur(Qt::red); }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The colour goes back before the callback runs, since the callback can put up a message
        // box and the link should not stay red behind it.
        Kleur(Qt::blue);
        // Letting go outside the label cancels the click, as with a button.
        if (rect().contains(event->position().toPoint()) && klik_)
            klik_();
    }

private:
    void Kleur(Qt::GlobalColor kleur)
    {
        // A widget's palette can only be read as a copy, so the changed copy has to be set again
        // to take effect.
        QPalette p = palette();
        p.setColor(QPalette::WindowText, kleur);
        setPalette(p);
    }

    std::function<void()> klik_;
};

// The game's icon: a back and the ace of hearts, fanned.
QPixmap Icoon(qreal ratio)
{
    // The pixmap is made in device pixels but painted in logical units: at a ratio of 1.5 it holds
    // 48 x 48 pixels, while the drawing below still counts to 32. The ratio must be set before the
    // painter starts.
    QPixmap beeld(QSize(32, 32) * ratio);
    beeld.setDevicePixelRatio(ratio);
    // A new pixmap has undefined contents, and the cards leave the corners uncovered.
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize kaart(20, 27);
    Plaatjes& plaatjes = Plaatjes::Gedeeld();
    // Both cards turn about this point. The first rectangle starts at -10 for a width of 20, so
    // that card is centred sideways on it.
    p.translate(13, 19);
    p.rotate(-15);
    p.drawPixmap(QRect(QPoint(-10, -14), kaart), plaatjes.Plaatje(StandaardAchterkant, kaart, ratio * 2));
    // Rotations add up: -15 + 30 puts the second card at +15 degrees. It starts at -6 instead of
    // -10, which shifts it 4 units along its own tilted axis and opens the fan.
    p.rotate(30);
    p.drawPixmap(QRect(QPoint(-6, -14), kaart), plaatjes.Plaatje(LaatsteVoorkant, kaart, ratio * 2));
    return beeld;
}

// The banner: the game's name in large letters on the table's green.
QPixmap Banier(QSize maat, qreal ratio)
{
    // Sized in device pixels like the icon. No transparent fill is needed here, because the green
    // rectangle covers the whole pixmap.
    QPixmap beeld(maat * ratio);
    beeld.setDevicePixelRatio(ratio);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRect(QPoint(), maat), QColor(TafelGroen));
    QFont font = SchreefLetter(24, true);
    font.setItalic(true);
    p.setFont(font);
    const QRect vlak(QPoint(), maat);
    // The dark copy, 2 units to the right and down, is the shadow. It is drawn first so that the
    // bright letters lie over it.
    p.setPen(QColor(0, 64, 0));
    p.drawText(vlak.translated(2, 2), Qt::AlignCenter, QString::fromUtf8(ApplicatieTitel));
    p.setPen(QColor(Geel));
    p.drawText(vlak, Qt::AlignCenter, QString::fromUtf8(ApplicatieTitel));
    return beeld;
}

// A text centred across the window's width (240 .. 4845 twips).
QLabel* Gecentreerd(QWidget* ouder, const QString& tekst, int top, int hoogte = 255)
{
    // The label belongs to `ouder`. An empty text still gives a label, but a hidden one, so
    // callers need not test for null. The height is fixed and does not grow with wrapped text; the
    // caller must pass enough and move its own `top` on.
    auto* label = new QLabel(tekst, ouder);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setGeometry(Twips(240, top, 4605, hoogte));
    label->setVisible(!tekst.isEmpty());
    return label;
}

} // namespace

QString VersieRegel(int major, int minor, int revisie, const QDate& datum)
{
    // The minor number is padded to two digits: 2 and 5 give "2.05", 2 and 12 give "2.12".
    const QString versie = QStringLiteral("%1.%2").arg(major).arg(minor, 2, 10, QLatin1Char('0'));
    // The day without a leading zero, the month in full, four digits of year.
    const QString dag = Datumtaal().toString(datum, QStringLiteral("d MMMM yyyy"));
    // Chained arg() calls fill the lowest marker left each time, so the values must come in the
    // order %1, %2, %3.
    if (revisie > 0)
        return frmInfo::tr("Versie %1 revisie %2 (%3)").arg(versie).arg(revisie).arg(dag);
    return frmInfo::tr("Versie %1 (%2)").arg(versie, dag);
}

InfoAdressen InfoAdressen::VanDezeUitgave()
{
    // The values are matched to the fields by position, so this order must follow the struct's.
    return {QString::fromUtf8(AuteurEmail), QString::fromUtf8(AuteurWebpagina),
            QString::fromUtf8(InstallatieprogrammaPagina)};
}

void MeldNietGeopend(const Meldingen& meldingen, QWidget* ouder, const QString& adres)
{
    // For a link, `adres` is the text shown in the window: a failed mail link names the bare
    // address, without "mailto:" or the subject.
    meldingen.toon(ouder, frmInfo::tr("Fout"),
                   frmInfo::tr("Kan %1 niet openen. Er is op deze computer geen programma ingesteld dat dit "
                               "adres kan openen.")
                       .arg(adres),
                   QMessageBox::Warning);
}

frmInfo::frmInfo(QWidget* ouder, Meldingen meldingen, Openen openen, QString programma, InfoAdressen adressen)
    : QDialog(ouder), meldingen_(std::move(meldingen)), openen_(std::move(openen)), programmadatum_(NulDatum)
{
    // Calling an empty std::function throws, so a caller that passes none gets the desktop's own
    // handler. Koppeling relies on openen_ being filled from here on.
    if (!openen_)
        openen_ = [](const QUrl& doel) { return QDesktopServices::openUrl(doel); };
    if (programma.isEmpty())
        programma = QCoreApplication::applicationFilePath();

    const QString titel = QString::fromUtf8(ApplicatieTitel);
    // The height follows from the lines the window gets.
    MaakVastVenster(*this, tr("Over %1").arg(titel), 5055, 4935 + DerdeRegel + LicentieRegel);

    // isFile() is false for a folder as well as for a missing file. In both cases the message is
    // shown before the labels exist, and construction then goes on with NulDatum.
    const QFileInfo bestand(programma);
    if (bestand.isFile())
        programmadatum_ = bestand.lastModified().date();
    else
        meldingen_.toon(this, tr("Fout"),
                        tr("Kan %1 niet vinden! Probeer %2 opnieuw te starten.").arg(programma, titel),
                        QMessageBox::Critical);

    auto* picIcon = new QLabel(this);
    picIcon->setGeometry(Twips(240, 240, 480, 480));
    picIcon->setPixmap(Icoon(devicePixelRatioF()));
    auto* image1 = new QLabel(this);
    // The geometry must be set before the next line, because Banier paints to the label's size.
    image1->setGeometry(Twips(960, 120, 3750, 615));
    image1->setPixmap(Banier(image1->size(), devicePixelRatioF()));

    // Made only after the file check above, which settles programmadatum_.
    lblVersion = Gecentreerd(this, VersieRegel(WIPPEL_VERSIE_MAJOR, WIPPEL_VERSIE_MINOR, WIPPEL_VERSIE_REVISIE,
                                               programmadatum_),
                             840);

    const QString& email = adressen.email;
    const QString& webpagina = adressen.webpagina;
    QLabel* beschrijving
        = Gecentreerd(this,
                      email.isEmpty() ? Vertaald("Uitgave", AuteurCredit)
                                      : tr("%1 Stuur je commentaar, opmerkingen, suggesties, vragen en fanmail naar:")
                                            .arg(Vertaald("Uitgave", AuteurCredit)),
                      1080, 405 + DerdeRegel);
    // This replaces Gecentreerd's own test: a text of nothing but spaces is hidden too.
    beschrijving->setVisible(!beschrijving->text().trimmed().isEmpty());
    QPalette zwart = beschrijving->palette();
    zwart.setColor(QPalette::WindowText, Qt::black);
    beschrijving->setPalette(zwart);

    // From here down each line stands as far below the previous one as in
    // the full window; a line without its address leaves no gap.
    int top = 1560 + DerdeRegel;
    // Koppeling hides the label when the address is empty, so the target built around that empty
    // address cannot be clicked.
    lblEmail = Koppeling(email, QStringLiteral("mailto:") + email + QStringLiteral("?SUBJECT=") + titel,
                         Twips(1320, top, 2415, 255));
    if (!email.isEmpty())
        top += 360;
    Gecentreerd(this, webpagina.isEmpty() ? QString() : tr("Kijk op Internet voor de nieuwste versie:"), top);
    lblHomepage = Koppeling(webpagina, webpagina, Twips(1320, top + 240, 2415, 255));
    if (!webpagina.isEmpty())
        top += 705;

    // The rule is placed in pixels, not twips: 3 pixels high and starting one above `top`, so its
    // middle falls on `top`.
    auto* lijn = new QFrame(this);
    lijn->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    lijn->setGeometry(0, TwipsNaarPixels(top) - 1, width(), 3);
    top += 255;

    const QString& installatie = adressen.installatieprogramma;
    auto* label1 = new QLabel(tr("Het installatieprogramma is gemaakt met"), this);
    label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label1->setGeometry(Twips(240, top, 3135, 255));
    label1->setVisible(!installatie.isEmpty());
    // Koppeling decides by the text, not the target, whether to show the link. The fixed name must
    // therefore be blanked when there is no address.
    lblInnoSetup = Koppeling(installatie.isEmpty() ? QString() : QStringLiteral("InnoSetup"), installatie,
                             Twips(3480, top, 855, 255));
    // Replaces the centring of KoppelingLabel, so the name follows on from the right-aligned
    // sentence, which ends at 240 + 3135 = 3375 twips, just before 3480.
    lblInnoSetup->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!installatie.isEmpty())
        top += 240;

    Gecentreerd(this, Vertaald("Uitgave", KaartachterkantCredit), top, 480);
    top += 480;
    Gecentreerd(this, Vertaald("Uitgave", GeluidenCredit), top, 480);
    top += 480;
    lblRegistratie = new QLabel(tr("Dit programma is gratis."), this);
    lblRegistratie->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblRegistratie->setGeometry(Twips(1560, top, 1935, 255));
    // Placed one line below the "gratis" text; `top` itself has not moved yet, and the next line
    // adds both distances at once.
    lblLicentie = Gecentreerd(this, Vertaald("Uitgave", Licentie), top + LicentieRegel);
    top += 360 + LicentieRegel;

    cmdOK = new QPushButton(tr("Oké."), this);
    cmdOK->setGeometry(Twips(1860, top, 1335, 375));
    // The button is 375 high, so 495 leaves 120 twips under it. With all three addresses `top` is
    // 4920 here and the height 5415, equal to the first size given above; with none of them it is
    // 3615 and 4110.
    setFixedSize(TwipsNaarPixels(5055), TwipsNaarPixels(top + 495));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* frmInfo::Koppeling(const QString& tekst, const QString& doel, const QRect& plaats)
{
    // The lambda copies both strings, because the references point at values of the constructor
    // that are gone by the time of a click. Capturing `this` holds, since the label is a child of
    // the window.
    auto* label = new KoppelingLabel(
        tekst,
        [this, tekst, doel] {
            // Override cursors form a stack, so this call needs its matching restore. That comes
            // before the message, which would otherwise appear under a waiting cursor.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const bool geopend = openen_(QUrl(doel));
            QApplication::restoreOverrideCursor();
            if (!geopend)
                MeldNietGeopend(meldingen_, this, tekst);
        },
        this);
    label->setGeometry(plaats);
    label->setVisible(!tekst.isEmpty());
    return label;
}

} // namespace wippel
