// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmpuntentelling.h"

#include "core/spel.h"
#include "dialooghulp.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <algorithm>

namespace wippel {

namespace {

// The one-character boxes sit in gaps left open by spaces in the captions,
// so a caption is the words before its box, the gap and the words after.
const QString GoedGat = QStringLiteral("         ");
// ZetInGat measures these spaces in the caption's font; adding or removing one widens or narrows
// the opening and moves the words after it.
const QString FoutGat = QStringLiteral("          ");

// A minimum in pixels: EenTekenVak makes the box wider when its number needs more room.
constexpr int VakBreedte = 18;
// The text a box showed on opening: left as it was, it keeps the stored value.
constexpr const char* Opgeslagen = "opgeslagen";
constexpr int VakHoogte = 19;

QLabel* Label(QWidget* ouder, const QString& tekst, int x, int y)
{
    // The size is fitted to the text at once, because ZetInGat later reads the label's height to
    // centre a box on it.
    auto* label = new QLabel(tekst, ouder);
    label->adjustSize();
    label->move(TwipsNaarPixels(x), TwipsNaarPixels(y));
    return label;
}

// One character to type; a stored value of more digits still shows whole.
QLineEdit* EenTekenVak(QWidget* ouder, int waarde, const QString& tooltip)
{
    auto* vak = new QLineEdit(ouder);
    const QString tekst = QString::number(waarde);
    // A stored 5 allows one character, a stored 12 allows two. A limit of one would cut the 12
    // down to its first digit.
    vak->setMaxLength(std::max<int>(1, tekst.size()));
    vak->setText(tekst);
    // Waarde and eventFilter compare against this copy to tell whether the player changed the box.
    vak->setProperty(Opgeslagen, tekst);
    vak->setAlignment(Qt::AlignCenter);
    vak->setToolTip(tooltip);
    const int tekstBreedte = vak->fontMetrics().horizontalAdvance(tekst) + 8;
    vak->resize(std::max(VakBreedte, tekstBreedte), VakHoogte);
    return vak;
}

} // namespace

frmPuntentelling::frmPuntentelling(Spel& spel, QWidget* ouder)
    : QDialog(ouder), spel_(spel)
{
    // The window fills its controls from the game's options and writes nothing back itself;
    // changes leave only through OK.
    MaakVastVenster(*this, tr("Puntentelling"), 4095, 3015);
    const Opties& o = spel_.opties;
    const QString goedVoor = tr("10 punten +");
    const QString foutVoor = tr("10 punten -");

    auto* frame = new QGroupBox(tr("Puntentelling"), this);
    frame->setGeometry(Twips(120, 120, 3855, 2280));

    Label(frame, tr("Goed voorspeld:"), 120, 300);
    // The caption must be built from the same pieces that ZetInGat gets below, or the box lands
    // beside its gap.
    QLabel* lblPunten = Label(frame, goedVoor + GoedGat + tr("punt(en) per slag"), 360, 570);
    Label(frame, tr("Fout voorspeld:"), 120, 1020);

    optFoutVoorspeldNul = new QRadioButton(tr("0 punten"), frame);
    optFoutVoorspeldNul->setToolTip(tr("Een onjuiste voorspelling levert geen punten op"));
    optFoutVoorspeldNul->adjustSize();
    optFoutVoorspeldNul->move(TwipsNaarPixels(360), TwipsNaarPixels(1290));

    optFoutVoorspeldAftrek = new QRadioButton(foutVoor + FoutGat + tr("per slag verschil"), frame);
    optFoutVoorspeldAftrek->setToolTip(tr("Een onjuiste voorspelling levert 10 punten op, met aftrek van strafpunten"));
    optFoutVoorspeldAftrek->adjustSize();
    optFoutVoorspeldAftrek->move(TwipsNaarPixels(360), TwipsNaarPixels(1620));

    chkNegatiefMogelijk = new QCheckBox(tr("Negatieve scores mogelijk"), frame);
    chkNegatiefMogelijk->setToolTip(tr("Toestaan dat je negatieve scores kunt halen"));
    chkNegatiefMogelijk->adjustSize();
    chkNegatiefMogelijk->move(TwipsNaarPixels(600), TwipsNaarPixels(1950));

    txtPuntenPerSlag = EenTekenVak(frame, o.PuntenPerSlag,
                                   tr("Als je goed hebt voorspeld, krijg je dit aantal punten per voorspelde slag"));
    // The offset is 0 because the label's text begins at its left edge.
    ZetInGat(txtPuntenPerSlag, lblPunten, 0, goedVoor, GoedGat);

    txtStrafpuntenPerSlag = EenTekenVak(frame, o.StrafpuntenPerSlag, tr("Dit aantal strafpunten wordt afgetrokken"));
    // A radio button's text begins after its round mark, and how far depends on the style, so the
    // style is asked for the text area. The option copies the button's present size, which is why
    // adjustSize has to come first.
    QStyleOptionButton optie;
    optie.initFrom(optFoutVoorspeldAftrek);
    optie.text = optFoutVoorspeldAftrek->text();
    const QRect tekstVlak = style()->subElementRect(QStyle::SE_RadioButtonContents, &optie, optFoutVoorspeldAftrek);
    ZetInGat(txtStrafpuntenPerSlag, optFoutVoorspeldAftrek, tekstVlak.left(), foutVoor, FoutGat);

    cmdOK = Knop(this, tr("&OK..."), Twips(1440, 2520, 1215, 375));
    cmdOK->setDefault(true);
    cmdAnnuleren = Knop(this, tr("&Annuleren"), Twips(2760, 2520, 1215, 375));

    // Tab order follows the window from top to bottom.
    setTabOrder(txtPuntenPerSlag, optFoutVoorspeldNul);
    setTabOrder(optFoutVoorspeldNul, optFoutVoorspeldAftrek);
    setTabOrder(optFoutVoorspeldAftrek, txtStrafpuntenPerSlag);
    setTabOrder(txtStrafpuntenPerSlag, chkNegatiefMogelijk);
    setTabOrder(chkNegatiefMogelijk, cmdOK);
    setTabOrder(cmdOK, cmdAnnuleren);

    (o.FoutVoorspeldNulPunten ? optFoutVoorspeldNul : optFoutVoorspeldAftrek)->setChecked(true);
    chkNegatiefMogelijk->setChecked(o.NegatieveScores);
    // The signals are connected further down, so setting the buttons above did not call this;
    // without it the penalty controls would start in the wrong state.
    OptieGekozen();

    txtPuntenPerSlag->installEventFilter(this);
    txtStrafpuntenPerSlag->installEventFilter(this);
    // The two buttons exclude each other, so one switch fires both signals. OptieGekozen only
    // reads the state, and running twice does no harm.
    connect(optFoutVoorspeldNul, &QRadioButton::toggled, this, &frmPuntentelling::OptieGekozen);
    connect(optFoutVoorspeldAftrek, &QRadioButton::toggled, this, &frmPuntentelling::OptieGekozen);
    connect(cmdOK, &QPushButton::clicked, this, &frmPuntentelling::OK);
    connect(cmdAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
}

int frmPuntentelling::Waarde(const QLineEdit* vak, int opgeslagen)
{
    // Keeps a stored value that Getalwaarde could not read back: a stored -3 shows as "-3", which
    // would count as 0, yet returns as -3 while the text is the same.
    if (vak->text() == vak->property(Opgeslagen).toString())
        return opgeslagen;
    return Getalwaarde(vak->text());
}

int frmPuntentelling::Getalwaarde(const QString& tekst)
{
    int waarde = 0;
    for (const QChar teken : tekst) {
        // Reading stops at the first character outside 0 to 9: "3x" gives 3, while "x3" and an
        // empty text give 0.
        if (teken < QLatin1Char('0') || teken > QLatin1Char('9'))
            break;
        // Digits shift in from the right: "12" gives 1, then 1 * 10 + 2 = 12.
        waarde = waarde * 10 + (teken.unicode() - '0');
    }
    return waarde;
}

void frmPuntentelling::ZetInGat(QLineEdit* vak, QWidget* naast, int tekstLinks, const QString& voor,
                                const QString& gat)
{
    // The gap is measured in the font of the widget it belongs to. Box and widget must share a
    // parent, as the position is worked out in that parent's coordinates.
    const QFontMetrics maten(naast->font());
    const int gatLinks = naast->x() + tekstLinks + maten.horizontalAdvance(voor);
    // Centres the box: in a gap of 40 pixels a box of 18 starts 11 in. A box wider than the gap
    // sticks out equally on both sides.
    const int x = gatLinks + (maten.horizontalAdvance(gat) - vak->width()) / 2;
    const int y = naast->y() + (naast->height() - vak->height()) / 2;
    vak->move(x, y);
    // The box overlaps its neighbour and must lie on top to be seen and clicked.
    vak->raise();
}

bool frmPuntentelling::eventFilter(QObject* object, QEvent* event)
{
    // Null for an object that is no line edit; such events fall through to the base class.
    auto* vak = qobject_cast<QLineEdit*>(object);
    if (vak && event->type() == QEvent::FocusIn) {
        // After the mouse press has placed the cursor, so a typed digit replaces the old one.
        QTimer::singleShot(0, vak, &QLineEdit::selectAll);
    } else if (vak && event->type() == QEvent::FocusOut) {
        // A box left with anything but a digit shows what it counts as.
        if (vak->text() != vak->property(Opgeslagen).toString())
            vak->setText(QString::number(Getalwaarde(vak->text())));
    }
    // The event is passed on, not swallowed: the box still needs it for its own focus handling.
    return QDialog::eventFilter(object, event);
}

void frmPuntentelling::OptieGekozen()
{
    // The penalty and negative scores matter only when points are deducted. Disabled controls keep
    // their contents, and OK still hands those to the game.
    const bool aftrek = optFoutVoorspeldAftrek->isChecked();
    txtStrafpuntenPerSlag->setEnabled(aftrek);
    chkNegatiefMogelijk->setEnabled(aftrek);
}

void frmPuntentelling::OK()
{
    // The game asks whether to start anew; a No leaves this window open.
    if (spel_.PuntentellingOK(Waarde(txtPuntenPerSlag, spel_.opties.PuntenPerSlag),
                              Waarde(txtStrafpuntenPerSlag, spel_.opties.StrafpuntenPerSlag),
                              optFoutVoorspeldNul->isChecked(), chkNegatiefMogelijk->isChecked()))
        accept();
}

} // namespace wippel
