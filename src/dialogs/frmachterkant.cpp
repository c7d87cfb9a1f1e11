// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmachterkant.h"

#include "core/opties.h"
#include "resources/plaatjes.h"
#include "score/scoretekening.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <functional>

namespace wippel {

// The strip itself: the backs in a row on the table's green, the chosen one
// framed in bright green.
class AchterkantStrook : public QWidget {
public:
    // One back in the strip: its picture, the label that is stored as the option when it is
    // chosen, and a tooltip, which stays empty for the built-in backs.
    struct Element {
        QPixmap beeld;
        QString label;
        QString tooltip;
    };

    explicit AchterkantStrook(QWidget* ouder)
        : QWidget(ouder)
    {
        setFocusPolicy(Qt::ClickFocus);
    }

    std::vector<Element> elementen;
    int gekozen = 0;
    // Both callbacks are filled in by the dialog after construction; the mouse handlers test them
    // first, because calling an empty std::function throws.
    std::function<void(int)> klik;
    std::function<void(int)> dubbelklik;

    // Tries each back's rectangle in turn. The margins and the gaps between backs belong to none
    // and give -1.
    int ElementOp(QPoint punt) const
    {
        for (int n = 0; n < static_cast<int>(elementen.size()); ++n)
            if (Vlak(n).contains(punt))
                return n;
        return -1;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(TafelGroen));
        for (int n = 0; n < static_cast<int>(elementen.size()); ++n)
            p.drawPixmap(Vlak(n), elementen[n].beeld);
        if (gekozen >= 0 && gekozen < static_cast<int>(elementen.size())) {
            // A 2-pixel line on the pixels just outside the back.
            p.setPen(QPen(QColor(FelGroen), 2));
            p.setBrush(Qt::NoBrush);
            // The pen is centred on the widened rectangle: for a back starting at x = 8 the line
            // lies around 7 and covers 6 to 8, leaving the picture itself free.
            p.drawRect(QRectF(Vlak(gekozen)).adjusted(-1, -1, 1, 1));
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const int n = ElementOp(event->position().toPoint());
        if (n >= 0 && event->button() == Qt::LeftButton && klik) {
            setFocus();
            klik(n);
        }
    }

    // Qt has already delivered the first press, so klik has run for that back before dubbelklik
    // does.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        const int n = ElementOp(event->position().toPoint());
        if (n >= 0 && event->button() == Qt::LeftButton && dubbelklik)
            dubbelklik(n);
    }

    // The strip is a single widget with many backs, so the tooltip is looked up by position.
    // Passing the back's rectangle makes the tip vanish when the mouse leaves that back.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip) {
            auto* hulp = static_cast<QHelpEvent*>(event);
            const int n = ElementOp(hulp->pos());
            if (n >= 0 && !elementen[n].tooltip.isEmpty())
                QToolTip::showText(hulp->globalPos(), elementen[n].tooltip, this, Vlak(n));
            else
                QToolTip::hideText();
            return true;
        }
        return QWidget::event(event);
    }

private:
    static QRect Vlak(int n)
    {
        return {frmAchterkant::Links(n), frmAchterkant::Rand, frmAchterkant::KaartBreedte,
                frmAchterkant::KaartHoogte};
    }
};

