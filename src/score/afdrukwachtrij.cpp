// SPDX-License-Identifier: GPL-3.0-or-later
#include "afdrukwachtrij.h"

#ifdef WIPPEL_CUPS
#include <cups/cups.h>

#include <QLibrary>

#include <cstring>
#endif

namespace wippel {

#ifdef WIPPEL_CUPS
namespace {

// The calls we make, from libcups.so.2. It is opened at the first page, not
// at start-up: it brings a dozen libraries (TLS, Kerberos, Avahi) that most
// games never need.
struct Cups {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
};

const Cups* OpenCups()
{
    static const Cups cups = [] {
        QLibrary lib(QStringLiteral("cups"), 2);
        Cups gevonden;
        if (!lib.load())
            return gevonden;
        gevonden.getNamedDest = reinterpret_cast<decltype(&cupsGetNamedDest)>(lib.resolve("cupsGetNamedDest"));
        gevonden.getOption = reinterpret_cast<decltype(&cupsGetOption)>(lib.resolve("cupsGetOption"));
        gevonden.freeDests = reinterpret_cast<decltype(&cupsFreeDests)>(lib.resolve("cupsFreeDests"));
        if (!gevonden.getNamedDest || !gevonden.getOption || !gevonden.freeDests)
            return Cups{};
        return gevonden;
    }();
    return cups.getNamedDest ? &cups : nullptr;
}

} // namespace
#endif

bool WachtrijNeemtAan(const QString& printer)
{
#ifdef WIPPEL_CUPS
    const Cups* cups = OpenCups();
    if (!cups)
        return true;
    // Asked each time: the queue may have been stopped since the last page.
    cups_dest_t* bestemming = cups->getNamedDest(CUPS_HTTP_DEFAULT, printer.toUtf8().constData(), nullptr);
    if (!bestemming)
        return true;
    const char* neemtAan =
        cups->getOption("printer-is-accepting-jobs", bestemming->num_options, bestemming->options);
    const bool ja = !neemtAan || std::strcmp(neemtAan, "false") != 0;
    cups->freeDests(1, bestemming);
    return ja;
#else
    (void)printer;
    return true;
#endif
}

} // namespace wippel
