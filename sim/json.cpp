// SPDX-License-Identifier: GPL-3.0-or-later
// Strings and the rule options as JSON.
#include "json.h"

#include <cstdio>

namespace wippel::json {

// Wraps the text in quotes and escapes only what JSON demands; bytes from 0x80 up pass through
// unchanged, so UTF-8 input stays UTF-8.
void Tekst(std::string& uit, std::string_view tekst)
{
    uit += '"';
    for (const char c : tekst) {
        if (c == '"' || c == '\\') {
            uit += '\\';
            uit += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
            uit += code;
        } else {
            uit += c;
        }
    }
    uit += '"';
}

// The transcript and the JSON summary both use this, so a changed key changes both.
void Regels(std::string& uit, const Opties& o)
{
    uit += "{\"Rondmaken\":";
    Waarheid(uit, o.Rondmaken);
    uit += ",\"IntroevenVerplicht\":";
    Waarheid(uit, o.IntroevenVerplicht);
    uit += ",\"PuntenPerSlag\":";
    Getal(uit, o.PuntenPerSlag);
    uit += ",\"StrafpuntenPerSlag\":";
    Getal(uit, o.StrafpuntenPerSlag);
    uit += ",\"FoutVoorspeldNulPunten\":";
    Waarheid(uit, o.FoutVoorspeldNulPunten);
    uit += ",\"NegatieveScores\":";
    Waarheid(uit, o.NegatieveScores);
    uit += ",\"Aflopend\":";
    Waarheid(uit, o.Aflopend);
    uit += '}';
}

} // namespace wippel::json