frmAchterkant::frmAchterkant(Opties& opties, QString map, QWidget* ouder, Meldingen meldingen)
    : QDialog(ouder), opties_(opties), map_(std::move(map)), meldingen_(std::move(meldingen))
{
    MaakVastVenster(*this, QStringLiteral("Kaartachterkant"), 6015, 2655, true);

    auto* venster = new QFrame(this);
    venster->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    venster->setLineWidth(2);
    venster->setGeometry(Twips(120, 120, 5775, 1935));
    picVenster = venster;

    // The strip is a child of this inner widget, which clips it; while scrolling it can't paint
    // over the frame's border. The frame's style and geometry must be set before contentsRect is
    // read.
    binnen_ = new QWidget(venster);
    binnen_->setGeometry(venster->contentsRect());
    strook_ = new AchterkantStrook(binnen_);
    strook_->setGeometry(0, 0, binnen_->width(), TwipsNaarPixels(1695));
    picPaneel = strook_;

    hsbAchterkant = new QScrollBar(Qt::Horizontal, binnen_);
    const int hoogte = hsbAchterkant->sizeHint().height();
    hsbAchterkant->setGeometry(0, binnen_->height() - hoogte, binnen_->width(), hoogte);
    hsbAchterkant->setSingleStep(20);
    // There is nothing to scroll until ToonAchterkanten knows the strip's width.
    hsbAchterkant->setRange(0, 0);

    cmdExtra = Knop(this, QString(), Twips(120, 2160, 375, 375));
    cmdExtra->setIcon(InfoIcoon());
    cmdExtra->setToolTip(QStringLiteral("Klik hier voor extra informatie"));
    cmdOk = Knop(this, QStringLiteral("&Ok"), Twips(3360, 2160, 1215, 375));
    cmdOk->setDefault(true);
    cmdAnnuleren = Knop(this, QStringLiteral("&Annuleren"), Twips(4680, 2160, 1215, 375));

    // Scrolling moves the whole strip to the left: at value 162, back 2, with its left edge at
    // 170, appears 8 pixels from the visible edge.
    connect(hsbAchterkant, &QScrollBar::valueChanged, this, [this](int waarde) { strook_->move(-waarde, 0); });
    connect(cmdExtra, &QPushButton::clicked, this, &frmAchterkant::Extra);
    connect(cmdOk, &QPushButton::clicked, this, &frmAchterkant::Bevestig);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
    strook_->klik = [this](int n) { Kies(n); };
    strook_->dubbelklik = [this](int n) {
        Kies(n);
        Bevestig();
    };

    // The arrow keys move the frame wherever the focus is.
    installEventFilter(this);
    // Runs after all widgets are made, since findChildren finds only those that exist. Without the
    // filter the scroll bar and the buttons would handle the arrow keys themselves.
    for (QWidget* kind : findChildren<QWidget*>())
        kind->installEventFilter(this);
}

void frmAchterkant::showEvent(QShowEvent* event)
{
    Laden();
    QDialog::showEvent(event);
}

void frmAchterkant::Laden()
{
    if (geladen_)
        return;
    // Set before the work starts: building the strip processes events, and a second call in that
    // time must return at once.
    geladen_ = true;
    if (!map_.isEmpty())
        QDir().mkpath(map_);
    ToonAchterkanten();
}

