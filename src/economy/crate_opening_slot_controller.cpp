/** @file crate_opening_slot_controller.cpp A timed crate slot's view, its tick and its openings. */
#include "economy/crate_opening_slot_controller.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "config/configurations.h"
#include "config/league_records.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/resources_manager.h"
#include "core/utils/time_utils.h"
#include "economy/boosters_utils.h"
#include "economy/crate_opening_dialog_opener.h"
#include "economy/crate_slots_utils.h"
#include "economy/league_crate_info_dialog_controller.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/future_starts.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"
#include "ui/ui_controller.h"

namespace {

// Runs one timed crate slot: its panels, its bound view state, its one-second tick and its
// opening. Initialize ties the controller to a profile record by index and id, and GetData looks
// that record up afresh whenever it is needed. UpdateContext rebuilds the whole view, while
// UpdateTimer advances the countdown and turns the slot open when the time is up. Clicks are
// routed by the view's state flags, and an open slot has its time checked once more before the
// dialog appears. Changes to the record are announced through events for saving and for the other
// slots.
constexpr const char* kBoosterCrateTime = "booster_crate_time";
constexpr const char* kChangeStatus = "LEAGUE_CRATE_CHANGE_STATUS";
constexpr const char* kLocalizationChanged = "LOCALIZATION_CHANGED";

// The result points into the loaded configuration, so it is valid only while that configuration
// stays in place. Null stands for a missing row, and UnlockSeconds then applies no speed-up.
const BoosterConfig* Booster(const char* id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const auto& row : config->Boosters)
        if (row.id == id) return &row;
    return nullptr;
}

std::string LowTime(const TimeSpan& span) {
    const Utils::TimeUtils::TimeUnitNames units{LocalizationManager::Get("day"), LocalizationManager::Get("hour"),
                                                LocalizationManager::Get("minute"), LocalizationManager::Get("second")};
    return Utils::TimeUtils::ToLowString(span, units);
}

// A start in the future counts as just started, saved so the timer and the gold price run from now.
void SettleStart(DataModel::CrateSlotData& slot) {
    // Only a slot that is unlocking has its start checked, and a save is requested only when
    // Settle reports a change. The log text counts slots from 1.
    if (slot.IsProcess && FutureStarts::Settle(slot.StartTime, GameDateTime::UtcNow(),
                                               "the crate slot " + std::to_string(slot.slotIndex + 1) + " (\"" + slot.Id.value_or("") + "\")"))
        EventManager::DispatchEvent("SAVE_GAME");
}

}  // namespace

// Raising a flag first clears the other three, so no two are up together; lowering one touches
// nothing else, which can leave all four down. The flag is recognised by address, so it must be
// one of this context's four.
void CrateOpeningSlotContext::SetState(engine::ui::ObservableProperty<bool>& flag, bool value) {
    if (!value) {
        flag = false;
        return;
    }
    for (auto* other : {&IsVoid, &IsClose, &IsProcess, &IsOpen})
        if (other != &flag) *other = false;
    flag = true;
}

void CrateOpeningSlotController::RegisterTemplate() {
    namespace ui = engine::ui;
    namespace sb = ShellBuilder;
    ui::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        // Added before the controller so that Awake finds it on the same object; otherwise Awake
        // makes a private context that the bound labels do not follow.
        root.AddComponent<ui::DataContext>(std::make_shared<CrateOpeningSlotContext>());
        auto& slot = root.AddComponent<CrateOpeningSlotController>();
        const auto self = slot.GetHandle<CrateOpeningSlotController>();
        auto& button = ui::AddButton(root, "Slot", "Slot");
        // Captures a handle, so a click after the controller is gone does nothing.
        button.onClick.AddListener([self] {
            if (self) self->OnClickSlot();
        });
        slot.buttonLabel = ui::LabelOf(button.gameObject())->GetHandle<ui::Text>();
        // An empty slot says so on its button, so empty slots share a line.
        engine::GameObject& crate = ui::AddPanel(root, "Crate");
        sb::BoundLabel(crate, "Title", "CrateTitle");
        sb::BoundLabel(crate, "League", "LeagueTitle");
        // Inverted by the final true: the titles show only while the slot is not void.
        sb::ShowWhile(root, crate, "IsVoid", true);
        engine::GameObject& closed = ui::AddPanel(root, "Close");
        sb::BoundLabel(closed, "FullTimer", "FullTimerTitle");
        engine::GameObject& price = ui::AddPanel(closed, "Price");
        sb::LocalizedLabel(price, "OpenNow", "open_now");
        sb::BoundLabel(price, "Cost", "OpeningCost");
        sb::ShowWhile(root, closed, "IsClose");
        engine::GameObject& process = ui::AddPanel(root, "Process");
        sb::BoundLabel(process, "Timer", "Timer");
        slot.progress = ui::AddFilledImage(process, "Progress", 0).GetHandle<ui::Image>();
        engine::GameObject& processPrice = ui::AddPanel(process, "Price");
        sb::LocalizedLabel(processPrice, "OpenNow", "open_now");
        sb::BoundLabel(processPrice, "Cost", "OpeningCost");
        sb::ShowWhile(root, process, "IsProcess");
        engine::GameObject& open = ui::AddPanel(root, "Open");
        sb::LocalizedLabel(open, "Ready", "crate_open");
        sb::ShowWhile(root, open, "IsOpen");
    });
}

