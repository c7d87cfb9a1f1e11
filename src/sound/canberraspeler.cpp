// SPDX-License-Identifier: GPL-3.0-or-later
#include "canberraspeler.h"

#include <canberra.h>

#include <QLibrary>

namespace wippel {

namespace {

// Every sound of ours carries the same id, so cancelling it ends whatever
// is still playing.
constexpr uint32_t OnsGeluid = 1;

} // namespace

// The calls we make, looked up in libcanberra.so.0.
struct CanberraSpeler::Bibliotheek {
    QLibrary lib{QStringLiteral("canberra"), 0};
    // The types come from the canberra header, but each pointer stays null until Laad fills it, so
    // the code calls the library only through this table.
    decltype(&ca_context_create) context_create = nullptr;
    decltype(&ca_context_destroy) context_destroy = nullptr;
    decltype(&ca_context_change_props) context_change_props = nullptr;
    decltype(&ca_context_play_full) context_play_full = nullptr;
    decltype(&ca_context_playing) context_playing = nullptr;
    decltype(&ca_context_cancel) context_cancel = nullptr;
    decltype(&ca_proplist_create) proplist_create = nullptr;
    decltype(&ca_proplist_sets) proplist_sets = nullptr;
    decltype(&ca_proplist_destroy) proplist_destroy = nullptr;

    // F is deduced from the member passed in, so the untyped address is cast to exactly the
    // signature the header declares for it.
    template <typename F>
    bool Zoek(F& functie, const char* naam)
    {
        functie = reinterpret_cast<F>(lib.resolve(naam));
        return functie != nullptr;
    }

    // The chain stops at the first name that is missing; only after true may the pointers be
    // called.
    bool Laad()
    {
        return lib.load() && Zoek(context_create, "ca_context_create") && Zoek(context_destroy, "ca_context_destroy")
            && Zoek(context_change_props, "ca_context_change_props")
            && Zoek(context_play_full, "ca_context_play_full") && Zoek(context_playing, "ca_context_playing")
            && Zoek(context_cancel, "ca_context_cancel") && Zoek(proplist_create, "ca_proplist_create")
            && Zoek(proplist_sets, "ca_proplist_sets") && Zoek(proplist_destroy, "ca_proplist_destroy");
    }
};

CanberraSpeler::CanberraSpeler() = default;

CanberraSpeler::~CanberraSpeler()
{
    // A non-null context_ implies that bib_ is filled, and bib_ is still alive while this body
    // runs.
    if (context_)
        bib_->context_destroy(context_);
}

bool CanberraSpeler::Open()
{
    // Later calls repeat the first outcome, so a failed load is not tried again at every sound.
    if (geprobeerd_)
        return context_ != nullptr;
    geprobeerd_ = true;
    auto bib = std::make_unique<Bibliotheek>();
    if (!bib->Laad() || bib->context_create(&context_) != CA_SUCCESS) {
        // The other methods take a non-null context_ as proof that bib_ can be used, so a failure
        // must leave it null.
        context_ = nullptr;
        return false;
    }
    // The closing nullptr ends the variadic list of name and value pairs.
    bib->context_change_props(context_, CA_PROP_APPLICATION_NAME, "Wippel", CA_PROP_APPLICATION_ID, "wippel",
                              nullptr);
    bib_ = std::move(bib);
    return true;
}

void CanberraSpeler::Speel(const std::string& pad)
{
    if (!Open())
        return;
    ca_proplist* eigenschappen = nullptr;
    if (bib_->proplist_create(&eigenschappen) != CA_SUCCESS)
        return;
    bib_->proplist_sets(eigenschappen, CA_PROP_MEDIA_FILENAME, pad.c_str());
    bib_->proplist_sets(eigenschappen, CA_PROP_MEDIA_ROLE, "event");
    // The player may change the file behind the same path at any time.
    bib_->proplist_sets(eigenschappen, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
    // No callback is passed; whoever wants to know when the sound ends asks Speelt. The list
    // remains ours, so it is destroyed next whether or not playing began.
    bib_->context_play_full(context_, OnsGeluid, eigenschappen, nullptr, nullptr);
    bib_->proplist_destroy(eigenschappen);
}

bool CanberraSpeler::Speelt()
{
    // Nothing has played while the library is not open yet.
    int speelt = 0;
    // The test of context_ comes first because bib_ is null until Open succeeds. A failed query
    // counts as not playing.
    return context_ && bib_->context_playing(context_, OnsGeluid, &speelt) == CA_SUCCESS && speelt != 0;
}

// Does not open the library: Geluiden calls Stop before each Speel, so the first call finds no
// context and does nothing.
void CanberraSpeler::Stop()
{
    if (context_)
        bib_->context_cancel(context_, OnsGeluid);
}

} // namespace wippel
