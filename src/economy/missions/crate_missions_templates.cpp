/** @file crate_missions_templates.cpp The crate missions dialog's tree and its two kinds of row. */
#include <memory>
#include <string>

#include "economy/missions/crate_missions_controller.h"
#include "economy/missions/quest_item_controller.h"
#include "economy/resource_prize_container.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "ui/shell_builder.h"
#include "ui/widgets/progress_bar.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;
using engine::Handle;

// Builds the object trees for the dialog and its two kinds of row, and stores handles to the parts
// in the controllers that fill them later. RegisterTemplates ties each builder to a path, and
// ShowItems creates the rows through those paths. Buttons call controller methods through handles,
// while bound labels follow the CrateMissionsContext by property name. Bar is shared by the dialog
// and the task row.
Handle<ProgressBar> Bar(GameObject& parent, const std::string& name) {
    GameObject& bar = ui::AddPanel(parent, name);
    auto& progress = bar.AddComponent<ProgressBarSimple>();
    progress.Filler = ui::AddFilledImage(bar, "Fill").gameObject().GetHandle();
    return progress.GetHandle<ProgressBar>();
}

void Dialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // The context sits on the same object as the controller, where Awake looks for it; elsewhere
    // the controller's context would stay null and the bound texts would not be filled.
    root.AddComponent<ui::DataContext>(std::make_shared<CrateMissionsContext>());
    auto& dialog = root.AddComponent<CrateMissionsController>();
    const auto self = dialog.GetHandle<CrateMissionsController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "crate_missions_title");
    sb::BoundLabel(root, "League", "LeagueTitle");
    GameObject& main = ui::AddPanel(root, "MainCrate");
    sb::BoundLabel(main, "Progress", "ProgressTitle");
    dialog.progressBar = Bar(main, "ProgressBar");
    dialog.crateImage = ui::AddImage(main, "Crate", false).GetHandle<ui::Image>();
    sb::Button(main, "CrateInfo", "crate_missions_crate_info", sb::Call(self, &CrateMissionsController::CrateInfoHandler));
    GameObject& claim = ui::AddPanel(main, "ClaimPanel");
    sb::Button(claim, "Claim", "crate_missions_claim", sb::Call(self, &CrateMissionsController::ClaimMainPrizeHandler));
    // The button has a panel of its own so that it can be shown and hidden as a whole. The name
    // must match the property in CrateMissionsContext, which ShowItems sets.
    sb::ShowWhile(main, claim, "CrateCanClaim");
    GameObject& items = ui::AddPanel(root, "Items");
    // ShowItems puts its rows under this panel and builds none without it.
    dialog.parentItems = items.GetHandle();
    dialog.xpStartPos = ui::AddPanel(root, "XpStart").GetHandle();
    dialog.refreshDebugButton =
        sb::Button(root, "RefreshDebug", "crate_missions_refresh_debug", sb::Call(self, &CrateMissionsController::RefreshDebug))
            .gameObject()
            .GetHandle();
    sb::Button(root, "Home", "crate_missions_home", sb::Call(self, &CrateMissionsController::OnHome));
    sb::Button(root, "Close", "close", [self] {
        if (self) self->Close(false);
    });
}

// The common base of both rows: each carries a QuestItemController, so ShowItems can handle a task
// and an empty place alike.
QuestItemController& Row(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    return root.AddComponent<QuestItemController>();
}

void QuestItem(GameObject& root) {
    auto& item = Row(root);
    const auto self = item.GetHandle<QuestItemController>();
    item.descriptionText = ui::AddLabel(root, "Description").GetHandle<ui::Text>();
    item.iconImage = ui::AddImage(root, "Icon", false).GetHandle<ui::Image>();
    item.progressText = ui::AddLabel(root, "Progress").GetHandle<ui::Text>();
    item.progressBar = Bar(root, "ProgressBar");
    GameObject& prize = ui::AddPanel(root, "Prize");
    auto& view = prize.AddComponent<ResourcePrizeContainer>();
    view.title = ui::AddLabel(prize, "Title").GetHandle<ui::Text>();
    view.amount = ui::AddLabel(prize, "Amount").GetHandle<ui::Text>();
    // Kept as the base type ResourceContainer, through which UpdateProperties fills in the prize.
    item.prizes = view.GetHandle<ResourceContainer>();
    GameObject& timer = ui::AddPanel(root, "Timer");
    item.timerText = ui::AddLabel(timer, "Time").GetHandle<ui::Text>();
    // UpdateProperties does not touch the timer, so it stays hidden until something shows timerGO.
    timer.SetActive(false);
    item.timerGO = timer.GetHandle();
    item.completeIcon = sb::LocalizedLabel(root, "Complete", "crate_missions_done").gameObject().GetHandle();
    // Start and Obtain share ClickHandler. UpdateProperties shows one of the two, and OnFinish
    // decides by progress.
    item.buttonStart = sb::Button(root, "Start", "crate_missions_start", sb::Call(self, &QuestItemController::ClickHandler))
                           .gameObject()
                           .GetHandle();
    item.buttonSkip = sb::Button(root, "Skip", "crate_missions_skip", sb::Call(self, &QuestItemController::SkipHandler))
                          .gameObject()
                          .GetHandle();
    item.buttonObtain = sb::Button(root, "Obtain", "crate_missions_obtain", sb::Call(self, &QuestItemController::ClickHandler))
                            .gameObject()
                            .GetHandle();
}

// Sets none of the controller's view handles, as an empty place has only its button. ShowItems
// gives it OnClick alone and does not call UpdateProperties on it.
void EmptyItem(GameObject& root) {
    auto& item = Row(root);
    const auto self = item.GetHandle<QuestItemController>();
    sb::Button(root, "Add", "crate_missions_add", sb::Call(self, &QuestItemController::ClickHandler));
}

}  // namespace

// The paths must be registered before the dialog is opened or a row is created from them.
void CrateMissionsController::RegisterTemplates() {
    ui::RegisterTemplate(kTemplatePath, Dialog);
    // Opened by its bare name, it is the same dialog.
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + kName, Dialog);
    ui::RegisterTemplate(kItemTemplate, QuestItem);
    ui::RegisterTemplate(kEmptyItemTemplate, EmptyItem);
}
