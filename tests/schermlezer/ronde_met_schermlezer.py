# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the game through AT-SPI as a screen reader does and plays the first
# round with the keyboard alone: a bid with a digit, the card with space.
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

KAARTNAAM = re.compile(r"^(klaver|ruiten|schoppen|harten) "
                       r"(twee|drie|vier|vijf|zes|zeven|acht|negen|tien|boer|vrouw|heer|aas)$")


def zoek(obj, past, diepte=0):
    """The first object under obj, depth first, for which past holds."""
    if obj is None or diepte > 25:
        return None
    try:
        if past(obj):
            return obj
        for i in range(obj.get_child_count()):
            gevonden = zoek(obj.get_child_at_index(i), past, diepte + 1)
            if gevonden:
                return gevonden
    except gi.repository.GLib.Error:
        return None
    return None


def wippel():
    bureaublad = Atspi.get_desktop(0)
    for i in range(bureaublad.get_child_count()):
        app = bureaublad.get_child_at_index(i)
        if app is not None and app.get_name().lower().startswith("wippel"):
            return app
    return None


def kaartnamen(app):
    hand = zoek(app, lambda o: o.get_role() == Atspi.Role.LIST and o.get_name() == "Jouw kaarten")
    if hand is None:
        return None
    return [hand.get_child_at_index(i).get_name() for i in range(hand.get_child_count())]


def toets(venster, *toetsen):
    subprocess.run(["xdotool", "windowfocus", "--sync", venster], check=False)
    subprocess.run(["xdotool", "key", "--window", venster, *toetsen], check=False)


def main():
    spel = subprocess.Popen([sys.argv[1]])
    try:
        einde = time.monotonic() + 90
        app = None
        namen = None
        while time.monotonic() < einde and not namen:
            time.sleep(0.3)
            app = app or wippel()
            namen = kaartnamen(app) if app else None
        if not namen:
            print("FOUT: geen hand gevonden via AT-SPI" if app else "FOUT: Wippel niet op de AT-SPI-bus")
            return 1
        print("hand in ronde 1:", namen)
        if len(namen) != 1 or not KAARTNAAM.match(namen[0]):
            print("FOUT: verwacht een kaart met een Nederlandse naam")
            return 1

        venster = subprocess.run(["xdotool", "search", "--sync", "--name", "^Wippel$"], capture_output=True,
                                 text=True, check=True).stdout.split()[0]
        # Bid 0 when asked, play the pointed card when it is our turn; the
        # second round's two cards show that the first was played out.
        while time.monotonic() < einde:
            toets(venster, "0")
            time.sleep(0.2)
            toets(venster, "space")
            time.sleep(0.5)
            namen = kaartnamen(app)
            if namen and len(namen) == 2:
                print("hand in ronde 2:", namen)
                if all(KAARTNAAM.match(n) for n in namen):
                    return 0
                print("FOUT: een kaart zonder naam")
                return 1
        print("FOUT: de eerste ronde werd niet uitgespeeld")
        return 1
    finally:
        spel.terminate()
        try:
            spel.wait(10)
        except subprocess.TimeoutExpired:
            spel.kill()


if __name__ == "__main__":
    sys.exit(main())
