/** @file time_tasks_item_context.cpp A time task's states, buttons, timer, claim and renewal. */
#include "campaign/tasks/time_tasks_item_context.h"

#include <algorithm>
#include <cmath>

#include "campaign/tasks/time_tasks_cars_selection_dialog_controller.h"
#include "campaign/tasks/time_tasks_rules.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/scene_object_extensions.h"
#include "core/utils/string_utils.h"
#include "core/utils/time_utils.h"
#include "economy/resource_container.h"
#include "economy/rewards_controller.h"
#include "engine/ui/data_binding.h"
#include "garage/rules/configurations_extensions_ratings.h"
#include "profile/car_data_extensions.h"
#include "profile/future_starts.h"
#include "profile/game_date_time.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

// Keeps one time task's item in step with its profile record and its configuration row, both
// looked up anew by `resourceId_` rather than kept as pointers. Update refreshes the whole item
// and ends with UpdateStatus, UpdateButtons and UpdateTimer, in that order because the later two
// read the flags set by the first. A record without cars is open for a choice; one with cars is
// running or finished, depending on its start time. Claim pays and empties the record, and
// GetNewTask gives it a new requirement and reward.
std::string TwoDigits(long long value) { return StringUtils::Prefixed(value < 10 ? "0" : "", std::to_string(value)); }

}  // namespace

TimeTasksItemContext::TimeTasksItemContext(std::string resourceId, engine::Handle<engine::GameObject> parent,
                                           std::string rewardTemplateName)
    : itemParent(std::move(parent)), rewardTemplate(std::move(rewardTemplateName)), resourceId_(std::move(resourceId)) {
    Update();
}

// The pointer leads into the profile's own list, so writes through it change the profile. It is
// null without a profile or a matching record, which callers have to test.
DataModel::TimeTasksData* TimeTasksItemContext::GetSource() const {
    auto* p = GlobalData::Profile();
    if (!p) return nullptr;
    auto it = std::find_if(p->TimeTasks.begin(), p->TimeTasks.end(), [&](const auto& t) { return t.ResourceId == resourceId_; });
    return it == p->TimeTasks.end() ? nullptr : &*it;
}

const TimeTasksConfig* TimeTasksItemContext::Config() const {
    const auto* c = GlobalData::Configurations.get();
    if (!c) return nullptr;
    auto it = std::find_if(c->TimeTasks.begin(), c->TimeTasks.end(), [&](const auto& r) { return r.resource == resourceId_; });
    return it == c->TimeTasks.end() ? nullptr : &*it;
}

void TimeTasksItemContext::Update() {
    const auto* source = GetSource();
    const auto* config = Config();
    // With either one missing the item is hidden and its other values stay as they were.
    if (!source || !config) {
        IsEnabledObject = false;
        return;
    }
    IsEnabledObject = true;
    IsEnabledContent = true;
    Text = LocalizationManager::Get(config->description.empty() ? "time_task_default" : config->description);
    if (engine::GameObject* parent = itemParent.Get()) {
        // The old reward view goes first; otherwise each further Update would add another one
        // under the same parent.
        SceneObjectExtensions::DestroyImmediateChildren(parent);
        if (engine::GameObject* view = ResourcesManager::InstantiateTemplate(parent, rewardTemplate))
            if (auto* container = view->GetComponent<ResourceContainer>())
                container->UpdateWith({resourceId_, source->Reward});
    }
    RequiredCog = source->RequiredCog;
    std::string hours = engine::ui::ValueToText(config->time);
    Time = hours + LocalizationManager::Get("hour");
    Timer = Time.Get();
    UpdateStatus();
    UpdateButtons();
    UpdateTimer();
}

// Takes the record by reference because settling may rewrite its start. The save is requested only
// when that happened, so repeated timer updates do not each cause one.
void TimeTasksItemContext::SettleStart(DataModel::TimeTasksData& source) const {
    // A start in the future counts as just started, saved so the countdown runs from now.
    if (FutureStarts::Settle(source.Updated, GameDateTime::UtcNow(), "the time task \"" + resourceId_ + "\"")) EventManager::DispatchEvent("SAVE_GAME");
}

void TimeTasksItemContext::UpdateStatus() {
    auto* source = GetSource();
    const auto* config = Config();
    if (!source || !config) return;
    // An empty car list is the mark of a task that has not started, so its start time is not
    // looked at here.
    if (source->Cars.empty()) {
        CanSelectCars = true;
        CanGetPrizes = false;
        return;
    }
    // Has to run before the elapsed time is read, so that the test below works with the corrected
    // start.
    SettleStart(*source);
    CanSelectCars = false;
    // The configured time is in hours. With a time of 2, 7199 seconds come to just under 2 and
    // give no prize yet, while 7200 seconds give exactly 2 and do.
    CanGetPrizes = TimeTasksRules::ElapsedSeconds(source->Updated, GameDateTime::UtcNow()) / 3600.0 >= config->time;
}