// Gives each record an index of its own and reports whether any had to move. The first record on a
// valid index from 0 to 3 keeps it; repeats and out-of-range ones take the lowest free index.
// Indexes 0, 0, 7, 2 become 0, 1, 3, 2.
bool CrateOpeningSlotController::RepairSlotIndexes() {
    auto* p = GlobalData::Profile();
    if (!p) return false;
    std::set<int> taken;
    // Collected first and moved in a second pass, so that a displaced record cannot take an index
    // that a later record validly holds. The pointers hold because the list is not resized in
    // between.
    std::vector<DataModel::CrateSlotData*> moved;
    for (auto& slot : p->CrateSlots) {
        const bool valid = slot.slotIndex >= 0 && slot.slotIndex < 4 && !taken.contains(slot.slotIndex);
        if (valid)
            taken.insert(slot.slotIndex);
        else
            moved.push_back(&slot);
    }
    for (auto* slot : moved) {
        int free = 0;
        while (taken.contains(free)) ++free;
        Console::Warning("[CrateOpeningSlotController] The crate slot record " + slot->Id.value_or("") + " on index " +
                         std::to_string(slot->slotIndex) + " moves to the free index " + std::to_string(free));
        slot->slotIndex = free;
        taken.insert(free);
    }
    if (!moved.empty()) EventManager::DispatchEvent("SAVE_GAME");
    return !moved.empty();
}

void CrateOpeningSlotController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<CrateOpeningSlotContext>();
    // Guarantees a context for the rest of the class, which uses it without a null test.
    if (!context) context = std::make_shared<CrateOpeningSlotContext>();
    timer = {};
}

void CrateOpeningSlotController::OnEnable() {
    EventManager::AddEventListener(kChangeStatus, Events::EventHandler::Bind(this, &CrateOpeningSlotController::OnChangeStatus));
    EventManager::AddEventListener(kLocalizationChanged,
                                   Events::EventHandler::Bind(this, &CrateOpeningSlotController::OnLocalizationChanged));
    StartTimer();
}

// Undoes OnEnable. Clearing ticking_ matters as much as cancelling the tick: if it stayed set,
// StartTimer would refuse to start again on the next enable.
void CrateOpeningSlotController::OnDisable() {
    EventManager::RemoveEventListener(kChangeStatus, Events::EventHandler::Bind(this, &CrateOpeningSlotController::OnChangeStatus));
    EventManager::RemoveEventListener(kLocalizationChanged,
                                      Events::EventHandler::Bind(this, &CrateOpeningSlotController::OnLocalizationChanged));
    Extensions::CancelInvoke(*this, &CrateOpeningSlotController::UpdateTimer);
    ticking_ = false;
}

// Callable at any time: the flag prevents a second repeating tick, and a disabled slot is left for
// OnEnable to start. The first tick comes without delay, then one each second.
void CrateOpeningSlotController::StartTimer() {
    if (ticking_ || !IsActiveAndEnabled()) return;
    ticking_ = true;
    Extensions::InvokeRepeating(*this, &CrateOpeningSlotController::UpdateTimer, 0, 1);
}

void CrateOpeningSlotController::SetSlotNumber(int number) {
    std::string text = LocalizationManager::Get("crate_slot", {std::to_string(number)});
    // Reads the view state, so the number has to be set after Initialize for the empty suffix to
    // be right.
    if (context->IsVoid.Get()) text += ": " + LocalizationManager::Get("crate_slot_empty");
    if (auto* label = buttonLabel.Get()) label->text = text;
}

void CrateOpeningSlotController::OnChangeStatus(Events::Event&) {
    // Whether this slot may start depends on the profile as a whole, so it is worked out again
    // when any slot changes status.
    if (const auto* p = GlobalData::Profile()) context->IsCanStartOpeningProcess = UserProfileExtensions::CheckCanStartOpeningCrateSlot(*p);
}

