// SPDX-License-Identifier: GPL-3.0-or-later
// Text files on disk, line by line: reading any file that a player or an
// old Windows version left behind, and replacing a file so that it is never
// half-written. Strings in memory are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wippel {

enum class LeesUitkomst {
    Gelezen,
    Ontbreekt, // no file: normal on a first run
    Mislukt,   // there is something, but it cannot be read
    TeGroot,   // larger than asked for: not read at all
};

// No text file of ours comes near this; a larger one is not ours to load.
inline constexpr size_t GrootsteBestand = 4 * 1024 * 1024;

struct GelezenTekst {
    LeesUitkomst uitkomst = LeesUitkomst::Ontbreekt;
    std::vector<std::string> regels;
};

// Each line UTF-8 when its bytes are valid UTF-8, Windows-1252 otherwise;
// lines end in CR LF, LF or a lone CR. A UTF-8 byte order mark is dropped.
// A file larger than GrootsteBestand is not read.
GelezenTekst LeesTekstBestand(const std::string& pad);
// The file's bytes as they are; TeGroot past `grootste` bytes.
LeesUitkomst LeesRuweBytes(const std::string& pad, std::string& bytes, size_t grootste = SIZE_MAX);
std::vector<std::string> DecodeerRegels(std::string_view bytes);

// The bytes that SchrijfTekstBestand puts on disk: Windows-1252 when every
// character fits and no line of the result can be mistaken for UTF-8,
// UTF-8 otherwise; every line ends in CR LF. A line break inside a line would
// shift every line after it, so CR and LF inside a line become spaces.
std::string CodeerRegels(const std::vector<std::string>& regels);

// Replaces the file in one step: a temporary file in the same folder is
// written, flushed to disk and renamed over the old one. On failure the old
// file is untouched, no temporary file is left and the result is false.
// A link at pad is followed only to a regular file of the player's own
// inside his home; any other link is replaced by the new file itself.
bool SchrijfTekstBestand(const std::string& pad, const std::vector<std::string>& regels);
// The same for bytes as they are: a PDF file, a picture.
bool SchrijfBestand(const std::string& pad, std::string_view bytes);

// Puts a new file with the bytes at pad in one step, never over anything
// already there (errno EEXIST then). Nothing is left behind on failure.
bool LegNieuwBestandNeer(const std::string& pad, std::string_view bytes);
// Renames van to naar unless something is at naar (errno EEXIST then).
bool ZetNeerZonderVervangen(const std::string& van, const std::string& naar);
// A name for a temporary file or folder beside pad, as the writer above
// makes them.
std::string TijdelijkPad(const std::string& pad);
// Removes what a save or a copy leaves behind when the game is killed in
// the middle: files and folders in `map` named as TijdelijkPad names them,
// older than a minute (so never one being written right now).
void RuimTijdelijkeBestandenOp(const std::string& map);

bool BestandBestaat(const std::string& pad);
// True when afterwards there is no file at pad.
bool VerwijderBestand(const std::string& pad);

} // namespace wippel
