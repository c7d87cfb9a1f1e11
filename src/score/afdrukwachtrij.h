// SPDX-License-Identifier: GPL-3.0-or-later
// What the print system says about a queue before the page goes to it: a
// queue that refuses jobs (stopped with cupsreject) would drop the page
// without a word.
#pragma once

#include <QString>

namespace wippel {

// Whether the print queue `printer` takes jobs now. True when the print
// system does not say (a build without libcups, a queue it does not know).
bool WachtrijNeemtAan(const QString& printer);

} // namespace wippel
