/** @file recipient_reserved_prizes_controller.cpp Paying reserved race prizes and sequencing their flights. */
#include "economy/recipient_reserved_prizes_controller.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <memory>

#include "config/configurations.h"
#include "config/configurations_extensions_queries.h"
#include "config/league_records.h"
#include "config/resource_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "economy/crate_slots_utils.h"
#include "economy/level_up_user_controller.h"
#include "economy/no_free_crate_slots_alert_controller.h"
#include "economy/resource_particle_animation_controller.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "profile/car_data_extensions.h"
#include "profile/data_model_utils_cards.h"
#include "profile/league_utils.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

using DataModel::Constants::ResourceIdConstants;

constexpr const char* kKeyForCrate = "key_for_crate";
constexpr const char* kLuckyChip = "lucky_chip";
constexpr const char* kCarXp = "carXP";
constexpr const char* kLeaguePoints = "league_rating_points";
// A flight step ends this long after its particle set off.
constexpr float kStepTime = 0.1f;

std::function<void()> Dispatch(const char* name) {
    return [name] { EventManager::DispatchEvent(name); };
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

const ResourceConfig* Resource(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const auto& row : config->Resources)
        if (row.id == id) return &row;
    return nullptr;
}

/// Car experience, or a resource of the configuration; anything else stays reserved, logged.
bool Payable(const std::string& id) {
    if (id == kCarXp || Resource(id)) return true;
    Console::Warning("[RecipientReservedPrizesController] \"" + id + "\" names no resource; it stays reserved");
    return false;
}

/// The reserved crates of one row, at most `room` of them: the free slots and the one crate the
/// no-free-slot alert shows. More could never be placed, so they are dropped, logged.
void AddCrates(std::vector<DataModel::CrateSlotData>& crates, const std::string& id, const LeagueCratesConfig& row,
               int amount, int room) {
    const int taken = std::clamp(amount, 0, room);
    if (amount > taken)
        Console::Warning("[RecipientReservedPrizesController] " + std::to_string(amount - taken) + " of the " +
                         std::to_string(amount) + " reserved crates \"" + id + "\" find no slot: they are dropped");
    DataModel::CrateSlotData crate;
    crate.Id = row.id;
    crates.insert(crates.end(), static_cast<std::size_t>(taken), crate);
}

/// The crates a check can place or show: the free slots and the one crate past them.
int CrateRoom(const DataModel::ProfileData& profile) {
    return std::max(0, RecipientReservedPrizesController::kSlots - static_cast<int>(profile.CrateSlots.size())) + 1;
}

std::string CrateImage(const std::string& crateId) {
    const LeagueCratesConfig* row = RecipientReservedPrizesController::ResolveCrate(crateId);
    const ResourceConfig* resource = row ? Resource(row->resourceId) : nullptr;
    return resource ? resource->image : std::string();
}

}  // namespace

const LeagueCratesConfig* RecipientReservedPrizesController::ResolveCrate(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const auto& row : config->LeagueCrates)
        if (row.id == id) return &row;
    const ResourceConfig* resource = Resource(id);
    if (!resource || resource->type != "crate") return nullptr;
    // "crate_silver" and "crate-silver" name the type after the word.
    const std::size_t at = id.find("crate");
    std::string type = id.substr(at + 5);
    if (!type.empty() && (type.front() == '_' || type.front() == '-')) type.erase(0, 1);
    const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
    if (!league || type.empty()) return nullptr;
    for (const auto& row : config->LeagueCrates)
        if (row.type == type && row.leagueIndex == league->index) return &row;
    return nullptr;
}

void RecipientReservedPrizesController::OnEnable() {
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &RecipientReservedPrizesController::OnResourcesUpdated));
    if (silentMode) {
        CheckReservedPrizesInSilentMode();
        return;
    }
    if (auto* rect = startPos ? startPos->GetComponent<engine::ui::RectTransform>() : nullptr) {
        startPosOriginMin = rect->offsetMin;
        startPosOriginMax = rect->offsetMax;
    }
    CheckReservedPrizes();
}

