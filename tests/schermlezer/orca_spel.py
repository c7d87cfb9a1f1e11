# SPDX-License-Identifier: GPL-3.0-or-later
# Runs inside its own D-Bus session: the accessibility bus, speech-dispatcher
# with a module that writes each utterance to a file, openbox, Orca and the
# game; then plays by ear. Each utterance is logged when it starts and when
# it has been said to the end, so one cut off by the next shows in the log.
import os
import re
import signal
import subprocess
import sys
import time

MAP = sys.argv[1]
LUISTER = "--luister" in sys.argv[2:]
SPRAAK = os.path.join(MAP, "spraak.log")
ORCA_LOG = os.path.join(MAP, "orca.log")

# The time one utterance takes, as a voice at Orca's rate would: long
# enough that an utterance overtaken by the next is seen cut off.
ZEG = """#!/bin/sh
tekst=$3
printf 'BEGIN %s\\n' "$(printf '%s' "$tekst" | tr '\\n' ' ')" >>"$SPRAAK"
sleep "$(awk -v n="${#tekst}" 'BEGIN { printf "%.2f", 0.2 + n / 40 }')"
printf 'EIND\\n' >>"$SPRAAK"
"""

SPEECHD = """DefaultModule loggen
DefaultLanguage "nl"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "loggen" "sd_generic" "loggen.conf"
LogLevel 0
"""

MODULE = """GenericExecuteSynth "sh %s \\'$LANGUAGE\\' \\'$VOICE\\' \\'$DATA\\'"
GenericLanguage "nl" "nl" "utf-8"
AddVoice "nl" "MALE1" "nl"
DefaultVoice "nl"
"""

processen = []


def start(*opdracht, **kw):
    p = subprocess.Popen(list(opdracht), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                         start_new_session=True, **kw)
    processen.append(p)
    return p


