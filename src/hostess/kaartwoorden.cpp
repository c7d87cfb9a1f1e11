// SPDX-License-Identifier: GPL-3.0-or-later
#include "kaartwoorden.h"

#include "taal/tekst.h"

namespace wippel {

namespace {

// Turns suit numbers and cards into words by looking up the core's own names as translation keys
// in one context. A suit has two entries, told apart by a remark, because some languages use
// another word for one card than for the suit.
constexpr const char* Context = "Kaart";
// Must stay equal, letter for letter, to the remark in the marked suits below, or the lookup
// misses their entries.
constexpr const char* EenKaart = "één kaart van die kleur";

// The names the core gives suits and ranks, marked for the translation
// files: the words are looked up by those names.
[[maybe_unused]] constexpr const char* Woorden[] = {
    WIPPEL_NOOP("Kaart", "klaver"),
    WIPPEL_NOOP("Kaart", "ruiten"),
    WIPPEL_NOOP("Kaart", "schoppen"),
    WIPPEL_NOOP("Kaart", "harten"),
    WIPPEL_NOOP3("Kaart", "klaver", "één kaart van die kleur"),
    WIPPEL_NOOP3("Kaart", "ruiten", "één kaart van die kleur"),
    WIPPEL_NOOP3("Kaart", "schoppen", "één kaart van die kleur"),
    WIPPEL_NOOP3("Kaart", "harten", "één kaart van die kleur"),
    WIPPEL_NOOP("Kaart", "twee"),
    WIPPEL_NOOP("Kaart", "drie"),
    WIPPEL_NOOP("Kaart", "vier"),
    WIPPEL_NOOP("Kaart", "vijf"),
    WIPPEL_NOOP("Kaart", "zes"),
    WIPPEL_NOOP("Kaart", "zeven"),
    WIPPEL_NOOP("Kaart", "acht"),
    WIPPEL_NOOP("Kaart", "negen"),
    WIPPEL_NOOP("Kaart", "tien"),
    WIPPEL_NOOP("Kaart", "boer"),
    WIPPEL_NOOP("Kaart", "vrouw"),
    WIPPEL_NOOP("Kaart", "heer"),
    WIPPEL_NOOP("Kaart", "aas"),
    WIPPEL_NOOP3("Kaart", "%1%2", "een kaart: %1 de kleur, %2 de waarde, zoals hartenvrouw"),
};

// The copy gives the name the closing zero that a string_view need not have.
std::string Woord(std::string_view naam, const char* uitleg = nullptr)
{
    return naam.empty() ? std::string() : Vertaal(Context, std::string(naam).c_str(), uitleg);
}

} // namespace

// Suits run from 1 to 4; any other number gives an empty word and never reaches the table.
std::string KleurWoord(int kleur)
{
    return kleur >= 1 && kleur <= 4 ? Woord(KleurNamen[kleur]) : std::string();
}

std::string EenKleur(int kleur)
{
    return kleur >= 1 && kleur <= 4 ? Woord(KleurNamen[kleur], EenKaart) : std::string();
}

std::string KaartWoord(const Kaart& kaart)
{
    // A card without a name stops here, before its suit and rank are used as indexes.
    if (KaartNaam(kaart).empty())
        return {};
    return Vul(Vertaal(Context, "%1%2", "een kaart: %1 de kleur, %2 de waarde, zoals hartenvrouw"),
               {KleurWoord(kaart.Kleur), Woord(WaardeNamen[kaart.Waarde])});
}

} // namespace wippel