void RecipientReservedPrizesController::OnDisable() {
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &RecipientReservedPrizesController::OnResourcesUpdated));
    // The routines end with the disabled object; the blocker must not stay over the screen.
    SetBlocker(false);
}

void RecipientReservedPrizesController::UpdateAll() {
    for (const char* name : {"SILVER_UPDATED", "GOLD_UPDATED", "PLAYER_EXP_UPDATED", "LEAGUE_RATING_UPDATED",
                             "CAR_RANK_UPDATED", "LEAGUE_CRATES_UPDATED"})
        EventManager::DispatchEvent(name);
}

void RecipientReservedPrizesController::OnResourcesUpdated(Events::Event& e) {
    if (silentMode || applying_ || !usingOnResourcesUpdated) return;
    if (tabBlocker && tabBlocker->activeSelf()) return;
    auto* change = dynamic_cast<ProfileResourcesChangedEvent*>(&e);
    if (!change) return;
    const std::string& id = change->ResourceId();
    if (id == ResourceIdConstants::SILVER) {
        EventManager::DispatchEvent("SILVER_UPDATED");
    } else if (id == ResourceIdConstants::GOLD) {
        EventManager::DispatchEvent("GOLD_UPDATED");
    } else if (id == "xp") {
        EventManager::DispatchEvent("PLAYER_EXP_UPDATED");
        EventManager::DispatchEvent("PLAYER_EXP_UPDATED_FOR_ANIMATION");
    } else if (id == kLeaguePoints) {
        EventManager::DispatchEvent("LEAGUE_RATING_UPDATED");
    }
}

void RecipientReservedPrizesController::SetBlocker(bool shown) {
    applying_ = shown;
    if (auto* blocker = tabBlocker.Get()) blocker->SetActive(shown);
}

int RecipientReservedPrizesController::Amount(const std::string& id) const {
    int sum = 0;
    for (const auto& item : prizes)
        if (item.Id == id) sum += item.Amount;
    return sum;
}

void RecipientReservedPrizesController::CheckReservedPrizes() {
    SetBlocker(true);
    StopAllRoutines();
    prizes.clear();
    chips = {"chips", 0};
    keysForCrate = {kKeyForCrate, 0};
    leagueCrates.clear();
    tmpLeagueCrate.clear();

    const auto& user = GlobalData::UserProfile;
    auto* p = GlobalData::Profile();
    if (!user || !p) {
        SetBlocker(false);
        return;
    }
    if (CrateSlotsUtils::FreeSlotsOfUnknownCrates()) EventManager::DispatchEvent("SAVE_GAME");
    const int room = CrateRoom(*p);
    std::map<std::string, int> kept;
    for (const auto& [id, amount] : p->ReservedPrizes) {
        if (id == kKeyForCrate) {
            keysForCrate = {id, amount};
        } else if (!Contains(id, "crate") && !Contains(id, kLuckyChip)) {
            if (!Payable(id)) {
                kept[id] = amount;
                continue;
            }
            DataModelUtils::AddOrUpdate(prizes, {id, amount});
        } else if (Contains(id, kLuckyChip)) {
            // Every lucky chip id is the one resource.
            chips.Amount += amount;
        } else if (const LeagueCratesConfig* row = ResolveCrate(id)) {
            AddCrates(leagueCrates, id, *row, amount, room);
        } else {
            Console::Warning("[RecipientReservedPrizesController] \"" + id +
                             "\" names no league crate row; it stays reserved");
            kept[id] = amount;
        }
    }
    p->ReservedPrizes = std::move(kept);

    if (prizes.empty() && leagueCrates.empty() && chips.Amount <= 0 && keysForCrate.Amount <= 0) {
        SetBlocker(false);
        UpdateAll();
        return;
    }
    // A payment cut short keeps the first note, so its level-up still shows.
    if (!xpBeforeReserve_) xpBeforeReserve_ = UserProfileExtensions::GetResource(*user, "xp");
    StorePrizes();
    PlaceCrates();
    EventManager::DispatchEvent("SAVE_GAME");
    StartRoutine(ApplyPrizes());
}

