/** @file league_crate_info_dialog_controller.cpp The slot crate's info dialog: contents, paging, timers and the openings. */
#include "economy/league_crate_info_dialog_controller.h"

#include <algorithm>
#include <memory>
#include <cmath>

#include "config/configurations.h"
#include "config/league_records.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/utils/string_utils.h"
#include "core/utils/time_utils.h"
#include "economy/boosters_utils.h"
#include "economy/crate_opening_slot_controller.h"
#include "economy/gold_alert_controller.h"
#include "engine/game_object.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/game_date_time.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/dialog_root.h"
#include "ui/shell_builder.h"
#include "ui/ui_controller.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Unit names are looked up on each call, so the text follows the language in use at that moment.
std::string LowTime(const TimeSpan& span) {
    const Utils::TimeUtils::TimeUnitNames units{LocalizationManager::Get("day"), LocalizationManager::Get("hour"),
                                                LocalizationManager::Get("minute"), LocalizationManager::Get("second")};
    return Utils::TimeUtils::ToLowString(span, units);
}

}  // namespace

// The builder creates the widget tree and stores handles to the parts that change later in the
// dialog's public fields; UpdateContent and UpdateTimer then write through those handles. A panel
// added here without a stored handle cannot be shown or hidden by them.
void LeagueCrateInfoDialogController::RegisterTemplate() {
    ui::RegisterTemplate(kTemplatePath, [](GameObject& root) {
        // The view model stays empty because this dialog pushes its values straight into the
        // widgets with SetText and Show instead of binding properties.
        auto& dialog = AddDialogRoot<LeagueCrateInfoDialogController>(root, std::make_shared<ui::ViewModel>());
        const auto self = dialog.GetHandle<LeagueCrateInfoDialogController>();
        GameObject& body = dialog.AddContents(root);

        GameObject& current = ui::AddPanel(body, "CurrentLeague");
        dialog.panelCurrentLeague = current.GetHandle();
        GameObject& progress = ui::AddPanel(current, "Progress");
        dialog.panelProgress = progress.GetHandle();
        dialog.progressBar = ui::AddFilledImage(progress, "Bar", 0).GetHandle<ui::Image>();
        GameObject& still = ui::AddPanel(current, "Timer");
        // The still and the running panel each have their own time label. Both labels go into
        // timers and get the same text, and UpdateTimer picks which panel is seen.
        dialog.staticTimers.push_back(still.GetHandle());
        dialog.timers.push_back(ui::AddLabel(still, "Time").GetHandle<ui::Text>());
        GameObject& running = ui::AddPanel(current, "RunningTimer");
        dialog.animationTimers.push_back(running.GetHandle());
        dialog.timers.push_back(ui::AddLabel(running, "Time").GetHandle<ui::Text>());
        GameObject& left = ui::AddPanel(current, "LeftTimer");
        dialog.leftTimerPanel = left.GetHandle();
        GameObject& gold = ui::AddPanel(current, "OpenForGold");
        dialog.btnCommonPrice = gold.GetHandle();
        AddButton(gold, "OpenNow", "open_now", self, &LeagueCrateInfoDialogController::OnClickOpenForGold);
        dialog.fullPricesText.push_back(ui::AddLabel(gold, "Price").GetHandle<ui::Text>());
        GameObject& start = ui::AddPanel(current, "StartUnlock");
        dialog.btnStartProccess = start.GetHandle();
        AddButton(start, "Start", "start_unlock", self, &LeagueCrateInfoDialogController::OnClickStartOpeningProcess);
        GameObject& cannot = ui::AddPanel(current, "OtherOpening");
        dialog.btnCanNotStartProccess = cannot.GetHandle();
        dialog.otherTimer = ui::AddLabel(cannot, "OtherTimer").GetHandle<ui::Text>();
        GameObject& open = ui::AddPanel(current, "Open");
        dialog.btnOpen = open.GetHandle();
        // Shares its handler with the Start button; the handler looks at the slot's state to tell
        // an opening from a start.
        AddButton(open, "Open", "crate_open", self, &LeagueCrateInfoDialogController::OnClickStartOpeningProcess);

        GameObject& other = ui::AddPanel(body, "OtherLeague");
        dialog.panelNotCurrentLeague = other.GetHandle();
        // The handle is to the label's game object, not its text, because UpdateContent only
        // toggles its visibility.
        dialog.infoCurrentArena = sb::LocalizedLabel(other, "InCurrent", "crate_league_current").gameObject().GetHandle();
        GameObject& ahead = ui::AddPanel(other, "Ahead");
        dialog.infoNotCurrentArena = ahead.GetHandle();
        sb::LocalizedLabel(ahead, "Caption", "crate_league_ahead");
        dialog.progressInLeague = ui::AddLabel(ahead, "Points").GetHandle<ui::Text>();

        AddButton(root, "Chances", "chances", self, &LeagueCrateInfoDialogController::OnClickChanceInfo);
        AddButton(root, "Previous", "prev_league", self, &LeagueCrateInfoDialogController::OnCLickPrevLeague);
        AddButton(root, "Next", "next_league", self, &LeagueCrateInfoDialogController::OnClickNextLeague);
        AddButton(root, "Close", "close", self, &LeagueCrateInfoDialogController::OnClickClose);
    });
}

