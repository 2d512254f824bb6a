/** @file car_context_manager.cpp Building, refreshing and sorting the derived car states. */
#include "garage/state/car_context_manager.h"

#include <algorithm>

#include "config/configurations.h"
#include "config/league_records.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "profile/car_data_extensions.h"
#include "profile/league_utils.h"
#include "profile/profile_resources_changed_event.h"
#include "state/global_data.h"
#include "ui/splash_screen_controller.h"

namespace {

// One activity test for every list of cars: a row of `active` 0 or below is no car of the game.
bool Listed(const CarConfig& row) { return row.active >= 1; }

}  // namespace

// Counts the configuration rows afresh at each call and never looks at `cars`, so the result can
// be held against `cars.size()`. Without a configuration it is 0.
std::size_t CarContextManager::CountListedCars() {
    if (!GlobalData::Configurations) return 0;
    const auto& rows = GlobalData::Configurations->Cars;
    return static_cast<std::size_t>(std::count_if(rows.begin(), rows.end(), Listed));
}

void CarContextManager::ClearCars() {
    // The new number reaches a spread build waiting in its `co_yield`: on resuming it finds that
    // `build_` has moved on and ends without touching the list.
    ++build_;
    cars.clear();
    // A spread build cut short here must not leave the list waiting for it.
    isComplete = true;
}

void CarContextManager::CreateListCars() {
    ++build_;
    cars.clear();
    isComplete = false;
    if (GlobalData::Configurations)
        for (const CarConfig& row : GlobalData::Configurations->Cars)
            if (Listed(row)) {
                auto state = std::make_shared<CarContextGlobal>(row);
                state->UpdateProperties();
                cars.push_back(std::move(state));
            }
    // Set without a configuration too: the list is then empty but complete, so callers are not
    // left waiting for a build.
    isComplete = true;
    // Each state has just been computed from its row, so there is nothing stale left to refresh.
    isNeedUpdate = false;
}

engine::Routine CarContextManager::CreateListCarsAsync() {
    // This build's own number, compared with `build_` after each wait to learn whether the list
    // still belongs to it.
    const int build = ++build_;
    cars.clear();
    isComplete = false;
    int counter = 0;
    // The pointer is copied for the whole walk, which lasts over several frames, so the loop stays
    // on one configuration even if the global is set to another meanwhile.
    const auto config = GlobalData::Configurations;
    if (config)
        for (const CarConfig& row : config->Cars) {
            // Counts skipped rows as well as built ones, but the wait comes only after a built
            // car. With 3 per frame and the rows active, active, inactive, inactive, active, the
            // count reaches 5 before the wait, hence `>=` below and not `==`.
            ++counter;
            // A tile may have asked for a model ahead of the build (`GetCarGlobal` appends it).
            if (!Listed(row) || Find(row.id)) continue;
            auto state = std::make_shared<CarContextGlobal>(row);
            state->UpdateProperties();
            cars.push_back(std::move(state));
            if (counter >= carsPerFrame) {
                counter = 0;
                co_yield nullptr;
                // Another build or a clearing owns the list now: appending would double its cars.
                if (build != build_) co_return;
            }
        }
    // Reached only by a build that still owns the list; one that was replaced returns above and
    // leaves both flags to its successor.
    isComplete = true;
    isNeedUpdate = false;
    Console::Log("CarContextManager:CreateListCars() -> машинок за кадр: " + std::to_string(carsPerFrame));
}

void CarContextManager::SortCarsList() {
    if (cars.empty()) CreateListCars();
    // Ownership decides the group below, so it is refreshed first, whatever the state of the stale
    // mark.
    for (const auto& car : cars) car->UpdateIsClaimed();
    const LeagueConfig* current = LeagueUtils::GetCurrentLeague();
    // No current league counts as index 0, which leaves only unowned cars of league 0 or lower
    // reachable.
    const int leagueIndex = current ? current->index : 0;
    std::vector<std::shared_ptr<CarContextGlobal>> owned, reachable, locked;
    // Ownership is asked before the league. At league index 2 an unowned car of league 2 is
    // reachable and one of league 3 is locked, while an owned car of league 3 still goes to
    // `owned`.
    for (const auto& car : cars)
        (car->IsClaimed ? owned : car->league <= leagueIndex ? reachable : locked).push_back(car);
    // Owned cars are rated by their own car data, unowned ones further down by the state's
    // `Cog()`. An owned car without data rates 0.
    auto rating = [](const std::shared_ptr<CarContextGlobal>& c) {
        auto data = c->GetCarData();
        return data ? CarDataExtensions::GetCog(data.get(), false, true) : 0;
    };
    std::stable_sort(owned.begin(), owned.end(), [&](const auto& a, const auto& b) { return rating(a) > rating(b); });
    auto actionable = [](const CarContextGlobal& c) {
        return c.CanStarsUpgrade || c.CanClaim || c.CanTechInstallNewCount > 0 || c.IsRankPrizeAvailable;
    };
    // Must follow the sort: being stable, it keeps the falling ratings within both parts. Ratings
    // 900, 700 and 500 with only the last actionable end as 500, 900, 700.
    std::stable_partition(owned.begin(), owned.end(), [&](const auto& c) { return actionable(*c); });
    std::stable_sort(reachable.begin(), reachable.end(), [](const auto& a, const auto& b) { return a->Cog() < b->Cog(); });
    std::stable_sort(locked.begin(), locked.end(), [](const auto& a, const auto& b) {
        return a->league != b->league ? a->league < b->league : a->Cog() < b->Cog();
    });
    cars = std::move(owned);
    cars.insert(cars.end(), reachable.begin(), reachable.end());
    cars.insert(cars.end(), locked.begin(), locked.end());
}

