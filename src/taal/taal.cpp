// SPDX-License-Identifier: GPL-3.0-or-later
#include "taal.h"

#include "tekst.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>
#include <memory>

namespace wippel {

namespace {

// Switches the program's language and remembers which one is in force. ZetTaal swaps the installed
// Qt translators, records the language and hands ZetVertaler a function that asks Qt; HuidigeTaal
// and Datumtaal answer from what it recorded. The menu of MaakTaalMenu calls ZetTaal on a choice
// and then passes the code to the function stored with ZetTaalBewaarder. The order of this array
// is also the order in that menu.
constexpr std::array AlleTalen = {Taal::Nederlands, Taal::Engels};

Taal& InForce()
{
    static Taal taal = Taal::Nederlands;
    return taal;
}

// The installed translators; replaced as a whole at a switch.
struct Vertalingen {
    std::unique_ptr<QTranslator> spel;
    std::unique_ptr<QTranslator> qt;
};

std::function<void(const QString&)>& Bewaarder()
{
    static std::function<void(const QString&)> bewaar;
    return bewaar;
}

Vertalingen& Geladen()
{
    static Vertalingen v;
    return v;
}

// Takes the translator out of the application before freeing it; an empty place is left alone.
void Verwijder(std::unique_ptr<QTranslator>& vertaling)
{
    if (vertaling)
        QCoreApplication::removeTranslator(vertaling.get());
    vertaling.reset();
}

// The place owns the translator, as Qt only keeps the pointer. When loading failed the place stays
// empty and the texts appear as written in the source.
void Installeer(std::unique_ptr<QTranslator>& plek, std::unique_ptr<QTranslator> vertaling, bool geladen)
{
    if (!geladen)
        return;
    plek = std::move(vertaling);
    QCoreApplication::installTranslator(plek.get());
}

// Keeps its title in the language in force.
class TaalMenu : public QMenu {
public:
    // Sets the title itself, since LanguageChange only arrives at a later switch.
    explicit TaalMenu(QWidget* ouder) : QMenu(ouder) { Vertaal(); }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            Vertaal();
        QMenu::changeEvent(event);
    }

private:
    void Vertaal() { setTitle(QCoreApplication::translate("Taal", "&Taal")); }
};

} // namespace

QString TaalCode(Taal taal)
{
    return taal == Taal::Engels ? QStringLiteral("en") : QStringLiteral("nl");
}

// Each name is in its own language and is not translated, so the menu's entries need no update
// after a switch.
QString TaalNaam(Taal taal)
{
    return taal == Taal::Engels ? QStringLiteral("English") : QStringLiteral("Nederlands");
}

std::optional<Taal> TaalVoorCode(const QString& code)
{
    // Keeps only the language part: "en_GB", "en-US" and "EN" all become "en". An empty code
    // matches nothing.
    const QString taal = code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    for (Taal t : AlleTalen)
        if (taal == TaalCode(t))
            return t;
    return std::nullopt;
}

// The first language in the list that the game has wins: French before English gives English, and
// French alone gives Dutch.
Taal BureaubladTaal(const QStringList& talen)
{
    for (const QString& code : talen)
        if (const auto taal = TaalVoorCode(code))
            return *taal;
    return Taal::Nederlands;
}

// An empty or unknown setting is no error but leaves the choice to the desktop's list.
Taal GekozenTaal(const QString& instelling, const QStringList& bureaublad)
{
    if (const auto taal = TaalVoorCode(instelling.trimmed()))
        return *taal;
    return BureaubladTaal(bureaublad);
}

void ZetTaal(Taal taal)
{
    Vertalingen& v = Geladen();
    Verwijder(v.spel);
    Verwijder(v.qt);
    // Set before the new translator goes in, so that whatever answers Qt's LanguageChange already
    // finds the new language in HuidigeTaal.
    InForce() = taal;
    if (taal == Taal::Engels) {
        // Our texts are written in Dutch; Qt's own already are English.
        auto spel = std::make_unique<QTranslator>();
        const bool geladen = spel->load(QStringLiteral(":/i18n/wippel_en.qm"));
        Installeer(v.spel, std::move(spel), geladen);
    } else {
        auto qt = std::make_unique<QTranslator>();
        // Only Qt's own texts need a translator here; when its file is not found they stay
        // English.
        const bool geladen = qt->load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"),
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        Installeer(v.qt, std::move(qt), geladen);
    }
    // Asks Qt anew for each text, so the answer follows the translators installed at that moment.
    ZetVertaler([](const char* context, const char* tekst, const char* uitleg) {
        return QCoreApplication::translate(context, tekst, uitleg).toStdString();
    });
}

Taal HuidigeTaal()
{
    return InForce();
}

QLocale Datumtaal()
{
    return HuidigeTaal() == Taal::Engels ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                         : QLocale(QLocale::Dutch, QLocale::Netherlands);
}

QString Vertaald(const char* context, const char* tekst, const char* uitleg)
{
    return QCoreApplication::translate(context, tekst, uitleg);
}

void ZetTaalBewaarder(std::function<void(const QString& code)> bewaar)
{
    Bewaarder() = std::move(bewaar);
}

QMenu* MaakTaalMenu(QWidget* ouder)
{
    auto* menu = new TaalMenu(ouder);
    // The group is exclusive by default, so checking one language unchecks the other; as a child
    // of the menu it goes with it.
    auto* groep = new QActionGroup(menu);
    for (Taal taal : AlleTalen) {
        QAction* actie = menu->addAction(TaalNaam(taal));
        actie->setCheckable(true);
        actie->setChecked(taal == HuidigeTaal());
        groep->addAction(actie);
        QObject::connect(actie, &QAction::triggered, menu, [taal] {
            // The language in force is not loaded again, but the choice is still stored below:
            // after a start with --taal it may differ from the setting.
            if (taal != HuidigeTaal())
                ZetTaal(taal);
            if (Bewaarder())
                Bewaarder()(TaalCode(taal));
        });
    }
    return menu;
}

} // namespace wippel
