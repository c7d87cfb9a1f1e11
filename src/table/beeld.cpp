#include "beeld.h"

#include "core/kaart.h"
#include "resources/plaatjes.h"

#include <QMouseEvent>
#include <QPainter>

namespace wippel {

Beeld::Beeld(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Beeld::ZetPlaatje(int nummer)
{
    nummer_ = nummer;
    bron_ = nullptr;
    update();
}

void Beeld::ZetKaart(const Kaart& kaart)
{
    ZetPlaatje(kaart.IsKaart() ? KaartPlaatje(kaart) : 0);
}

void Beeld::ZetBron(Bron bron)
{
    nummer_ = 0;
    bron_ = std::move(bron);
    update();
}

void Beeld::Leeg()
{
    ZetPlaatje(0);
}

void Beeld::paintEvent(QPaintEvent*)
{
    QPixmap pixmap;
    if (bron_)
        pixmap = bron_(size(), devicePixelRatioF());
    else if (nummer_ != 0)
        pixmap = Plaatjes::Gedeeld().Plaatje(nummer_, size(), devicePixelRatioF());
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), pixmap);
}

void Beeld::mousePressEvent(QMouseEvent* event)
{
    emit ingedrukt(event->button());
}

void Beeld::mouseReleaseEvent(QMouseEvent* event)
{
    emit losgelaten(event->button());
}

SchaduwTekst::SchaduwTekst(QWidget* parent) : QWidget(parent), kleur_(QColor(FelGroen))
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void SchaduwTekst::ZetTekst(const QString& tekst)
{
    tekst_ = tekst;
    update();
}

void SchaduwTekst::ZetKleur(const QColor& kleur)
{
    kleur_ = kleur;
    update();
}

void SchaduwTekst::ZetUitlijning(Qt::Alignment uitlijning)
{
    uitlijning_ = uitlijning;
    update();
}

void SchaduwTekst::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    const QRect vak = rect().adjusted(0, 0, -1, -1);
    const int vlaggen = static_cast<int>(uitlijning_ | Qt::AlignTop);
    painter.setPen(Qt::black);
    painter.drawText(vak.translated(1, 1), vlaggen, tekst_);
    painter.setPen(kleur_);
    painter.drawText(vak, vlaggen, tekst_);
}

void SchaduwTekst::mousePressEvent(QMouseEvent* event)
{
    emit ingedrukt(event->button());
}

TroefTekst::TroefTekst(QWidget* parent) : QWidget(parent) {}

void TroefTekst::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QFont letter = font();
    letter.setPixelSize(std::max(4, height() / 5 - 1));
    letter.setBold(true);
    painter.setFont(letter);
    const QString woord = QStringLiteral("TROEF");
    const int regel = height() / woord.size();
    for (int i = 0; i < woord.size(); ++i) {
        const QRect vak(0, i * regel, width() - 1, regel);
        painter.setPen(Qt::black);
        painter.drawText(vak.translated(1, 1), Qt::AlignCenter, woord.mid(i, 1));
        painter.setPen(QColor(FelGroen));
        painter.drawText(vak, Qt::AlignCenter, woord.mid(i, 1));
    }
}

} // namespace wippel