// Walks the list in order and compares configuration ids, so of two states with one id the first
// is returned.
std::shared_ptr<CarContextGlobal> CarContextManager::Find(const std::string& model) const {
    for (const auto& car : cars)
        if (car->Source.id == model) return car;
    return nullptr;
}

std::shared_ptr<CarContextGlobal> CarContextManager::GetCarGlobal(const std::string& model) {
    if (auto found = Find(model)) return found;
    return AddCarGlobal(model);
}

// Does not look for a state already in the list; `GetCarGlobal` does that first. A direct call for
// a listed model appends a second state.
std::shared_ptr<CarContextGlobal> CarContextManager::AddCarGlobal(const std::string& model) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    auto it = config->Cars_dic.find(model);
    // Refuses an unknown id, an empty entry and an inactive row alike, so no car gets in that the
    // full builds would skip.
    if (it == config->Cars_dic.end() || !it->second || !Listed(*it->second)) return nullptr;
    auto state = std::make_shared<CarContextGlobal>(*it->second);
    state->UpdateProperties();
    // Appended at the end whatever its group; the order holds again after the next `SortCarsList`.
    cars.push_back(state);
    return state;
}

// Refreshes one state and leaves `isNeedUpdate` as it is, since the other cars may still be stale.
void CarContextManager::UpdatePropertiesCar(const std::string& model) {
    if (!isComplete || cars.empty()) {
        Console::Warning("CarContextManager:UpdatePropertiesCar(string _id) -> выполнение остановлено: список не построен или пуст");
        return;
    }
    for (const auto& car : cars)
        if (car->Source.id == model) {
            car->UpdateProperties();
            return;
        }
    Console::Warning("CarContextManager:UpdatePropertiesCar(string _id) -> в списке не найдена машина с id: " + model);
}

void CarContextManager::UpdatePropertiesAllCars() {
    if (!isNeedUpdate) return;
    // The stale mark stays set here, so a later call can still do the refresh.
    if (!isComplete) {
        Console::Warning("CarContextManager:UpdatePropertiesAllCarsForPreloader() -> выполнение остановлено: построение списка не закончено");
        return;
    }
    // Building computes every state and clears the mark itself, so no second pass is needed.
    if (cars.empty()) {
        CreateListCars();
        return;
    }
    for (const auto& car : cars) car->UpdateProperties();
    isNeedUpdate = false;
}

void CarContextManager::UpdatePropertiesAllCarsAsync() {
    if (!isNeedUpdate) return;
    Console::Log("Start UpdatePropertiesAllCars()");
    // Only the update in progress gives way: a spread build stopped here would leave the list
    // half built and never complete.
    StopRoutine(update_);
    // The mark is not cleared here but at the end of the routine, so a routine stopped half way
    // leaves the list marked stale.
    update_ = StartRoutine(UpdateAllRoutine());
}

engine::Routine CarContextManager::UpdateAllRoutine() {
    if (!isComplete || cars.empty()) {
        Console::Warning("CarContextManager:UpdatePropertiesAllCars() -> выполнение остановлено: список не построен или пуст");
        co_return;
    }
    // A copy: a rebuild during the wait must not invalidate the walk.
    const auto states = cars;
    int counter = 0;
    for (const auto& car : states) {
        car->UpdateProperties();
        // With 7 cars at 3 per frame the steps take 3, 3 and 1.
        if (++counter >= carsPerFrame) {
            counter = 0;
            co_yield nullptr;
        }
    }
    isNeedUpdate = false;
}

// Reads `IsClaimed` as last computed and refreshes nothing; an empty list gives false.
bool CarContextManager::CheckClaimedCars() const {
    return std::any_of(cars.begin(), cars.end(), [](const auto& c) { return c->IsClaimed; });
}

int CarContextManager::GetAmountClaimCars() const {
    return static_cast<int>(std::count_if(cars.begin(), cars.end(), [](const auto& c) { return c->IsClaimed; }));
}

void CarContextManager::OnProfileResourcesChanged(Events::Event& e) {
    const auto* changed = dynamic_cast<ProfileResourcesChangedEvent*>(&e);
    const auto& config = GlobalData::Configurations;
    // Without a configuration the resource's type cannot be looked up, so the event is dropped.
    if (!changed || !config) return;
    auto it = config->Resources_dic.find(changed->ResourceId());
    // Only these two resource types make the states stale. The handler just sets the mark, so
    // several changes in a row cost one recomputation at the next update.
    if (it != config->Resources_dic.end() && it->second && (it->second->type == "ucard" || it->second->type == "blueprint"))
        isNeedUpdate = true;
}

void CarContextManager::OnCarTechUpdated(Events::Event&) { isNeedUpdate = true; }

void CarContextManager::Awake() {
    Singleton::Awake();
    // The callback captures no `this` and asks for the instance when it runs, so it does nothing
    // once the manager is gone. With no stale mark the update returns at once.
    SplashScreenController::BehindOverlay = [] {
        if (IsInstantiated()) Instance()->UpdatePropertiesAllCars();
    };
}

void CarContextManager::OnEnable() {
    isComplete = true;
    isNeedUpdate = false;
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &CarContextManager::OnProfileResourcesChanged));
    EventManager::AddEventListener("CAR_TECH_UPDATED", Events::EventHandler::Bind(this, &CarContextManager::OnCarTechUpdated));
}

// Removes the same pairs of event and handler that `OnEnable` adds. The handlers are bound to this
// object, so a listener added there needs its removal here.
void CarContextManager::OnDisable() {
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &CarContextManager::OnProfileResourcesChanged));
    EventManager::RemoveEventListener("CAR_TECH_UPDATED", Events::EventHandler::Bind(this, &CarContextManager::OnCarTechUpdated));
}