// Resolves the slot view anew on each call, so a view destroyed while the dialog is up gives null
// here instead of a stale pointer. Callers must check the result and should not keep it.
DataModel::CrateSlotData* LeagueCrateInfoDialogController::Data() const {
    auto* slot = controller.Get();
    return slot ? slot->GetData() : nullptr;
}

CrateOpeningSlotContext* LeagueCrateInfoDialogController::Context() const {
    auto* slot = controller.Get();
    return slot ? slot->GetContext() : nullptr;
}

// Binds the dialog to one slot and starts the refresh. The controller handle has to be set first,
// since UpdateContent reads the cost and fill through it, and crateType and leagueIndex have to be
// set before it looks up the crate row. A slot without a config gives an empty type and league 1.
void LeagueCrateInfoDialogController::Initialize(CrateOpeningSlotController& _controller) {
    controller = _controller.GetHandle<CrateOpeningSlotController>();
    const LeagueCratesConfig* own = _controller.GetConfig();
    config = own;
    crateType = own ? own->type : std::string();
    // Sets both the page on show and the lowest page: min stays at the crate's own league while
    // leagueIndex moves with the paging buttons.
    leagueIndex = min = own ? own->leagueIndex : 1;
    UpdateContent();
    // Cancelling first keeps a second Initialize from leaving two repeating calls running.
    Extensions::CancelInvoke(*this, &LeagueCrateInfoDialogController::UpdateTimer);
    Extensions::InvokeRepeating(*this, &LeagueCrateInfoDialogController::UpdateTimer, 0, 0.5f);
}

// The repeat is started in Initialize and not on enable, so a dialog that is disabled and enabled
// again refreshes only after another Initialize.
void LeagueCrateInfoDialogController::OnDisable() {
    Extensions::CancelInvoke(*this, &LeagueCrateInfoDialogController::UpdateTimer);
}

