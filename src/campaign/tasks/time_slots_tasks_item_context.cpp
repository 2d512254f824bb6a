/** @file time_slots_tasks_item_context.cpp A time-slot task's slots, states, timer, prize draw and renewal. */
#include "campaign/tasks/time_slots_tasks_item_context.h"

#include <algorithm>
#include <cmath>

#include "campaign/tasks/time_slots_tasks_cars_selection_dialog_controller.h"
#include "campaign/tasks/time_tasks_rules.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/resources_manager.h"
#include "core/utils/string_utils.h"
#include "core/utils/time_utils.h"
#include "economy/crates_utils.h"
#include "economy/rewards_controller.h"
#include "engine/ui/data_binding.h"
#include "profile/future_starts.h"
#include "profile/game_date_time.h"
#include "profile/league_utils.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

// Turns one time-slot task's record and configuration row into what its item shows, and pays its
// prize. The phase is worked out, not stored: a filled first slot means started, which is enough
// because the dialog saves the slots only when all are filled, and the time since `Updated` tells
// whether the prize is ready. Update runs slots, status, buttons and timer in that order, since
// the last two read the flags that the status step sets. Record and row are looked up by id at
// each use, so no pointer to them is kept between calls.
bool Started(const DataModel::TimeSlotsTasksData& task) {
    return task.Cars && !task.Cars->empty() && !task.Cars->front().empty();
}

// Pads to at least two digits: 7 gives "07", 12 stays "12".
std::string TwoDigits(long long value) { return StringUtils::Prefixed(value < 10 ? "0" : "", std::to_string(value)); }

}  // namespace

// Updates at once, so the item's properties are filled before anything binds to this context.
TimeSlotsTasksItemContext::TimeSlotsTasksItemContext(std::string id) : id_(std::move(id)) { Update(); }

DataModel::TimeSlotsTasksData* TimeSlotsTasksItemContext::GetSource() const {
    auto* p = GlobalData::Profile();
    if (!p) return nullptr;
    auto it = std::find_if(p->TimeSlotsTasks.begin(), p->TimeSlotsTasks.end(), [&](const auto& t) { return t.Id == id_; });
    // The pointer leads into the profile's own list, so writes through it change the profile. Do
    // not hold it across a change to that list.
    return it == p->TimeSlotsTasks.end() ? nullptr : &*it;
}

const TimeSlotsTasksConfig* TimeSlotsTasksItemContext::GetConfig() const {
    const auto* c = GlobalData::Configurations.get();
    if (!c) return nullptr;
    auto it = std::find_if(c->TimeSlotsTasks.begin(), c->TimeSlotsTasks.end(), [&](const auto& r) { return r.id == id_; });
    return it == c->TimeSlotsTasks.end() ? nullptr : &*it;
}

void TimeSlotsTasksItemContext::Update() {
    const auto* config = GetConfig();
    // Without a record or row the item is hidden, and its other properties keep their last values.
    if (!GetSource() || !config) {
        IsEnabledObject = false;
        return;
    }
    IsEnabledObject = true;
    IsEnabledContent = true;
    Text = LocalizationManager::Get(config->description);
    ImagePrize = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {config->image});
    // `config->time` is in minutes. Any fraction is dropped for this label only; the status test
    // uses the full value.
    const auto minutes = static_cast<std::int64_t>(config->time);
    Time = TimeTasksRules::LowString(TimeSpan{minutes * TimeSpan::TicksPerMinute});
    // This is the value shown while cars are being chosen, because UpdateTimer leaves `Timer`
    // alone in that phase.
    Timer = Time.Get();
    UpdateSlots();
    UpdateStatus();
    UpdateButtons();
    UpdateTimer();
}

void TimeSlotsTasksItemContext::UpdateSlots() {
    SlotsCars.clear();
    const auto* source = GetSource();
    if (!source || !source->Cars) return;
    for (const auto& id : *source->Cars) {
        try {
            auto tile = std::make_shared<ContractCarItemContext>(id);
            tile->IsShowCog = false;
            SlotsCars.push_back(tile);
        } catch (const ContractCarItemError&) {
            // The tile has shown its error; the rest of the item is still filled.
        }
    }
}

void TimeSlotsTasksItemContext::SettleStart(DataModel::TimeSlotsTasksData& source) const {
    // A start in the future counts as just started, saved so the countdown runs from now.
    if (FutureStarts::Settle(source.Updated, GameDateTime::UtcNow(), "the time-slot task \"" + id_ + "\"")) EventManager::DispatchEvent("SAVE_GAME");
}

void TimeSlotsTasksItemContext::UpdateStatus() {
    auto* source = GetSource();
    const auto* config = GetConfig();
    if (!source || !config) return;
    // Before the start `Updated` plays no part; the task simply waits for cars.
    if (!Started(*source)) {
        CanSelectCars = true;
        CanGetPrizes = false;
        return;
    }
    // May move `Updated`, so it has to come before the elapsed time is measured.
    SettleStart(*source);
    CanSelectCars = false;
    // The limit itself counts as finished: for a time of 120, 7200 seconds give 120 minutes and
    // the prize is ready, while 7199 seconds are not enough.
    CanGetPrizes = TimeTasksRules::ElapsedSeconds(source->Updated, GameDateTime::UtcNow()) / 60.0 >= config->time;
}

