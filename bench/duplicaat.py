#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Duplicate matches of wippel-sim spread over a few processes, each on its
own deals (a seed of its own), and their figures put together: the lead of
the higher level, its gain over the same seats with all four at the lower
level, the gain per round size, and the decision times of all processes.

  bench/duplicaat.py SIM --delingen 400 --processen 4 -- --niveau 1=expert,2=sterk,3=sterk,4=sterk --regels wippel
"""
import argparse
import math
import re
import subprocess
import sys

T95 = 1.96


def lees(tekst):
    """The figures of one run: (name -> (n, mean, sd)) and the times."""
    n = int(re.match(r"(\d+) delingen", tekst).group(1))
    uit = {}
    for naam, patroon in (("voorsprong", r"Voorsprong [^:]+: ([-+\d.]+) punten per spel \(95%: ([-+\d.]+) \.\. ([-+\d.]+)\)"),
                          ("winst", r"Winst op dezelfde plaatsen[^:]+: ([-+\d.]+) punten per spel \(95%: ([-+\d.]+) \.\. ([-+\d.]+)\)")):
        m = re.search(patroon, tekst)
        uit[naam] = maak(n, m)
    for m in re.finditer(r"^ +(\d+): ([-+\d.]+) \(95%: ([-+\d.]+) \.\. ([-+\d.]+)\)", tekst, re.M):
        uit["ronde %2d" % int(m.group(1))] = maak(n, m, 1)
    goed = re.findall(r"^(\w+) +[\d.]+ +([\d.]+)%", tekst, re.M)
    m = re.search(r"gemiddeld ([\d.]+) ms, mediaan ([\d.]+) ms, 99% onder ([\d.]+) ms, hoogste ([\d.]+) ms \((\d+)", tekst)
    tijden = tuple(float(x) for x in m.groups()[:4]) + (int(m.group(5)),) if m else None
    return uit, goed, tijden


def maak(n, m, eerste=0):
    gem = float(m.group(eerste + 1))
    half = (float(m.group(eerste + 3)) - float(m.group(eerste + 2))) / 2
    # Student's t for n-1 degrees of freedom, near enough for n >= 20.
    t = 1.96 + 2.4 / max(n - 1, 1)
    return n, gem, half * math.sqrt(n) / t


def samen(delen):
    totaal = sum(n for n, _, _ in delen)
    gem = sum(n * g for n, g, _ in delen) / totaal
    kwadraten = sum((n - 1) * s * s + n * (g - gem) ** 2 for n, g, s in delen)
    sd = math.sqrt(kwadraten / max(totaal - 1, 1))
    return totaal, gem, T95 * sd / math.sqrt(totaal)


def main():
    a = argparse.ArgumentParser()
    a.add_argument("sim")
    a.add_argument("--delingen", type=int, default=100)
    a.add_argument("--processen", type=int, default=4)
    a.add_argument("--zaad", type=int, default=1000)
    eigen, rest = sys.argv[1:], []
    if "--" in eigen:
        rest = eigen[eigen.index("--") + 1:]
        eigen = eigen[:eigen.index("--")]
    args = a.parse_args(eigen)
    per = args.delingen // args.processen
    lopend = [subprocess.Popen([args.sim, "--duplicaat", "--games", str(per), "--seed", str(args.zaad + i)] + rest,
                               stdout=subprocess.PIPE, text=True) for i in range(args.processen)]
    uitkomsten = []
    for p in lopend:
        tekst, _ = p.communicate()
        if p.returncode != 0:
            sys.exit("wippel-sim faalde")
        uitkomsten.append(lees(tekst))
    print(" ".join(rest), "|", per * args.processen, "delingen")
    for naam in uitkomsten[0][0]:
        n, gem, half = samen([u[0][naam] for u in uitkomsten])
        print("%-11s %+7.2f +- %.2f  (%+.2f .. %+.2f)" % (naam, gem, half, gem - half, gem + half))
    print("goed voorspeld:", "; ".join("%s %s%%" % g for g in uitkomsten[0][1]), "(eerste proces)")
    tijden = [u[2] for u in uitkomsten if u[2]]
    if tijden:
        n = sum(t[4] for t in tijden)
        print("denktijd ms: gemiddeld %.2f, mediaan ~%.2f, p99 ~%.2f, hoogste %.2f (%d beslissingen)" % (
            sum(t[0] * t[4] for t in tijden) / n, sum(t[1] for t in tijden) / len(tijden),
            max(t[2] for t in tijden), max(t[3] for t in tijden), n))


if __name__ == "__main__":
    main()