void frmAchterkant::ToonAchterkanten()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);

    const QString huidige = QString::fromStdString(opties_.Achterkant);
    const QSize maat(KaartBreedte, KaartHoogte);
    const qreal ratio = devicePixelRatioF();
    Plaatjes& plaatjes = Plaatjes::Gedeeld();
    auto& elementen = strook_->elementen;
    elementen.clear();
    // Back 0 stays framed when the stored choice matches no built-in back or readable file.
    strook_->gekozen = 0;

    for (int i = 0; i < AantalIngebouwd; ++i) {
        // Built-in backs are labelled with their number as text, which is also how the option
        // names them.
        elementen.push_back({plaatjes.Plaatje(EersteAchterkant + i, maat, ratio), QString::number(i), QString()});
        if (elementen.back().label == huidige)
            strook_->gekozen = i;
    }

    const QDir map(map_);
    if (!map_.isEmpty() && map.exists()) {
        const QString huidigBestand = Plaatjes::AchterkantBestand(map_, huidige);
        const QFileInfoList bestanden =
            map.entryInfoList(Plaatjes::AchterkantPatroon(), QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& bestand : bestanden) {
            // What no picture reader understands is left out of the strip.
            if (!Plaatjes::IsLeesbareAchterkant(bestand.filePath()))
                continue;
            const QString naam = bestand.fileName();
            elementen.push_back({plaatjes.AchterkantUitBestand(bestand.filePath(), maat, ratio), naam, naam});
            if (bestand.filePath() == huidigBestand)
                strook_->gekozen = static_cast<int>(elementen.size()) - 1;
            // Lets the window repaint between files. User input is held back, so no click or key
            // reaches the strip while it is half built.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }

    const int zicht = Zichtbreedte();
    // Ten backs need 81 * 10 + 10 = 820 pixels. The strip is never narrower than the visible part,
    // which keeps the scroll range from going negative.
    const int breedte = std::max((KaartBreedte + Tussenruimte) * Aantal() + Tussenruimte, zicht);
    strook_->resize(breedte, strook_->height());
    hsbAchterkant->setRange(0, breedte - zicht);
    hsbAchterkant->setPageStep(zicht);
    // Puts the chosen back at the left with its margin, or as far as the scroll bar goes: back 3
    // asks for 251 - 8 = 243.
    hsbAchterkant->setValue(std::min(Links(strook_->gekozen) - Rand, hsbAchterkant->maximum()));
    strook_->update();

    setEnabled(true);
    QApplication::restoreOverrideCursor();
}

int frmAchterkant::Aantal() const
{
    return static_cast<int>(strook_->elementen.size());
}

QString frmAchterkant::Label(int n) const
{
    return n >= 0 && n < Aantal() ? strook_->elementen[n].label : QString();
}

int frmAchterkant::GekozenAchterkant() const
{
    return strook_->gekozen;
}

int frmAchterkant::Zichtbreedte() const
{
    return binnen_->width();
}

// Only moves the frame; the option keeps its old value until Bevestig. Numbers outside the strip
// are ignored.
void frmAchterkant::Kies(int n)
{
    if (n < 0 || n >= Aantal())
        return;
    strook_->gekozen = n;
    strook_->update();
}

// Scrolls just far enough, and not at all when the back is already in view. With 300 pixels
// visible from 0, back 4 ends at 332 + 71 + 8 = 411, so the value becomes 111.
void frmAchterkant::SchuifInBereik(int n)
{
    const int x = Links(n);
    const int zichtLinks = hsbAchterkant->value();
    if (x - Rand < zichtLinks)
        hsbAchterkant->setValue(x - Rand);
    else if (x + KaartBreedte + Rand > zichtLinks + Zichtbreedte())
        hsbAchterkant->setValue(x + KaartBreedte + Rand - Zichtbreedte());
}

void frmAchterkant::Bevestig()
{
    const QString keuze = Label(GekozenAchterkant());
    // The option is stored before the signal goes out, so a receiver that reads it finds the new
    // back.
    opties_.Achterkant = keuze.toStdString();
    emit AchterkantGekozen(keuze);
    accept();
}

bool frmAchterkant::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int toets = static_cast<QKeyEvent*>(event)->key();
        // The test for an empty strip matters: std::clamp with an upper bound of -1 below 0 is
        // undefined.
        if ((toets == Qt::Key_Left || toets == Qt::Key_Right) && Aantal() > 0) {
            const int stap = toets == Qt::Key_Left ? -1 : 1;
            Kies(std::clamp(GekozenAchterkant() + stap, 0, Aantal() - 1));
            SchuifInBereik(GekozenAchterkant());
            // Returning true keeps the key from the focused widget, which would otherwise act on
            // it too.
            return true;
        }
    }
    return QDialog::eventFilter(object, event);
}

void frmAchterkant::Extra()
{
    // The path is made absolute, so the player can find the folder even when map_ is relative.
    meldingen_.toon(this, QStringLiteral("Kaartachterkanten"),
                    QStringLiteral("Je kunt je eigen kaartachterkanten toevoegen. Teken een kaart van formaat 71x96 "
                                   "met een tekenprogramma en sla deze op in de map ")
                        + QDir::toNativeSeparators(QDir(map_).absolutePath()) + QStringLiteral("."),
                    QMessageBox::Information);
}

} // namespace wippel
