/** @file season_rewards_dialog_controller.cpp Showing a finished top's result and granting its prizes once. */
#include "competition/season_rewards_dialog_controller.h"

#include <memory>
#include <optional>

#include "config/configurations.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "economy/crates_utils.h"
#include "economy/resource_container.h"
#include "economy/rewards_controller.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "server/network_utils.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/shell_builder.h"

namespace {

// Shows a finished top's result and pays its prizes when OK is pressed. The registered template
// builds the widgets and links them to the controller, Initialize fills them from a record, and
// OnClickOk pays from the copy of that record kept in the dialog. The flag granted_ is shared by
// every press and is never reset, so one dialog instance pays at most once. Initialize must
// therefore run before the button can be pressed.
void SetText(engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->text = value;
}

}  // namespace

void SeasonRewardsDialogController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &SeasonRewardsDialogController::OnCloseAllDialogs));
}

// Mirrors OnEnable: the event name and the bound method must stay the same in both, or the
// listener would remain registered after the dialog is disabled.
void SeasonRewardsDialogController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &SeasonRewardsDialogController::OnCloseAllDialogs));
}

void SeasonRewardsDialogController::OnCloseAllDialogs(Events::Event&) { Close(false); }

// Keeps its own copy of the record, because OnClickOk reads the prizes, category and place from it
// long after this call. Prize items are added to whatever the parent already holds, so this is
// meant to be called once per dialog.
void SeasonRewardsDialogController::Initialize(const SeasonCompleteDialogData& record, const std::string& tag,
                                               std::function<void()> onGranted) {
    data = record;
    resourceFor = tag;
    onGranted_ = std::move(onGranted);
    SetText(title, data.title.empty() ? LocalizationManager::Get("championship_result") : data.title);
    SetText(subTitle, data.subTitle);
    SetText(place, std::to_string(data.place));
    if (auto* image = resultImage.Get()) image->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {data.resultIcon});
    SetText(result, data.resultValue);
    // Without a linked prize panel the items go directly under the dialog's own object.
    engine::GameObject* parent = prizesParent ? prizesParent.Get() : &gameObject();
    int n = 0;
    for (const auto& prize : data.prizes) {
        engine::GameObject* item = ResourcesManager::InstantiateTemplate(parent, prizeTemplate);
        if (!item) continue;
        // The number counts the items made, not the prizes: if the second of three fails to
        // instantiate, the others are named Prize1 and Prize2.
        item->SetName("Prize" + std::to_string(++n));
        if (auto* view = item->GetComponent<ResourceContainer>()) view->UpdateWith(prize);
    }
}

void SeasonRewardsDialogController::OnClickOk() {
    // A second press (or a press after the close began) must not pay again.
    if (granted_ || !IsOpened()) return;
    // Set before anything is paid or dispatched, so a press that arrives while the handlers below
    // run returns at the check above.
    granted_ = true;
    // Only the exact tag "leadersBoard" selects the first source; any other tag, an empty one
    // included, is booked as the tournament board.
    const std::string source = resourceFor == "leadersBoard" ? "leadersboard" : "tournamentLeadersboard";
    const auto& user = GlobalData::UserProfile;
    const auto& config = GlobalData::Configurations;
    std::optional<std::string> crate;
    for (const auto& prize : data.prizes) {
        const ResourceConfig* row = nullptr;
        if (config)
            if (auto it = config->Resources_dic.find(prize.Id); it != config->Resources_dic.end()) row = it->second;
        // An id missing from the configuration costs only that prize: it is logged and the loop
        // goes on to the next one.
        if (!row) {
            Console::Warning("Not found resource id: " + prize.Id + " in Config");
            continue;
        }
        if (row->type == "crate") {
            // A crate is not credited as a resource. Its id waits until the loop is over, so the
            // crate dialog opens after the ordinary prizes are in the profile.
            crate = prize.Id;
            continue;
        }
        if (user) UserProfileExtensions::AddResource(*user, prize, source, "na");
    }
    auto event = LogAppBasicEvent::WithOrderedArguments(
        LogAppEventType::SeasonRewardClaim, {{"Category", data.type},
                                             {"SeasonNumber", data.seasonId},
                                             {"UserPlace", data.place},
                                             {"UserScore", data.resultValue}});
    EventManager::DispatchEvent(event);
    NetworkUtils::UpdateTopPlayerSeasonRanks();
    if (crate) CratesUtils::GenerateCratePrizeAndShowDialog(*crate, LeagueUtils::GetCurrentLeague(), source, "free");
    if (onGranted_) onGranted_();
    EventManager::DispatchEvent("SAVE_GAME");
    if (user) user->needShowRateUsDialog = true;
    EventManager::DispatchEvent("RATE_US");
    // True tells a claimed close from the false that OnCloseAllDialogs passes.
    Close(true);
}

void SeasonRewardsDialogController::RegisterTemplate() {
    namespace ui = engine::ui;
    namespace sb = ShellBuilder;
    // The builder runs on an empty root and must link every handle that Initialize writes to,
    // since SetText silently skips an unlinked one.
    ui::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
        auto& dialog = root.AddComponent<SeasonRewardsDialogController>();
        ui::AddBlocker(root);
        dialog.title = ui::AddLabel(root, "Title").GetHandle<ui::Text>();
        dialog.subTitle = ui::AddLabel(root, "SubTitle").GetHandle<ui::Text>();
        engine::GameObject& placePanel = ui::AddPanel(root, "Place");
        sb::LocalizedLabel(placePanel, "Caption", "place");
        dialog.place = ui::AddLabel(placePanel, "Value").GetHandle<ui::Text>();
        dialog.resultImage = ui::AddImage(root, "ResultIcon", false).GetHandle<ui::Image>();
        dialog.result = ui::AddLabel(root, "Result").GetHandle<ui::Text>();
        dialog.prizesParent = ui::AddPanel(root, "Prizes").GetHandle();
        dialog.prizeTemplate = RewardsController::kItemTemplate;
        // The button captures a handle rather than a reference, so a press that outlives the
        // dialog finds it empty and does nothing.
        const auto self = dialog.GetHandle<SeasonRewardsDialogController>();
        sb::Button(root, "Ok", "ok", [self] {
            if (self) self->OnClickOk();
        });
    });
}