// Redraws what depends on the page: crate row, contents, prices and league captions. Timers and
// buttons belong to UpdateTimer, which runs on its own schedule.
void LeagueCrateInfoDialogController::UpdateContent() {
    // Replaces the slot's own row with the row of the same type for the league on show. The result
    // may be null, a case OnClickNextLeague handles separately.
    config = LeagueCrateContents::FindCrate(crateType, leagueIndex);
    const LeagueConfig* league = LeagueCrateContents::FindLeague(leagueIndex);
    // A page with no league record falls back to league 1 for the contents and the points below.
    if (!league) league = LeagueCrateContents::FindLeague(1);
    contents.Fill(config, league);
    const CrateOpeningSlotContext* context = Context();
    for (const auto& text : fullPricesText) SetText(text, std::to_string(context ? context->OpeningCost.Get() : 0));
    if (auto* bar = progressBar.Get()) bar->SetFillAmount(controller ? controller->Fill() : 0);
    const int points = GlobalData::UserProfile ? UserProfileExtensions::GetResource(*GlobalData::UserProfile, "league_rating_points") : 0;
    // Rating points still missing to reach the league: a minimum of 400 with 250 points held gives
    // 150. The label sits in the Ahead panel, so it is seen only for leagues above the player's
    // current one.
    SetText(progressInLeague, StringUtils::Prefixed("+", std::to_string((league ? league->ratingMin : 0) - points)));
    // "Current" here means the crate's own league, min, and not the player's league. Price, timers
    // and buttons therefore appear only on the first page.
    Show(panelCurrentLeague, leagueIndex == min);
    Show(panelNotCurrentLeague, leagueIndex != min);
    // These two captions compare the page with the player's league. For a crate of league 2 and a
    // player in league 4, page 3 shows neither caption, page 4 shows the first and page 5 the
    // second. Without a current league both stay hidden.
    const LeagueConfig* current = LeagueUtils::GetCurrentLeague();
    Show(infoCurrentArena, current && current->index == leagueIndex);
    Show(infoNotCurrentArena, current && current->index < leagueIndex);
}

// Derives the visibility of each button and timer from the slot's state. If the slot view or its
// data is gone it returns early and leaves the widgets as they were.
void LeagueCrateInfoDialogController::UpdateTimer() {
    const CrateOpeningSlotContext* context = Context();
    const DataModel::CrateSlotData* data = Data();
    if (!context || !data) return;
    const bool open = data->IsOpen();
    const bool process = context->IsProcess.Get();
    const bool canStart = context->IsCanStartOpeningProcess.Get();
    for (const auto& text : timers) SetText(text, context->Timer.Get());
    for (const auto& object : staticTimers) Show(object, !process && !open);
    for (const auto& object : animationTimers) Show(object, process && !open);
    // Gold can open the crate before or during its unlock, so this depends only on the crate not
    // being open yet.
    Show(btnCommonPrice, !open);
    Show(btnStartProccess, canStart && !open);
    Show(leftTimerPanel, !canStart && data->IsProcess);
    Show(panelProgress, process);
    if (auto* bar = progressBar.Get()) bar->SetFillAmount(controller ? controller->Fill() : 0);
    Show(btnOpen, open);
    // An open crate has no use for the other slot's countdown, so its panel is hidden and the
    // lookup below is skipped.
    if (open) {
        Show(btnCanNotStartProccess, false);
        return;
    }
    // This slot is idle and may not start, so the rest looks for the slot that is unlocking and
    // shows its remaining time.
    const bool other = !canStart && !process;
    Show(btnCanNotStartProccess, other);
    if (!other || !GlobalData::Profile()) return;
    const DataModel::CrateSlotData* opening = UserProfileExtensions::GetCrateSlotInOpeningProcess(*GlobalData::Profile());
    // The slot record holds only an id, while the unlock time is in the crate's config row. With
    // no matching row the label keeps its former text.
    const LeagueCratesConfig* row = nullptr;
    if (opening && opening->Id)
        for (const auto& crate : GlobalData::Configurations->LeagueCrates)
            if (crate.id == *opening->Id) {
                row = &crate;
                break;
            }
    if (!row) return;
    // Divisor for the unlock time, 1 without the booster. Only values above 0 are taken, which
    // rules out a division by zero; if several rows share the id, the last one counts.
    double d = 1;
    if (BoostersUtils::CheckActiveBooster("booster_crate_time"))
        for (const auto& booster : GlobalData::Configurations->Boosters)
            if (booster.id == "booster_crate_time" && booster.value > 0) d = booster.value;
    // The fraction is cut off: 10000 seconds with a divisor of 3 become 3333. If that slot started
    // 1000 seconds ago, 2333 seconds are left.
    const auto unlock = TimeSpan::FromSeconds(static_cast<std::int64_t>(std::trunc(row->timeToUnlock / d)));
    // A start in the future counts as just started.
    const TimeSpan left = unlock - std::max(TimeSpan{}, GameDateTime::UtcNow() - opening->StartTime);
    SetText(otherTimer, LocalizationManager::Get("opening_other_title", {LowTime(left)}));
}