void CrateOpeningSlotController::OnLocalizationChanged(Events::Event&) { UpdateContext(); }

// Matches both index and id, so a record that was removed or replaced by another crate gives null.
// The pointer leads into the profile's list and should not be kept across code that can change
// that list.
DataModel::CrateSlotData* CrateOpeningSlotController::GetData() const {
    auto* p = GlobalData::Profile();
    if (!bound_ || !p) return nullptr;
    for (auto& slot : p->CrateSlots)
        if (slot.slotIndex == slotIndex_ && slot.Id.value_or("") == id_) return &slot;
    return nullptr;
}

// Only the index and id are kept from the argument; the record is then looked up in the profile,
// so one that is not in the list there leaves the slot void. The booster fields are set before
// UpdateContext because the unlock time depends on them.
void CrateOpeningSlotController::Initialize(DataModel::CrateSlotData* _data) {
    bound_ = _data != nullptr;
    slotIndex_ = _data ? _data->slotIndex : -1;
    id_ = _data ? _data->Id.value_or("") : std::string();
    DataModel::CrateSlotData* data = GetData();
    config = nullptr;
    isBoosterCrateTime = BoostersUtils::CheckActiveBooster(kBoosterCrateTime);
    boosterConfig = Booster(kBoosterCrateTime);
    if (!data) {
        context->SetIsVoid(true);
        return;
    }
    if (const auto& configs = GlobalData::Configurations)
        for (const auto& row : configs->LeagueCrates)
            if (data->Id && row.id == *data->Id) {
                config = &row;
                break;
            }
    UpdateContext();
    UpdateTimer();
}

// Unlock time in whole seconds, rounded toward zero: 3600 with a booster value of 2 gives 1800,
// and 100 with 3 gives 33. A missing booster row or a value of 0 or less divides by 1.
int CrateOpeningSlotController::UnlockSeconds(bool boosted) const {
    if (!config) return 0;
    const double v = boosted && boosterConfig && boosterConfig->value > 0 ? boosterConfig->value : 1.0;
    return static_cast<int>(std::trunc(config->timeToUnlock / v));
}

void CrateOpeningSlotController::UpdateContext(bool) {
    DataModel::CrateSlotData* data = GetData();
    if (!config || !data) {
        context->SetIsVoid(true);
        return;
    }
    // Comes before the cost is computed, so that a start in the future has been corrected by then.
    SettleStart(*data);
    const int whole = UnlockSeconds(isBoosterCrateTime);
    timer = TimeSpan::FromSeconds(whole);
    if (const auto* p = GlobalData::Profile()) context->IsCanStartOpeningProcess = UserProfileExtensions::CheckCanStartOpeningCrateSlot(*p);
    const auto& configs = GlobalData::Configurations;
    std::string image;
    for (const auto& row : configs->Resources)
        if (row.id == config->resourceId) image = row.image;
    context->CrateImage = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {image});
    context->FullTimerTitle = LowTime(timer);
    context->Timer = LowTime(timer);
    context->CrateTitle = LocalizationManager::Get(config->name);
    std::string league;
    // A tutorial crate shows its own name in place of a league.
    if (config->type == "tutorial") {
        league = LocalizationManager::Get(config->name);
    } else {
        for (const auto& row : configs->League)
            if (row.index == config->leagueIndex) {
                league = LocalizationManager::Get(row.name);
                break;
            }
    }
    context->LeagueTitle = league;
    // Open is set last, so it wins if the record is both unlocking and open.
    context->SetIsClose(!data->IsProcess && !data->IsOpen());
    context->SetIsProcess(data->IsProcess);
    context->SetIsOpen(data->IsOpen());
    // A cost past the unlock time is no credit.
    const int cost = std::max(0, CrateSlotsUtils::GetOpeningCost(*data, 0));
    context->OpeningCost = cost;
    context->OpeningCostSafe = cost;
    // Reset to empty here; for an unlocking slot the next UpdateTimer sets the true share.
    if (auto* bar = progress.Get()) bar->SetFillAmount(0);
}

