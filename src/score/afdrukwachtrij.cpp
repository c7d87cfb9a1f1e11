// SPDX-License-Identifier: GPL-3.0-or-later
#include "afdrukwachtrij.h"

#ifdef WIPPEL_CUPS
#include <cups/cups.h>

#include <cstring>
#endif

namespace wippel {

bool WachtrijNeemtAan(const QString& printer)
{
#ifdef WIPPEL_CUPS
    // Asked each time: the queue may have been stopped since the last page.
    cups_dest_t* bestemming = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.toUtf8().constData(), nullptr);
    if (!bestemming)
        return true;
    const char* neemtAan =
        cupsGetOption("printer-is-accepting-jobs", bestemming->num_options, bestemming->options);
    const bool ja = !neemtAan || std::strcmp(neemtAan, "false") != 0;
    cupsFreeDests(1, bestemming);
    return ja;
#else
    (void)printer;
    return true;
#endif
}

} // namespace wippel