void TimeSlotsTasksItemContext::UpdateButtons() {
    // Relies on the flags from UpdateStatus. Here one of the two select buttons is shown, and
    // after the start either the collect button or the countdown.
    if (CanSelectCars) {
        CanStartWithCurrentCars = GetCanStartWithCurrentCars();
        IsActiveBtnSelectCarsActive = CanStartWithCurrentCars.Get();
        IsActiveBtnSelectCarsEnactive = !CanStartWithCurrentCars.Get();
        IsActiveBtnObtain = false;
        IsActiveTimer = false;
        return;
    }
    IsActiveBtnSelectCarsActive = false;
    IsActiveBtnSelectCarsEnactive = false;
    IsActiveBtnObtain = CanGetPrizes.Get();
    IsActiveTimer = !CanGetPrizes.Get();
}

void TimeSlotsTasksItemContext::UpdateTimer() {
    auto* source = GetSource();
    const auto* config = GetConfig();
    if (!source || !config) return;
    if (CanSelectCars) {
        // A time of 480 minutes gives 8 hours, shown as "08:00:00".
        Progress = TwoDigits(static_cast<long long>(config->time / 60)) + ":00:00";
        CurrentProgress = 0.0f;
    } else if (!CanGetPrizes) {
        SettleStart(*source);
        const auto running = TimeTasksRules::Running(source->Updated, GameDateTime::UtcNow(), config->time * 60.0);
        // With no running time to show, the flags set earlier are out of date. The full Update
        // sets status and buttons again and itself ends in this method, so there is nothing left
        // to do here.
        if (!running) {
            Update();
            return;
        }
        Timer = running->text;
        Progress = running->text;
        CurrentProgress = running->progress;
    } else {
        Timer = "00:00:00";
        Progress = "00:00:00";
        CurrentProgress = 1.0f;
    }
}

bool TimeSlotsTasksItemContext::GetCanStartWithCurrentCars() const {
    const auto* source = GetSource();
    const auto& user = GlobalData::UserProfile;
    if (!source || !user) return false;
    const auto busy = TimeTasksRules::BusySlotTaskCars(id_);
    // Null entries are not counted. With five cars owned and three of them busy, two are free, so
    // a task with three slots cannot be started; a task without slots always can.
    const auto free = std::count_if(user->Cars.begin(), user->Cars.end(), [&](const auto& c) { return c && !busy.count(c->Id); });
    const std::size_t slots = source->Cars ? source->Cars->size() : 0;
    return static_cast<std::size_t>(free) >= slots;
}

void TimeSlotsTasksItemContext::GetNewTask() {
    auto* source = GetSource();
    const auto* config = GetConfig();
    if (!source || !config) return;
    // Clears the mark left by Claim and takes fresh slots from the configuration; the closing
    // Update then shows the item again.
    source->IsConsumed = false;
    source->Cars = ConfigurationsExtensions::GetSlots(*config);
    source->Updated = GameDateTime::UtcNow();
    EventManager::DispatchEvent("SAVE_GAME");
    Update();
}

void TimeSlotsTasksItemContext::Claim() {
    auto* source = GetSource();
    const auto* config = GetConfig();
    auto& user = GlobalData::UserProfile;
    if (!source || !config || !user) return;
    const std::string drawn = Extensions::GetRandom(config->prize);
    std::vector<DataModel::Constants::ResourceItem> prizes;
    std::string cratePrize;
    if (auto prize = TimeTasksRules::ParsePrize(drawn)) {
        // A crate is kept as the drawn string, the form the crate entry below takes, and does not
        // go into the resource list.
        if (prize->Id.find("crate") != std::string::npos) cratePrize = drawn;
        else prizes.push_back(*prize);
    } else {
        Console::Error("[TimeSlotsTasksItemContext] the prize \"" + drawn + "\" of task " + id_ +
                       " is not \"id:amount\" with a whole amount; nothing granted");
    }
    // Resources are added before the save is requested, so the prize and the reset record are both
    // in place by then.
    if (!prizes.empty()) UserProfileExtensions::AddResources(*user, prizes, "na", "na");
    // Copied before `Updated` is overwritten, because the renewal test at the end needs the old
    // start time.
    const DateTime started = source->Updated;
    source->Updated = GameDateTime::UtcNow();
    source->IsConsumed = true;
    source->Cars = ConfigurationsExtensions::GetSlots(*config);
    EventManager::DispatchEvent("SAVE_GAME");
    // A crate goes through the crate prize entry, which shows its own dialog.
    if (!cratePrize.empty()) CratesUtils::GenerateCratePrizeAndShowDialog(cratePrize, LeagueUtils::GetCurrentLeague(), "task", "free");
    else if (UiController::IsInstantiated())
        if (auto* rewards = UiController::Instance()->ShowDialog<RewardsController>(DialogNameConstants::REWARDS))
            rewards->Initialize(prizes);
    // The start time decides, not the time of the claim. If the reset falls at 00:00, a task
    // started at 23:00 and claimed at 07:00 is renewed at once, while one started at 01:00 stays
    // consumed and its item is hidden.
    if (started < GameDateTime::GetLastDayResetTime()) GetNewTask();
    else IsEnabledObject = false;
}
