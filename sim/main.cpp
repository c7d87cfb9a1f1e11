// SPDX-License-Identifier: GPL-3.0-or-later
// wippel-sim: plays many whole games headless and reports how each seat
// fared, optionally with a transcript of every card.
#include "argumenten.h"
#include "duplicaat.h"
#include "simulatie.h"
#include "statistiek.h"
#include "transcript.h"
#include "uitvoer.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Klok = std::chrono::steady_clock;

// The line on a terminal that shows how far a long run is, redrawn a few
// times a second at most.
class Voortgang {
public:
    // The clock starts here, so a run shorter than the 250 ms pause shows no progress at all.
    Voortgang(long long totaal, bool aan) : totaal_(totaal), aan_(aan), laatst_(Klok::now()) {}

    void Gespeeld(long long klaar)
    {
        if (!aan_)
            return;
        const auto nu = Klok::now();
        if (nu - laatst_ < std::chrono::milliseconds(250))
            return;
        laatst_ = nu;
        // The carriage return without a newline makes each text overwrite the last. It goes to
        // stderr, so the report on stdout stays clean. totaal_ must not be 0; at MaxSpellen the
        // product is 100 billion, which a long long holds.
        std::fprintf(stderr, "\r%lld van %lld spellen (%d%%)", klaar, totaal_,
                     static_cast<int>(100 * klaar / totaal_));
        getoond_ = true;
    }

    void Klaar()
    {
        // Back to the start of the line and erase to its end, but only when something was drawn,
        // so redirected output gets no control codes.
        if (getoond_)
            std::fputs("\r\033[K", stderr);
    }

private:
    long long totaal_;
    bool aan_;
    Klok::time_point laatst_;
    bool getoond_ = false;
};

// Hands the status back so that main can print and return in one statement: 2 for arguments or a
// transcript that cannot be opened, 1 for a run or a write that failed.
int Fout(const char* tekst, int status)
{
    std::fprintf(stderr, "wippel-sim: %s\n", tekst);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace wippel;

    // The views point into argv, which stays valid for the whole of main.
    const std::vector<std::string_view> argumenten(argv + 1, argv + argc);
    const GelezenArgumenten gelezen = LeesArgumenten(argumenten);
    if (!gelezen.fout.empty()) {
        std::fprintf(stderr, "wippel-sim: %s\nZie 'wippel-sim --help'.\n", gelezen.fout.c_str());
        return 2;
    }
    const SimInstellingen& ins = gelezen.instellingen;
    if (ins.hulp) {
        std::fputs(Gebruiksaanwijzing(), stdout);
        return 0;
    }

    // Declared before transcript and so destroyed after it: the writer holds the bare FILE
    // pointer, which must stay open as long as the writer exists.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> bestand(nullptr, &std::fclose);
    std::optional<TranscriptSchrijver> transcript;
    if (!ins.transcript.empty()) {
        // Opening with "wb" empties a file that already exists.
        bestand.reset(std::fopen(ins.transcript.c_str(), "wb"));
        if (!bestand) {
            const std::string tekst =
                "--transcript: kan '" + ins.transcript + "' niet openen: " + std::strerror(errno);
            return Fout(tekst.c_str(), 2);
        }
        transcript.emplace(ins.zaad, bestand.get());
    }

    if (ins.duplicaat) {
        Voortgang voortgang(ins.spellen, isatty(STDERR_FILENO) == 1);
        const auto start = Klok::now();
        const DuplicaatUitslag uitslag = SpeelDuplicaat(ins, [&](long long i) { voortgang.Gespeeld(i); });
        // The progress line goes first, so that an error message starts on an empty line.
        voortgang.Klaar();
        if (!uitslag.fout.empty())
            return Fout(uitslag.fout.c_str(), 1);
        const double seconden = std::chrono::duration<double>(Klok::now() - start).count();
        std::fputs(DuplicaatTekst(ins, uitslag, seconden).c_str(), stdout);
        // Output to stdout is buffered, so a full disk may only show at the flush; it then becomes
        // status 1.
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    Simulatie simulatie(ins.zaad, ins.opties, ins.niveau, ins.monsters, ins.expert);
    SpelStatistiek statistiek;
    // Holds bare pointers to both listeners, which are declared earlier and outlive it. Without a
    // transcript the second is null.
    VerslagPaar verslag(&statistiek, transcript ? &*transcript : nullptr);
    Voortgang voortgang(ins.spellen, isatty(STDERR_FILENO) == 1);

    const auto start = Klok::now();
    // All games run on the one simulatie, so each continues the random sequence where the previous
    // game left it.
    for (long long i = 1; i <= ins.spellen; ++i) {
        if (!simulatie.SpeelSpel(&verslag)) {
            voortgang.Klaar();
            const std::string tekst = "spel " + std::to_string(i) + " stopte voor zijn einde: " + simulatie.Fout();
            return Fout(tekst.c_str(), 1);
        }
        voortgang.Gespeeld(i);
    }
    const double seconden = std::chrono::duration<double>(Klok::now() - start).count();
    voortgang.Klaar();

    // Hands over what is still buffered. This comes before the summary, so a failed transcript
    // ends with an error and no figures.
    if (transcript && !transcript->Doorgeven()) {
        const std::string tekst = "--transcript: schrijven naar '" + ins.transcript + "' mislukte";
        return Fout(tekst.c_str(), 1);
    }

    // Keeps pointers to the settings and the statistics, so both must live until the text is made.
    // The names are filled in just after.
    Samenvatting samenvatting{&ins, &statistiek, {}, seconden};
    for (int p = 1; p <= AantalSpelers; ++p)
        samenvatting.namen[p] = simulatie.spel().Spelers[p].Naam;
    const std::string uit = ins.json ? SamenvattingJson(samenvatting) : SamenvattingTekst(samenvatting);
    std::fputs(uit.c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
