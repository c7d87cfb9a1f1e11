// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file "wippel.ini" as a table of its lines. Every line is kept
// in order, so comments, blank lines and keys the game does not know survive
// a save; lookups ignore letter case and updates keep the file's spelling.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wippel {

// One line of the file. Sleutel "[" is a section header (Waarde its name),
// ";" a comment (Waarde the text after it), "" a blank line, anything else a
// setting with its value text.
struct IniRegel {
    std::string Sleutel;
    std::string Waarde;

    bool operator==(const IniRegel&) const = default;
};

class IniBestand {
public:
    // Shows a message to the player: text and title of a warning box.
    using Melding = std::function<void(const std::string& tekst, const std::string& titel)>;

    explicit IniBestand(std::string pad = {}, Melding melding = {});

    const std::string& Pad() const { return pad_; }
    void ZetPad(std::string pad) { pad_ = std::move(pad); }
    void ZetMelding(Melding melding) { melding_ = std::move(melding); }

    // (Re)loads the table from the file. No file: an empty table. A file
    // that is there but cannot be read, or is larger than any settings file
    // of ours, is reported, and the table is then never written over it.
    void LeesIniBestand();
    // The same from lines already in memory. Faulty lines are reported in
    // one message. A header without a name is saved as it is, so the fault
    // is remembered under GemeldeFouten in "Opties" and not reported again
    // at the next start while the line stays.
    void LeesIniRegels(const std::vector<std::string>& regels);

    // The value text, or standaard when the key is not there.
    std::string LeesIniWaarde(std::string_view sectie, std::string_view sleutel, std::string_view standaard) const;
    std::optional<std::string> Waarde(std::string_view sectie, std::string_view sleutel) const;
    // Stores the value, adding the key, or the section and the key.
    void SchrijfIniWaarde(std::string_view sectie, std::string_view sleutel, std::string_view waarde);
    // Removes the key's line, when it is there.
    void VerwijderIniWaarde(std::string_view sectie, std::string_view sleutel);
    // Writes the whole table to the file; false when that failed (the old
    // file is then untouched).
    bool SchrijfIniBestand() const;
    // False for a file that could not be read: it is never written over.
    bool Schrijfbaar() const { return !onleesbaar_; }

    // The entry number (from 1) of the key; minus the entry number of the
    // section header when only the section is there; 0 without the section.
    int ZoekIniRegel(std::string_view sectie, std::string_view sleutel) const;

    const std::vector<IniRegel>& Regels() const { return regels_; }
    int AantalIniRegels() const { return static_cast<int>(regels_.size()); }
    // The lines as SchrijfIniBestand writes them.
    std::vector<std::string> Tekstregels() const;

private:
    struct Syntaxfout {
        int nummer;
        std::string slot; // the end of the message, after the line number
        std::string vingerafdruk; // the same for the same fault on any line
        bool blijft;              // the line is saved as it is
    };

    IniRegel LeesRegel(std::string_view regel, int nummer, std::vector<Syntaxfout>& fouten);
    void MeldSyntaxfouten(const std::vector<Syntaxfout>& fouten);

    std::string pad_;
    Melding melding_;
    std::vector<IniRegel> regels_;
    bool onleesbaar_ = false;
};

} // namespace wippel
