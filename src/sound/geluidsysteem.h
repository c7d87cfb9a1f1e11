// SPDX-License-Identifier: GPL-3.0-or-later
// The sound events of the running game: the player's sound scheme in a
// per-user settings file of ours, under the same keys as the registry
// path ("AppEvents\Schemes\Apps\Wippel\<event>\.Current"), and playback
// through the desktop's sound service when the game was built with it.
#pragma once

#include "core/weergave.h"
#include "geluid.h"

#include <QString>

#include <chrono>
#include <memory>

class QSettings;

namespace wippel {

// The scheme in a QSettings INI file: by default the player's own
// (~/.config/Wippel/geluiden.ini), or the file at `pad`.
class InstellingenRegister : public Register {
public:
    InstellingenRegister();
    explicit InstellingenRegister(const QString& pad);
    ~InstellingenRegister() override;

    std::optional<std::string> Lees(const std::string& sleutel) override;
    void Schrijf(const std::string& sleutel, const std::string& waarde) override;
    void Bewaar() override;

    QString Bestand() const;

private:
    std::unique_ptr<QSettings> instellingen_;
};

// libcanberra's player when the game was built with it, which is silent
// when the library or a context is not there at the first sound; otherwise
// a silent one.
std::unique_ptr<GeluidSpeler> MaakGeluidSpeler();

// Where our own sounds lie: the folder "geluiden" beside the program (the
// build tree), else in the installed game's shared data folder; empty when
// neither exists.
std::string ZoekEigenGeluidenMap(const std::string& programmaMap);

// One for the whole run, made at start-up by the main window.
class Geluidsysteem : public GeluidWeergave {
public:
    // The player's scheme, the desktop's sound, our sounds on the first run.
    explicit Geluidsysteem(const Opties& opties);
    // An empty `eigenGeluidenMap`: we have no sounds, the scheme is not filled.
    Geluidsysteem(const Opties& opties, std::unique_ptr<Register> schema, std::unique_ptr<GeluidSpeler> speler,
                  const std::string& eigenGeluidenMap);

    // Nothing while sound is off; otherwise the event's file, at once.
    void SpeelGeluid(std::string_view gebeurtenis) override { geluiden_.SpeelGeluid(std::string(gebeurtenis)); }
    // Lets the sound still playing finish, but not past `uiterlijk`.
    void WachtOpGeluid(std::chrono::steady_clock::time_point uiterlijk);

    // For the window in which the player chooses the sounds.
    Register& Schema() { return *schema_; }
    GeluidSpeler& Speler() { return *speler_; }
    // Where our own sounds lie; empty without them.
    const std::string& EigenGeluidenMap() const { return eigenGeluidenMap_; }

private:
    std::string eigenGeluidenMap_;
    std::unique_ptr<Register> schema_;
    std::unique_ptr<GeluidSpeler> speler_;
    Geluiden geluiden_;
};

} // namespace wippel