// The repeating tick, also called directly by Initialize and OnClickSlotOpen. It refreshes the
// view when the booster starts or stops, then counts down only while the view says the slot is
// unlocking.
void CrateOpeningSlotController::UpdateTimer() {
    // Taken before the booster check, so the tick that notices a change still counts with the
    // earlier length and a later one uses the new.
    const bool boosted = isBoosterCrateTime;
    const bool now = BoostersUtils::CheckActiveBooster(kBoosterCrateTime);
    if (now != isBoosterCrateTime) {
        isBoosterCrateTime = now;
        UpdateContext();
    }
    DataModel::CrateSlotData* data = GetData();
    if (!data || !config || !context->IsProcess.Get()) return;
    SettleStart(*data);
    const int whole = UnlockSeconds(boosted);
    // Held at zero or above, so the remaining time never exceeds the full unlock time.
    const TimeSpan elapsed = std::max(TimeSpan{}, GameDateTime::UtcNow() - data->StartTime);
    timer = TimeSpan::FromSeconds(whole) - elapsed;
    context->Timer = LowTime(timer);
    const int cost = std::max(0, CrateSlotsUtils::GetOpeningCost(*data, whole));
    context->OpeningCost = cost;
    context->OpeningCostSafe = cost;
    const double left = static_cast<double>(timer.Ticks) / TimeSpan::TicksPerSecond;
    // With 200 seconds in total and 50 left the bar stands at 1 - 50 / 200 = 0.75. A total of 0
    // shows a full bar and avoids the division.
    if (auto* bar = progress.Get())
        bar->SetFillAmount(whole > 0 ? static_cast<float>(std::clamp(1.0 - left / whole, 0.0, 1.0)) : 1.0f);
    // Integer division drops the fraction, so the slot counts as finished once less than a full
    // second is left.
    if (timer.Ticks / TimeSpan::TicksPerSecond > 0) return;
    context->SetIsOpen(true);
    data->SetIsOpen(true);
    // A finished slot needs no tick; ticking_ is cleared with it so that StartTimer can run again
    // if the slot returns to unlocking.
    Extensions::CancelInvoke(*this, &CrateOpeningSlotController::UpdateTimer);
    ticking_ = false;
    EventManager::DispatchEvent("SAVE_GAME");
    // Sent after the record has changed, so that the slots working out IsCanStartOpeningProcess
    // see this one as finished.
    EventManager::DispatchEvent(kChangeStatus);
}

float CrateOpeningSlotController::Fill() const {
    const auto* bar = progress.Get();
    return bar ? bar->fillAmount() : 0;
}

// At most one state flag is up, so a click leads to a single action; on a void slot it does
// nothing.
void CrateOpeningSlotController::OnClickSlot() {
    if (context->IsOpen.Get())
        OnClickSlotOpen();
    else if (context->IsProcess.Get())
        OnClickSlotProcess();
    else if (context->IsClose.Get())
        OnClickSlotClose();
}

// Closed and unlocking slots share this dialog, which is given the controller itself and not a
// copy of the slot's data.
void CrateOpeningSlotController::OpenInfo() {
    UiController* ui = UiController::InstanceIfAny();
    if (!ui) return;
    if (auto* dialog = ui->ShowDialog<LeagueCrateInfoDialogController>(DialogNameConstants::LEAGUE_CRATE_INFO))
        dialog->Initialize(*this);
}

void CrateOpeningSlotController::OnClickSlotClose() { OpenInfo(); }
void CrateOpeningSlotController::OnClickSlotProcess() { OpenInfo(); }

void CrateOpeningSlotController::OnClickSlotOpen() {
    if (!GetData()) return;
    // UpdateTimer returns early unless the view is unlocking, so the state is set back for one
    // recount. If the time is still up, that recount marks the slot open again and the crate
    // opens.
    context->SetIsProcess(true);
    UpdateTimer();
    if (timer.Ticks / TimeSpan::TicksPerSecond > 0) {
        // The time grew again (the booster ran out): back to unlocking.
        DataModel::CrateSlotData* data = GetData();
        data->SetIsOpen(false);
        data->IsProcess = true;
        EventManager::DispatchEvent("SAVE_GAME");
        // Needed because the tick was cancelled when the slot finished; without it the countdown
        // would stand still.
        StartTimer();
        return;
    }
    OpenThisCrate();
}

// Marks the record open first, since a crate opened for gold may still be locked and the dialog
// receives the record itself. After OpenSlot the record must not be touched through data, because
// crediting the crate erases it from the list.
void CrateOpeningSlotController::Open(const char* price) {
    DataModel::CrateSlotData* data = GetData();
    if (!data) return;
    data->SetIsOpen(true);
    CrateOpeningDialogOpener::OpenSlot(*data, "map", price);
    EventManager::DispatchEvent("SAVE_GAME");
    EventManager::DispatchEvent("LEAGUE_CRATES_UPDATED");
}

// The two openings differ only in the price text, which travels with the dialog into its logged
// events.
void CrateOpeningSlotController::OpenThisCrate() { Open("free"); }
void CrateOpeningSlotController::OpenThisCrateForGold() { Open("gold"); }
