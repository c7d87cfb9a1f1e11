// SPDX-License-Identifier: GPL-3.0-or-later
#include "opdrachtregel.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace wippel {

namespace {

// Reads the command line in two passes. The first only looks for --taal, so that ZetTaal can put
// the language in force before a message is made; the second checks everything, with options built
// anew in that language. Errors come back through Fout with this status, help and version as text
// with status 0, and an ordinary start leaves stoppen empty. Nothing is printed here.
constexpr int FouteAanroep = 2;

// The descriptions are translated when an object is made and do not follow a later switch, so each
// pass needs its own.
struct Opties {
    QCommandLineOption hulp{{QStringLiteral("h"), QStringLiteral("help")}, QCoreApplication::translate("Opdrachtregel", "Toont deze hulp en stopt.")};
    QCommandLineOption versie{{QStringLiteral("v"), QStringLiteral("version")}, QCoreApplication::translate("Opdrachtregel", "Toont de versie en stopt.")};
    QCommandLineOption taal{QStringLiteral("taal"), QCoreApplication::translate("Opdrachtregel", "Speelt deze keer in de taal <taal>: nl of en."),
                            QCoreApplication::translate("Opdrachtregel", "taal")};
};

void Voeg(QCommandLineParser& parser, const Opties& o)
{
    // Reads "-taal en" like "--taal en" instead of as a row of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate("Opdrachtregel", "Wippel, een kaartspel met slagen en voorspellen tegen drie computerspelers."));
    parser.addOption(o.hulp);
    parser.addOption(o.versie);
    parser.addOption(o.taal);
}

Opdrachtregel Fout(const QString& melding)
{
    Opdrachtregel uit;
    uit.stoppen = FouteAanroep;
    uit.fout = melding + QLatin1Char('\n')
               + QCoreApplication::translate("Opdrachtregel", "Typ '%1 --help' voor de mogelijkheden.").arg(QCoreApplication::applicationName().toLower())
               + QLatin1Char('\n');
    return uit;
}

} // namespace

Opdrachtregel LeesOpdrachtregel(const QStringList& argumenten, const std::function<QString()>& instelling)
{
    // The language first, so that every message below speaks it.
    std::optional<Taal> eenmalig;
    {
        const Opties o;
        QCommandLineParser parser;
        Voeg(parser, o);
        // The result is ignored here: the second pass meets the same errors and reports them in
        // the right language.
        parser.parse(argumenten);
        if (parser.isSet(o.taal))
            eenmalig = TaalVoorCode(parser.value(o.taal));
    }
    // instelling is called only without a usable --taal; without a function an empty text sends
    // GekozenTaal on to the desktop's languages.
    ZetTaal(eenmalig ? *eenmalig : GekozenTaal(instelling ? instelling() : QString()));

    const Opties o;
    QCommandLineParser parser;
    Voeg(parser, o);
    if (!parser.parse(argumenten))
        return Fout(parser.errorText());
    // Given but not recognised, as in "--taal fr"; the message then speaks the language chosen
    // without it.
    if (parser.isSet(o.taal) && !eenmalig)
        return Fout(QCoreApplication::translate("Opdrachtregel", "Onbekende taal '%1': kies nl of en.").arg(parser.value(o.taal)));
    if (!parser.positionalArguments().isEmpty())
        return Fout(QCoreApplication::translate("Opdrachtregel", "Onbekend argument '%1'.").arg(parser.positionalArguments().constFirst()));

    Opdrachtregel uit;
    // Errors come before this, so "--help" with a stray argument is refused; with both options
    // given, help wins.
    if (parser.isSet(o.hulp)) {
        uit.stoppen = 0;
        uit.uitvoer = parser.helpText();
    } else if (parser.isSet(o.versie)) {
        uit.stoppen = 0;
        uit.uitvoer = QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()
                      + QLatin1Char('\n');
    }
    return uit;
}

} // namespace wippel