void RecipientReservedPrizesController::CheckReservedPrizesInSilentMode() {
    StopAllRoutines();
    prizes.clear();
    chips = {"chips", 0};
    keysForCrate = {kKeyForCrate, 0};
    leagueCrates.clear();
    tmpLeagueCrate.clear();
    auto* p = GlobalData::Profile();
    if (!GlobalData::UserProfile || !p) return;
    if (CrateSlotsUtils::FreeSlotsOfUnknownCrates()) EventManager::DispatchEvent("SAVE_GAME");
    if (p->ReservedPrizes.empty()) return;
    const int room = CrateRoom(*p);
    std::map<std::string, int> kept;
    for (const auto& [id, amount] : p->ReservedPrizes) {
        if (id == kKeyForCrate) {
            keysForCrate = {id, amount};
        } else if (Contains(id, kLuckyChip)) {
            chips.Amount += amount;
        } else if (!Contains(id, "crate")) {
            if (!Payable(id)) {
                kept[id] = amount;
                continue;
            }
            DataModelUtils::AddOrUpdate(prizes, {id, amount});
        } else if (const LeagueCratesConfig* row = ResolveCrate(id)) {
            AddCrates(leagueCrates, id, *row, amount, room);
        } else {
            Console::Warning("[RecipientReservedPrizesController] \"" + id +
                             "\" names no league crate row; it stays reserved");
            kept[id] = amount;
        }
    }
    p->ReservedPrizes = std::move(kept);
    StorePrizes();
    // No crate flights: the crates that find no slot are not granted.
    PlaceCrates();
    tmpLeagueCrate.clear();
    EventManager::DispatchEvent("SAVE_GAME");
}

void RecipientReservedPrizesController::StorePrizes() {
    const auto& user = GlobalData::UserProfile;
    auto* p = GlobalData::Profile();
    const int carXp = Amount(kCarXp);
    if (carXp != 0) {
        if (auto car = UserProfileExtensions::GetActiveCar(*user)) {
            CarDataExtensions::AddExperience(*car, carXp);
            for (auto& reward : p->SeriesCarRewards)
                if (car->Model && reward.CarModel == car->Model) reward.FinishCounter += carXp;
        }
    }
    std::vector<ResourceItem> others;
    for (const auto& item : prizes)
        if (item.Id != kCarXp) others.push_back(item);
    if (chips.Amount > 0) others.emplace_back(kLuckyChip, chips.Amount);
    if (keysForCrate.Amount > 0) others.emplace_back(kKeyForCrate, keysForCrate.Amount);
    UserProfileExtensions::AddResources(*user, others, "race", "na");
    user->deltaCupsForStaticCrates = Amount(kLeaguePoints);
}

void RecipientReservedPrizesController::PlaceCrates() {
    auto* p = GlobalData::Profile();
    const int occupied = static_cast<int>(p->CrateSlots.size());
    for (auto& crate : leagueCrates) {
        if (p->CrateSlots.size() >= kSlots) continue;
        crate.slotIndex = CrateSlotsUtils::GetFirstFreeIndex();
        DataModel::CrateSlotData record;
        record.Id = crate.Id;
        record.slotIndex = crate.slotIndex;
        p->CrateSlots.push_back(record);
    }
    const int free = std::max(0, kSlots - occupied);
    while (static_cast<int>(leagueCrates.size()) > free) {
        tmpLeagueCrate.push_back(leagueCrates.back());
        leagueCrates.pop_back();
    }
}

engine::GameObject* RecipientReservedPrizesController::Fly(const std::string& pref, engine::GameObject* to,
                                                           const std::string& sign, int amount, bool showAmount,
                                                           bool inverse, std::function<void()> arrival, float time,
                                                           bool scale) {
    engine::GameObject* panel = animationPanel.Get();
    engine::GameObject* from = startPos.Get();
    auto* particle = panel && from && to ? ResourcesManager::InstantiateTemplate<ResourceParticleAnimationController>(panel, pref)
                                         : nullptr;
    if (!particle) {
        // Nothing to see fly: the counter still follows.
        if (arrival) arrival();
        return nullptr;
    }
    const std::string number = showAmount ? std::to_string(amount) : std::string();
    if (auto* text = particle->incrementText.Get()) text->text = sign;
    // A template without a sign text shows the sign before the amount.
    if (auto* text = particle->amountText.Get()) text->text = particle->incrementText ? number : sign + number;
    particle->Initialize(time, from, to, std::move(arrival), inverse, scale);
    return &particle->gameObject();
}