void TimeTasksItemContext::UpdateButtons() {
    // While cars can be chosen, exactly one of the two selection flags is on, depending on whether
    // the available cars could meet the requirement.
    if (CanSelectCars) {
        CanStartWithCurrentCars = GetCanStartWithCurrentCars();
        IsActiveBtnSelectCarsActive = CanStartWithCurrentCars.Get();
        IsActiveBtnSelectCarsEnactive = !CanStartWithCurrentCars.Get();
        IsActiveBtnObtain = false;
        return;
    }
    // Once cars are sent both selection flags are off, and the obtain flag follows CanGetPrizes,
    // so a running task shows none of the three.
    IsActiveBtnSelectCarsActive = false;
    IsActiveBtnSelectCarsEnactive = false;
    IsActiveBtnObtain = CanGetPrizes.Get();
}

void TimeTasksItemContext::UpdateTimer() {
    auto* source = GetSource();
    const auto* config = Config();
    if (!source || !config) return;
    if (CanSelectCars) {
        Timer = LocalizationManager::Get("time_tasks_requirement") + " " + std::to_string(source->RequiredCog);
        // The full duration as a clock text, with the hours rounded to a whole number: 8 gives
        // "08:00:00" and 12 gives "12:00:00".
        Progress = TwoDigits(std::llround(config->time)) + ":00:00";
        CurrentProgress = 0.0f;
    } else if (!CanGetPrizes) {
        SettleStart(*source);
        const auto running = TimeTasksRules::Running(source->Updated, GameDateTime::UtcNow(), config->time * 3600.0);
        // The time ran out after the last status check. Update sets CanGetPrizes again and calls
        // this method once more, which then takes the finished branch; the return keeps this outer
        // call from reading a timer that does not exist.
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

bool TimeTasksItemContext::GetCanStartWithCurrentCars() const {
    const auto* source = GetSource();
    const auto& user = GlobalData::UserProfile;
    if (!source || !user) return false;
    // This task's own id is passed so that only cars held by other time tasks are left out. Free
    // cars rated 20 and 30 meet a requirement of 50, since the sum has only to reach it.
    const auto busy = TimeTasksRules::BusyTimeTaskCars(resourceId_);
    int free = 0;
    for (const auto& car : user->Cars)
        if (car && !busy.count(car->Id)) free += CarDataExtensions::GetCog(car.get(), false, true);
    return free >= source->RequiredCog;
}

// Walks the user's cars rather than the record's ids, so an id with no matching car adds nothing
// and a repeated id counts once.
int TimeTasksItemContext::GetCarsCOG() const {
    const auto* source = GetSource();
    const auto& user = GlobalData::UserProfile;
    if (!source || !user) return 0;
    int sum = 0;
    for (const auto& car : user->Cars)
        if (car && std::find(source->Cars.begin(), source->Cars.end(), car->Id) != source->Cars.end())
            sum += CarDataExtensions::GetCog(car.get(), false, true);
    return sum;
}

void TimeTasksItemContext::GetNewTask() {
    auto* source = GetSource();
    const auto* config = Config();
    if (!source || !config) return;
    source->IsConsumed = false;
    // Emptying the list is what makes UpdateStatus offer the car choice again; the Update at the
    // end then shows the new requirement and reward.
    source->Cars.clear();
    source->Updated = GameDateTime::UtcNow();
    source->RequiredCog = ConfigurationsExtensions::GetComplexity(*config);
    source->Reward = ConfigurationsExtensions::GetReward(*config);
    EventManager::DispatchEvent("SAVE_GAME");
    Update();
}

void TimeTasksItemContext::Claim() {
    auto* source = GetSource();
    auto& user = GlobalData::UserProfile;
    if (!source || !user) return;
    // Copied from the record once, so the amount added to the profile and the amount shown in the
    // rewards dialog are the same.
    const std::vector<DataModel::Constants::ResourceItem> prizes{{resourceId_, source->Reward}};
    UserProfileExtensions::AddResource(*user, prizes.front(), "na", "na");
    // Kept because Updated is overwritten on the next line, while the renewal test at the end
    // needs the original start.
    const DateTime started = source->Updated;
    source->Updated = GameDateTime::UtcNow();
    source->IsConsumed = true;
    source->Cars.clear();
    // Requested after the payment, the consumed mark and the release of the cars, so that one save
    // covers them all.
    EventManager::DispatchEvent("SAVE_GAME");
    if (UiController::IsInstantiated())
        if (auto* rewards = UiController::Instance()->ShowDialog<RewardsController>(DialogNameConstants::REWARDS))
            rewards->Initialize(prizes);
    // Compares the start of the task, not the moment of the claim. If the last reset was at 00:00,
    // a task started at 22:00 the evening before is renewed at once, while one started at 01:00 is
    // hidden.
    if (started < GameDateTime::GetLastDayResetTime()) GetNewTask();
    else IsEnabledObject = false;
}
