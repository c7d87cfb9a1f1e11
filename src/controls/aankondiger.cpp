// SPDX-License-Identifier: GPL-3.0-or-later
#include "aankondiger.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <utility>

namespace wippel {

namespace {

// How long a screen reader may take to get to a line; a notification is
// not given a new one sooner.
constexpr int BewaarMs = 5000;
// After the window becomes active the screen reader first says the window.
constexpr int NaActiefMs = 400;

bool toetsenbord = false;

// Sees every press of the application, to tell keyboard play from mouse play.
class InvoerKijker : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            toetsenbord = true;
        else if (event->type() == QEvent::MouseButtonPress)
            toetsenbord = false;
        return false;
    }
};

} // namespace

bool Aankondiger::OpToetsenbord()
{
    return toetsenbord;
}

Melding::Melding(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
}

Aankondiger::Aankondiger(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("aankondiger"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    show();
    if (parent)
        parent->window()->installEventFilter(this);
    static InvoerKijker* kijker = nullptr;
    if (!kijker && QCoreApplication::instance()) {
        kijker = new InvoerKijker;
        kijker->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(kijker);
    }
}

void Aankondiger::KondigAan(const QString& tekst)
{
    if (tekst.isEmpty())
        return;
    laatste_ = tekst;
    const bool wachten = QAccessible::isActive() && !window()->isActiveWindow();
    if (wachten || !wachtend_.isEmpty())
        wachtend_ << tekst;
    else
        Zeg(tekst);
    emit Aangekondigd(tekst);
}

void Aankondiger::Zeg(const QString& tekst)
{
    // The one shown longest ago, unless the screen reader may not have read it yet.
    Melding* melding = nullptr;
    if (!meldingen_.empty() && meldingen_.front()->getoond.elapsed() > BewaarMs) {
        melding = meldingen_.front();
        meldingen_.pop_front();
    }
    if (!melding)
        melding = new Melding(this);
    meldingen_.push_back(melding);
    // Shown anew, so the same line twice is heard twice.
    melding->hide();
    melding->setAccessibleName(tekst);
    melding->show();
    melding->getoond.start();
    laatsteMelding_ = melding;
}

void Aankondiger::ZegWachtende()
{
    if (!window()->isActiveWindow())
        return;
    const QStringList teksten = std::exchange(wachtend_, {});
    for (const QString& tekst : teksten)
        Zeg(tekst);
}

bool Aankondiger::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !wachtend_.isEmpty())
        QTimer::singleShot(NaActiefMs, this, &Aankondiger::ZegWachtende);
    return QWidget::eventFilter(object, event);
}

Aankondiger* AankondigerVan(QWidget* element)
{
    QWidget* venster = element->window();
    auto* aankondiger = venster->findChild<Aankondiger*>(QString(), Qt::FindDirectChildrenOnly);
    return aankondiger ? aankondiger : new Aankondiger(venster);
}

void KondigAan(QWidget* element, const QString& tekst)
{
    if (element)
        AankondigerVan(element)->KondigAan(tekst);
}

} // namespace wippel