engine::Routine RecipientReservedPrizesController::AnimateCurrency(EnumCurrencyAnimationType type, int amount) {
    const bool silver = type == EnumCurrencyAnimationType::Silver;
    Fly(silver ? prefSilver : prefGold, silver ? silverPos.Get() : goldPos.Get(), amount < 0 ? "-" : "+",
        std::abs(amount), true, amount < 0, Dispatch(silver ? "SILVER_UPDATED" : "GOLD_UPDATED"), animationTime, false);
    co_yield engine::WaitForSeconds(kStepTime);
}

engine::Routine RecipientReservedPrizesController::AnimateExp(int amount) {
    Fly(prefExp, expPos.Get(), "+", amount, true, false, [] {
        EventManager::DispatchEvent("PLAYER_EXP_UPDATED");
        EventManager::DispatchEvent("PLAYER_EXP_UPDATED_FOR_ANIMATION");
    }, animationTime, false);
    co_yield engine::WaitForSeconds(kStepTime);
}

engine::Routine RecipientReservedPrizesController::AnimateRating(EnumRatingAnimationType type, int amount) {
    const bool car = type == EnumRatingAnimationType::Car;
    const std::string sign = amount < 0 ? "-" : "+";
    Fly(car ? prefFlag : prefRating, car ? carPos.Get() : leaguePos.Get(), sign, std::abs(amount), true, amount < 0,
        Dispatch(car ? "CAR_RANK_UPDATED" : "LEAGUE_RATING_UPDATED"), animationTime, false);
    if (!car && crateType == UsingCrateType::StaticCrate)
        for (const auto& anchor : cratesStaticSlotsPos)
            Fly(prefRating, anchor.Get(), sign, std::abs(amount), true, amount < 0, {}, animationTime, false);
    co_yield engine::WaitForSeconds(kStepTime);
}

engine::Routine RecipientReservedPrizesController::AnimateChips(int amount) {
    Fly(prefChip, chipsPos ? chipsPos.Get() : leaguePos.Get(), "+", amount, true, false, {}, animationTime, false);
    co_yield engine::WaitForSeconds(kStepTime);
}

engine::Routine RecipientReservedPrizesController::AnimateKeysForCrate(int amount) {
    Fly(prefKeyForCrate, keyForCratePos ? keyForCratePos.Get() : leaguePos.Get(), "+", amount, true, false, {},
        animationTime, false);
    co_yield engine::WaitForSeconds(kStepTime);
}

engine::Routine RecipientReservedPrizesController::AnimateLeagueCrate(DataModel::CrateSlotData crate) {
    const std::size_t index = static_cast<std::size_t>(std::max(0, crate.slotIndex));
    engine::GameObject* anchor = index < cratesPos.size() ? cratesPos[index].Get() : nullptr;
    if (auto* particle = Fly(prefLeagueCrate, anchor, "", 0, false, false, Dispatch("LEAGUE_CRATES_UPDATED"),
                             animationTime + kStepTime, true))
        if (auto* flight = particle->GetComponent<ResourceParticleAnimationController>())
            if (auto* image = flight->image.Get())
                image->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {CrateImage(crate.Id.value_or(""))});
    co_yield engine::WaitForSeconds(kStepTime);
}

