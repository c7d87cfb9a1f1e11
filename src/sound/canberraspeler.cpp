// SPDX-License-Identifier: GPL-3.0-or-later
#include "canberraspeler.h"

#include <canberra.h>

namespace wippel {

namespace {

// Every sound of ours carries the same id, so cancelling it ends whatever
// is still playing.
constexpr uint32_t OnsGeluid = 1;

} // namespace

CanberraSpeler::CanberraSpeler()
{
    if (ca_context_create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return;
    }
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Wippel", CA_PROP_APPLICATION_ID, "wippel",
                            nullptr);
}

CanberraSpeler::~CanberraSpeler()
{
    if (context_)
        ca_context_destroy(context_);
}

void CanberraSpeler::Speel(const std::string& pad)
{
    if (!context_)
        return;
    ca_proplist* eigenschappen = nullptr;
    if (ca_proplist_create(&eigenschappen) != CA_SUCCESS)
        return;
    ca_proplist_sets(eigenschappen, CA_PROP_MEDIA_FILENAME, pad.c_str());
    ca_proplist_sets(eigenschappen, CA_PROP_MEDIA_ROLE, "event");
    // The player may change the file behind the same path at any time.
    ca_proplist_sets(eigenschappen, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
    ca_context_play_full(context_, OnsGeluid, eigenschappen, nullptr, nullptr);
    ca_proplist_destroy(eigenschappen);
}

bool CanberraSpeler::Speelt()
{
    int speelt = 0;
    return context_ && ca_context_playing(context_, OnsGeluid, &speelt) == CA_SUCCESS && speelt != 0;
}

void CanberraSpeler::Stop()
{
    if (context_)
        ca_context_cancel(context_, OnsGeluid);
}

} // namespace wippel
