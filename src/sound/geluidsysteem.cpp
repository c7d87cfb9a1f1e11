// SPDX-License-Identifier: GPL-3.0-or-later
#include "geluidsysteem.h"

#include "storage/paden.h"

#ifdef WIPPEL_CANBERRA
#include "canberraspeler.h"
#endif

#include <QSettings>

#include <filesystem>
#include <thread>

namespace wippel {

namespace {

// QSettings separates groups with slashes; the registry path uses
// backslashes. In the file the key reads like the registry path again.
QString Sleutel(const std::string& sleutel)
{
    return QString::fromStdString(sleutel).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

InstellingenRegister::InstellingenRegister()
    : instellingen_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Wippel"),
                                                QStringLiteral("geluiden")))
{
}

InstellingenRegister::InstellingenRegister(const QString& pad)
    : instellingen_(std::make_unique<QSettings>(pad, QSettings::IniFormat))
{
}

InstellingenRegister::~InstellingenRegister() = default;

std::optional<std::string> InstellingenRegister::Lees(const std::string& sleutel)
{
    const QString k = Sleutel(sleutel);
    if (!instellingen_->contains(k))
        return std::nullopt;
    return instellingen_->value(k).toString().toStdString();
}

void InstellingenRegister::Schrijf(const std::string& sleutel, const std::string& waarde)
{
    instellingen_->setValue(Sleutel(sleutel), QString::fromStdString(waarde));
}

void InstellingenRegister::Bewaar()
{
    // Each write to disk costs tens of milliseconds (the file is synced),
    // so the first-run filling writes its nine keys in one go.
    instellingen_->sync();
}

QString InstellingenRegister::Bestand() const
{
    return instellingen_->fileName();
}

std::unique_ptr<GeluidSpeler> MaakGeluidSpeler()
{
#ifdef WIPPEL_CANBERRA
    return std::make_unique<CanberraSpeler>();
#else
    return std::make_unique<StilleSpeler>();
#endif
}

std::string ZoekEigenGeluidenMap(const std::string& programmaMap)
{
    return ZoekGegeven(programmaMap, "geluiden", Gegeven::Map);
}

Geluidsysteem::Geluidsysteem(const Opties& opties)
    : Geluidsysteem(opties, std::make_unique<InstellingenRegister>(), MaakGeluidSpeler(),
                    ZoekEigenGeluidenMap(ProgrammaMap()))
{
}

Geluidsysteem::Geluidsysteem(const Opties& opties, std::unique_ptr<Register> schema,
                             std::unique_ptr<GeluidSpeler> speler, const std::string& eigenGeluidenMap)
    : eigenGeluidenMap_(eigenGeluidenMap), schema_(std::move(schema)), speler_(std::move(speler)),
      geluiden_(opties, *schema_, *speler_)
{
    // Without our sounds (a program run from elsewhere, a test) the scheme
    // stays unfilled, or it would point at files that are not there and
    // never be filled again.
    if (!eigenGeluidenMap.empty())
        VulEigenGeluiden(*schema_, eigenGeluidenMap);
}

void Geluidsysteem::WachtOpGeluid(std::chrono::steady_clock::time_point uiterlijk)
{
    while (speler_->Speelt() && std::chrono::steady_clock::now() < uiterlijk)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

} // namespace wippel