engine::Routine RecipientReservedPrizesController::AnimateLeagueCrateFullSlots() {
    const DataModel::CrateSlotData surplus = tmpLeagueCrate.front();
    const float d = (animationTime + kStepTime) * 1.5f;
    engine::GameObject* panel = animationPanel.Get();
    const int k = engine::Random::Range(1, 3);
    engine::GameObject* via = static_cast<std::size_t>(k) < cratesPos.size() ? cratesPos[k].Get() : nullptr;
    if (panel && startPos && via)
        if (auto* particle = ResourcesManager::InstantiateTemplate<ResourceParticleAnimationController>(panel, prefLeagueCrate)) {
            if (auto* image = particle->image.Get())
                image->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {CrateImage(surplus.Id.value_or(""))});
            particle->Initialize(d, startPos.Get(), via, &gameObject(), {}, true);
        }
    co_yield engine::WaitForSeconds(d * 0.5f + kStepTime);

    const LeagueCratesConfig* row = ResolveCrate(surplus.Id.value_or(""));
    UiController* ui = UiController::InstanceIfAny();
    if (row && ui)
        if (auto* alert = ui->ShowDialog<NoFreeCrateSlotsAlertController>(DialogNameConstants::ALERT_NO_FREE_CRATE_SLOTS)) {
            alert->Initialize(*row);
            co_yield alert->Wait();
        }
    auto* p = GlobalData::Profile();
    if (!p || p->CrateSlots.size() >= kSlots) co_return;
    DataModel::CrateSlotData record;
    record.Id = surplus.Id;
    record.slotIndex = CrateSlotsUtils::GetFirstFreeIndex();
    p->CrateSlots.push_back(record);
    EventManager::DispatchEvent("SAVE_GAME");
    co_yield AnimateLeagueCrate(record);
}

engine::Routine RecipientReservedPrizesController::ApplyPrizes() {
    applying_ = true;
    // No mono series dialog opens over the hub yet: flights start at the start anchor.
    if (auto* rect = startPos ? startPos->GetComponent<engine::ui::RectTransform>() : nullptr) {
        rect->offsetMin = startPosOriginMin;
        rect->offsetMax = startPosOriginMax;
    }
    SetBlocker(true);
    while (SplashScreenController::IsInstantiated() && SplashScreenController::Instance()->IsActive())
        co_yield nullptr;

    if (const int silver = Amount(std::string(ResourceIdConstants::SILVER)); silver != 0)
        co_yield AnimateCurrency(EnumCurrencyAnimationType::Silver, silver);
    if (const int gold = Amount(std::string(ResourceIdConstants::GOLD)); gold != 0)
        co_yield AnimateCurrency(EnumCurrencyAnimationType::Gold, gold);
    if (const int xp = Amount("xp"); xp != 0) co_yield AnimateExp(xp);
    if (const int carXp = Amount(kCarXp); carXp != 0) co_yield AnimateRating(EnumRatingAnimationType::Car, carXp);
    if (const int cups = Amount(kLeaguePoints); cups != 0)
        co_yield AnimateRating(EnumRatingAnimationType::Player, cups);
    prizes.clear();
    if (chips.Amount > 0) co_yield AnimateChips(chips.Amount);

    if (crateType == UsingCrateType::TimerCrate) {
        co_yield nullptr;
        for (const auto& crate : leagueCrates) co_yield AnimateLeagueCrate(crate);
        if (!tmpLeagueCrate.empty()) co_yield AnimateLeagueCrateFullSlots();
    }
    leagueCrates.clear();
    tmpLeagueCrate.clear();
    if (keysForCrate.Amount > 0) {
        co_yield nullptr;
        co_yield AnimateKeysForCrate(keysForCrate.Amount);
    }
    SetBlocker(false);
    OpenLevelUp();
}

void RecipientReservedPrizesController::OpenLevelUp() {
    const std::optional<int> before = std::exchange(xpBeforeReserve_, std::nullopt);
    const auto& user = GlobalData::UserProfile;
    if (!before || !user) return;
    const PlayerLevelConfig* was = ConfigurationsExtensions::GetLevelCurrent(*before);
    const PlayerLevelConfig* now = ConfigurationsExtensions::GetLevelCurrent(UserProfileExtensions::GetResource(*user, "xp"));
    if (!now || (was && was->index >= now->index)) return;
    if (UiController* ui = UiController::InstanceIfAny())
        if (auto* levelUp = ui->ShowDialog<LevelUpUserController>(DialogNameConstants::RACE_USER_LEVELUP))
            levelUp->Initialize(*before);
}
