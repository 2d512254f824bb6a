/** @file crates_static_panel.cpp Building the four static crates, handing them the cups and moving the discount. */
#include "economy/crates_static_panel.h"

#include "config/configurations_extensions_constants.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/resources_manager.h"
#include "economy/crate_static_item.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "profile/game_date_time.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace {

constexpr const char* kLeagueRatingUpdated = "LEAGUE_RATING_UPDATED";

}  // namespace

void CratesStaticPanel::Initialize() { CreateCrates(); }

// Listeners and the repeating check live only while the panel is enabled; each one added here
// needs its counterpart in OnDisable.
void CratesStaticPanel::OnEnable() {
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &CratesStaticPanel::OnResourcesUpdated));
    EventManager::AddEventListener(kLeagueRatingUpdated, Events::EventHandler::Bind(this, &CratesStaticPanel::OnLeagueRatingUpdated));
    // Read again at each enabling; a configuration without the constant leaves one hour.
    discountH = ConfigurationsExtensions::HasConstant("crateStaticDiscountTimeH")
                    ? ConfigurationsExtensions::GetConstantInt("crateStaticDiscountTimeH")
                    : 1;
    Extensions::InvokeRepeating(*this, &CratesStaticPanel::CheckDiscount, 0, 1);
}

void CratesStaticPanel::OnDisable() {
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &CratesStaticPanel::OnResourcesUpdated));
    EventManager::RemoveEventListener(kLeagueRatingUpdated, Events::EventHandler::Bind(this, &CratesStaticPanel::OnLeagueRatingUpdated));
    Extensions::CancelInvoke(*this, &CratesStaticPanel::CheckDiscount);
}

// Rebuilds from scratch, so it may be called again: old items are destroyed first. Without a
// profile the panel ends up with no crates.
void CratesStaticPanel::CreateCrates() {
    for (const auto& item : crates)
        if (auto* object = item.Get()) engine::Engine::Current().Destroy(object->gameObject());
    crates.clear();
    auto* p = GlobalData::Profile();
    if (!p) return;
    // Must stay in the order of kTypes, as both are read with the same index.
    const engine::Handle<engine::GameObject> parents[] = {silverParent, goldParent, crownParent, magicParent};
    for (std::size_t i = 0; i < kTypes.size(); ++i) {
        DataModel::CrateStaticSlotData* record = nullptr;
        for (auto& slot : p->CrateStaticSlots)
            if (slot.crateType.value_or("") == kTypes[i]) record = &slot;
        // A type the profile has no record of gets a fresh one, and a save is requested at once.
        if (!record) {
            DataModel::CrateStaticSlotData fresh;
            fresh.crateType = kTypes[i];
            p->CrateStaticSlots.push_back(fresh);
            EventManager::DispatchEvent("SAVE_GAME");
        }
        engine::GameObject* parent = parents[i].Get();
        auto* item = parent ? ResourcesManager::InstantiateTemplate<CrateStaticItem>(parent, itemTemplate) : nullptr;
        // A missing parent or template skips the item but keeps its record, so crates can be
        // shorter than kTypes and its positions need not match the types.
        if (!item) continue;
        // Searched again rather than through the pointer above: that one is null for a fresh
        // record, and push_back may have moved the list.
        for (auto& slot : p->CrateStaticSlots)
            if (slot.crateType.value_or("") == kTypes[i]) item->Initialize(slot);
        crates.push_back(item->GetHandle<CrateStaticItem>());
    }
}

void CratesStaticPanel::UpdateCratesProgress(bool withAni) {
    const auto& user = GlobalData::UserProfile;
    if (!user) return;
    const int delta = user->deltaCupsForStaticCrates;
    // Cleared before the crates are served, so when both events arrive for the same cups the
    // second call passes on 0. With 10 pending, every crate gets 10.
    user->deltaCupsForStaticCrates = 0;
    for (const auto& item : crates)
        if (auto* crate = item.Get()) crate->AddCups(delta, withAni);
}

// Exactly one crate is picked for the discount: a random one when none has it, otherwise a
// different one once the holder's time is over. Until then only the timers are refreshed.
void CratesStaticPanel::CheckDiscount() {
    std::vector<CrateStaticItem*> items;
    for (const auto& item : crates)
        if (auto* crate = item.Get()) items.push_back(crate);
    // Moving the discount needs a second crate; with one, the neighbour step below would leave the
    // list.
    if (items.size() < 2) return;
    const DateTime now = GameDateTime::UtcNow();
    int current = -1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->CheckDiscount()) {
            current = static_cast<int>(i);
            break;
        }
    CrateStaticItem* chosen = nullptr;
    if (current < 0) {
        chosen = Extensions::GetRandom(items);
    } else {
        CrateStaticItem* p = items[current];
        // With a start at 10:00 and discountH 2 the discount stays until just before 12:00; at
        // 12:00 sharp it moves.
        if (now < p->GetStartDiscount() + TimeSpan{discountH * TimeSpan::TicksPerHour}) {
            UpdateDiscountTimer();
            return;
        }
        int j = engine::Random::Range(0, static_cast<int>(items.size()));
        p->SetDiscount(false);
        p->UpdateProgress();
        // A draw of the holder itself goes to the next crate, or to the previous one from the end
        // of the list. Of four crates, holder 1 drawing 1 gives 2, and holder 3 drawing 3 gives 2.
        if (j == current) j = current == static_cast<int>(items.size()) - 1 ? current - 1 : current + 1;
        chosen = items[j];
    }
    chosen->SetDiscount(true);
    chosen->SetStartDiscount(now);
    // Runs after both the flag and the start time are set, so it works on the finished state.
    chosen->UpdateProgress();
    UpdateDiscountTimer();
}

void CratesStaticPanel::UpdateDiscountTimer() {
    for (const auto& item : crates)
        if (auto* crate = item.Get()) crate->UpdateDiscountTimer();
}

void CratesStaticPanel::OnResourcesUpdated(Events::Event& e) {
    // The flag turns off this route only; the league rating event still hands out the cups.
    if (!usingOnResourcesUpdated) return;
    auto* change = dynamic_cast<ProfileResourcesChangedEvent*>(&e);
    if (change && change->ResourceId() == "league_rating_points") UpdateCratesProgress(true);
}

void CratesStaticPanel::OnLeagueRatingUpdated(Events::Event&) { UpdateCratesProgress(true); }
