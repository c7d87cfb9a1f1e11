// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers of the storage and highscore tests: raw bytes on disk and
// reproducible random text.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace wippel::test {

inline QByteArray LeesBytes(const QString& pad)
{
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline bool SchrijfBytes(const QString& pad, const QByteArray& bytes)
{
    QFile f(pad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline std::string Std(const QString& s)
{
    return s.toStdString();
}

// A line of up to maxLengte pieces drawn from the pool.
inline std::string WillekeurigeRegel(std::mt19937& rnd, const std::vector<std::string_view>& pool, int maxLengte)
{
    std::string regel;
    const int lengte = std::uniform_int_distribution<int>(0, maxLengte)(rnd);
    std::uniform_int_distribution<size_t> kies(0, pool.size() - 1);
    for (int i = 0; i < lengte; ++i)
        regel += pool[kies(rnd)];
    return regel;
}

inline std::string WillekeurigeBytes(std::mt19937& rnd, const std::string_view& veelvoorkomend, int maxLengte)
{
    std::string bytes;
    const int lengte = std::uniform_int_distribution<int>(0, maxLengte)(rnd);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<size_t> kies(0, veelvoorkomend.size() - 1);
    for (int i = 0; i < lengte; ++i)
        bytes += (byte(rnd) < 128) ? veelvoorkomend[kies(rnd)] : static_cast<char>(byte(rnd));
    return bytes;
}

} // namespace wippel::test