def opruimen():
    for p in reversed(processen):
        if p.poll() is None:
            try:
                os.killpg(p.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
    for p in reversed(processen):
        try:
            p.wait(5)
        except subprocess.TimeoutExpired:
            os.killpg(p.pid, signal.SIGKILL)


def wacht(voorwaarde, seconden, wat):
    einde = time.monotonic() + seconden
    while time.monotonic() < einde:
        if voorwaarde():
            return
        time.sleep(0.1)
    raise SystemExit("FOUT: %s" % wat)


def bus_klaar():
    r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                        "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                       capture_output=True, text=True)
    return "true" in r.stdout


def bevat(pad, tekst):
    try:
        with open(pad, encoding="utf-8", errors="replace") as f:
            return tekst in f.read()
    except FileNotFoundError:
        return False


def regels():
    try:
        with open(SPRAAK, encoding="utf-8", errors="replace") as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return []


def grootte(pad):
    try:
        return os.path.getsize(pad)
    except FileNotFoundError:
        return 0


def stil(seconden=1.5, maximaal=60):
    """Waits until Orca has said everything and has been quiet a while."""
    einde = time.monotonic() + maximaal
    vorige = None
    sinds = time.monotonic()
    while time.monotonic() < einde:
        r = regels()
        staat = (len(r), grootte(ORCA_LOG))
        if staat != vorige:
            vorige = staat
            sinds = time.monotonic()
        elif (not r or r[-1] == "EIND") and time.monotonic() - sinds >= seconden:
            return
        time.sleep(0.1)


def uitingen(r=None):
    """The utterances, each with whether it was said to the end."""
    r = regels() if r is None else r
    uit = []
    for regel in r:
        if regel.startswith("BEGIN "):
            uit.append([regel[6:].strip(), False])
        elif regel == "EIND" and uit:
            uit[-1][1] = True
    return uit


def toets(*toetsen):
    for t in toetsen:
        subprocess.run(["xdotool", "key", t], check=False)
        stil()


def opzetten():
    with open(os.path.join(MAP, "zeg.sh"), "w") as f:
        f.write(ZEG.replace("$SPRAAK", SPRAAK))
    speechd = os.path.join(MAP, "speechd")
    os.makedirs(os.path.join(speechd, "modules"), exist_ok=True)
    with open(os.path.join(speechd, "speechd.conf"), "w") as f:
        f.write(SPEECHD)
    with open(os.path.join(speechd, "modules", "loggen.conf"), "w") as f:
        f.write(MODULE % os.path.join(MAP, "zeg.sh"))

    start("/usr/libexec/at-spi-bus-launcher", "--launch-immediately")
    wacht(bus_klaar, 60, "de toegankelijkheidsbus startte niet")
    start("speech-dispatcher", "-s", "-t", "0", "-C", speechd)
    sok = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    wacht(lambda: os.path.exists(sok), 60, "speech-dispatcher startte niet")
    start("openbox")
    start("orca", "--replace", "--debug-file=" + ORCA_LOG)
    wacht(lambda: bevat(ORCA_LOG, "SPEECH OUTPUT"), 150, "Orca sprak niet")
    stil()


KAART = re.compile(r"\b(klaver|ruiten|schoppen|harten) "
                   r"(twee|drie|vier|vijf|zes|zeven|acht|negen|tien|boer|vrouw|heer|aas)\b")
SPEELBAAR = re.compile(r"(?<!niet )speelbaar")


class Speler:
    """Plays by ear: acts on what Orca said, keys only once it is quiet."""

    def __init__(self, begin):
        self.gelezen = begin
        self.onverwerkt = []
        self.fouten = []
        self.gehoordBijBieden = {}

    def nieuw(self):
        r = regels()
        uit = [t for t, _ in uitingen(r[self.gelezen:])]
        self.gelezen = len(r)
        self.onverwerkt += uit
        return uit

    def druk(self, t):
        subprocess.run(["xdotool", "key", t], check=False)
        stil()
        return self.nieuw()

    @staticmethod
    def kaart(gezegd):
        """The card the focus is on, from what was said of the focus (the
        game's own lines are notifications)."""
        for g in gezegd:
            m = KAART.search(g)
            if m and not g.startswith(("melding", "notification")):
                return m.group(0), bool(SPEELBAAR.search(" ".join(gezegd)))
        return None, False

    def naar_hand(self):
        """Asks Orca where the focus is, and tabs back to the hand if it is
        elsewhere; then the card and whether it may be played."""
        for _ in range(5):
            gezegd = self.druk("KP_Enter")
            if "Jouw kaarten" in " ".join(gezegd):
                gezegd += self.druk("Home")
            kaart, speelbaar = self.kaart(gezegd)
            if kaart:
                return kaart, speelbaar
            self.druk("shift+Tab")
        self.fouten.append("de hand kreeg de focus niet")
        return None, False

    def bied(self, ronde, aantal):
        # Where the focus is, the last card, the first, then each to the right:
        # a list that is already on a card says nothing when it stays there.
        kaart, _ = self.naar_hand()
        gehoord = {kaart} if kaart else set()
        for t in ["End", "Home"] + ["Right"] * (aantal - 1):
            kaart, _ = self.kaart(self.druk(t))
            if kaart:
                gehoord.add(kaart)
        self.gehoordBijBieden[ronde] = sorted(gehoord)
        self.druk("0")

    def speel(self, aantal):
        # From the focused card to the right until one Orca calls playable.
        kaart, speelbaar = self.naar_hand()
        for _ in range(aantal):
            if speelbaar:
                break
            kaart, speelbaar = self.kaart(self.druk("Right"))
        if not speelbaar:
            self.fouten.append("geen speelbare kaart gehoord")
        self.druk("space")


def afgemaakt(uit):
    return " ".join(t for t, af in uit if af)


def main():
    opzetten()
    begin = len(regels())
    start(os.path.join(MAP, "wippel"), env=dict(os.environ, QT_QPA_PLATFORM="xcb",
                                                QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    time.sleep(3)
    stil(2)
    if LUISTER:
        for t in [a for a in sys.argv[2:] if a != "--luister"]:
            toets(t)
        stil(3)
        for tekst, af in uitingen(regels()[begin:]):
            print(("   " if af else "ONAF ") + tekst)
        return 0
    return speel_twee_rondes(begin)


def speel_twee_rondes(begin):
    speler = Speler(begin)
    ronde = 0
    einde = time.monotonic() + 240
    speler.nieuw()
    laatste = None
    gehoord = time.monotonic()
    while time.monotonic() < einde:
        tekst = " ".join(speler.onverwerkt)
        speler.onverwerkt = []
        for r in re.findall(r"Ronde (\d+), \d+ kaart", tekst):
            ronde = int(r)
        if "Ronde 2 is afgelopen" in tekst:
            break
        if "aantal slagen te voorspellen" in tekst:
            laatste = lambda r=ronde: speler.bied(r, r)
        elif "Kies een kaart" in tekst:
            laatste = lambda r=ronde: speler.speel(r)
        elif laatste and time.monotonic() - gehoord > 20:
            # Long silence after a key: as a player would, try it again.
            pass
        else:
            stil()
            if speler.nieuw():
                gehoord = time.monotonic()
            else:
                time.sleep(0.5)
            continue
        laatste()
        gehoord = time.monotonic()
    stil(3)
    return beoordeel(speler, uitingen(regels()[begin:]))


def beoordeel(speler, uit):
    fouten = list(speler.fouten)
    print("Wat Orca zei (ONAF: afgebroken):")
    for tekst, af in uit:
        print(("   " if af else "ONAF ") + tekst)
    alles = afgemaakt(uit)
    for ronde in (1, 2):
        gehoord = speler.gehoordBijBieden.get(ronde, [])
        if len(gehoord) != ronde:
            fouten.append("ronde %d: bij het bieden %d kaarten gehoord, niet %d" % (ronde, len(gehoord), ronde))
        kaarten = "1 kaart" if ronde == 1 else "%d kaarten" % ronde
        if not re.search(r"Ronde %d, %s\. Troef: (klaver|ruiten|schoppen|harten) \w+\." % (ronde, kaarten), alles):
            fouten.append("ronde %d: de deling met de troef niet gehoord" % ronde)
        if not re.search(r"Ronde %d is afgelopen\. Punten: (\w+ -?\d+, ){3}\w+ -?\d+\." % ronde, alles):
            fouten.append("ronde %d: de uitslag niet gehoord" % ronde)
    gespeeld = re.findall(r"\w+ speelt (?:klaver|ruiten|schoppen|harten) \w+", alles)
    if len(gespeeld) != 12:
        fouten.append("%d gespeelde kaarten gehoord, niet 12" % len(gespeeld))
    slagen = re.findall(r"\w+ haalt de slag", alles)
    if len(slagen) != 3:
        fouten.append("%d slagwinnaars gehoord, niet 3" % len(slagen))
    # Orca's echo of a modifier is cut off by the key it goes with.
    afgebroken = [t for t, af in uit if not af and not re.fullmatch(r"(linker|rechter) \w+", t)]
    if afgebroken:
        fouten.append("afgebroken: %s" % afgebroken)
    # Every notification the game raised, as Orca's own log has them, was said.
    with open(ORCA_LOG, encoding="utf-8", errors="replace") as f:
        gemeld = set(re.findall(r"object:state-changed:showing for \[notification \| ([^\]]+)\]", f.read()))
    for tekst in sorted(gemeld):
        if tekst.replace(" ", "") not in alles.replace(" ", ""):
            fouten.append("verloren: %s" % tekst)
    for fout in fouten:
        print("FOUT:", fout)
    return 1 if fouten else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    finally:
        opruimen()