// Pages up to the highest league index in the configuration. With leagues up to 8, page 8 gives
// min(9, 8) and stays at 8. If neither branch applies, bound stays 0 and the final max keeps the
// page from falling below min.
void LeagueCrateInfoDialogController::OnClickNextLeague() {
    int bound = 0;
    if (config && config->leagueIndex > 0)
        for (const auto& league : GlobalData::Configurations->League) bound = std::max(bound, league.index);
    else if (!config && min > 0)
        for (const auto& league : GlobalData::Configurations->League) bound = std::max(bound, league.index);
    leagueIndex = std::min(leagueIndex + 1, bound);
    leagueIndex = std::max(leagueIndex, min);
    UpdateContent();
}

// Stops at the crate's own league, so a slot crate cannot be viewed as one of a lower league.
void LeagueCrateInfoDialogController::OnCLickPrevLeague() {
    leagueIndex = std::max(leagueIndex - 1, min);
    UpdateContent();
}

// Handles both Start and Open. It does not ask whether another slot is unlocking; that rule is
// kept by UpdateTimer, which shows Start only while the context allows it.
void LeagueCrateInfoDialogController::OnClickStartOpeningProcess() {
    DataModel::CrateSlotData* data = Data();
    CrateOpeningSlotController* slot = controller.Get();
    if (!data || !slot) return;
    if (data->IsOpen()) {
        slot->OnClickSlotOpen();
    } else {
        // Time and flag are written before the slot is refreshed and the save is requested, so
        // both happen with the unlock already recorded.
        data->StartTime = GameDateTime::UtcNow();
        data->IsProcess = true;
        slot->UpdateContext();
        slot->StartTimer();
        EventManager::DispatchEvent("SAVE_GAME");
        EventManager::DispatchEvent("LEAGUE_CRATE_CHANGE_STATUS");
    }
    Close(false);
}

// Pays to open the crate at once. The gold is checked before anything changes: a cost of 30 with
// 12 gold held passes 18 to the alert, closes this dialog and spends nothing.
void LeagueCrateInfoDialogController::OnClickOpenForGold() {
    DataModel::CrateSlotData* data = Data();
    CrateOpeningSlotController* slot = controller.Get();
    const auto& user = GlobalData::UserProfile;
    if (!data || !slot || !user) return;
    // Read at the click, so the charge follows the slot's present cost and not the number drawn by
    // the last UpdateContent. A negative cost counts as 0.
    const int cost = std::max(0, slot->GetContext()->OpeningCostSafe.Get());
    const int gold = UserProfileExtensions::GetResource(*user, "gold");
    if (gold < cost) {
        if (UiController* ui = UiController::InstanceIfAny())
            if (auto* alert = ui->ShowDialog<GoldAlertController>(DialogNameConstants::ALERT_GOLD)) alert->Initialize(cost - gold);
        Close(false);
        return;
    }
    // Names the crate in the gold transaction; "na" stands when the slot has no id or no row
    // matches it.
    std::string resourceId = "na";
    for (const auto& crate : GlobalData::Configurations->LeagueCrates)
        if (data->Id && crate.id == *data->Id) {
            resourceId = crate.resourceId;
            break;
        }
    // Spending is a negative addition. A cost of 0 records no transaction, yet the crate still
    // opens.
    if (cost > 0) UserProfileExtensions::AddResource(*user, "gold", -cost, "map", resourceId);
    data->SetIsOpen(true);
    slot->OpenThisCrateForGold();
    // Sent after the payment and the opening, so the save is requested with both in place.
    EventManager::DispatchEvent("SAVE_GAME");
    EventManager::DispatchEvent("LEAGUE_CRATES_UPDATED");
    Close(false);
}
