// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window stood when the player closed it: its place and size on
// the screen and whether it was maximised, as one value of the settings.
#pragma once

#include <QRect>

#include <optional>
#include <string>

namespace wippel {

struct VensterStand {
    QRect plek; // the window's inside, in screen pixels
    bool gemaximaliseerd = false;
};

// "links,boven,breedte,hoogte,gemaximaliseerd", as in the settings file.
std::string SchrijfVensterplaats(const VensterStand& plaats);
// Nothing for an empty or faulty value: the window opens as it always did.
std::optional<VensterStand> LeesVensterplaats(const std::string& tekst);

// The stored place on a screen with this free area: nothing when the
// screen is too small for the stored size, otherwise the place moved as
// little as needed to lie wholly on the screen, with `titel` pixels above
// it for the title bar where the screen is high enough.
std::optional<QRect> PlekOpScherm(const QRect& plek, const QRect& scherm, int titel = 0);

} // namespace wippel
