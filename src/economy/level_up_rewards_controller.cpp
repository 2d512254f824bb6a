/** @file level_up_rewards_controller.cpp The level rewards' prize views and the way on to the path to glory. */
#include "economy/level_up_rewards_controller.h"

#include <algorithm>
#include <memory>

#include "config/configurations_utils.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/scene_object_extensions.h"
#include "economy/dialog_back_key.h"
#include "economy/level_up_user_controller.h"
#include "economy/resource_container.h"
#include "economy/rewards_controller.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"
#include "ui/ui_controller.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;

// Builds the dialog's shell. The two prize panels start empty and are filled by Initialize for
// each level.
void Dialog(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
    auto& dialog = root.AddComponent<LevelUpRewardsController>();
    const auto self = dialog.GetHandle<LevelUpRewardsController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "level_up_rewards_title");
    dialog.allItemsParent = ui::AddPanel(root, "Prizes").GetHandle();
    dialog.vipItemsParent = ui::AddPanel(root, "VipPrizes").GetHandle();
    // The button holds a handle and tests it, since the dialog may be gone when the click arrives.
    sb::Button(root, "Close", "close", [self] {
        if (self) self->OnClickToClose();
    });
}

}  // namespace

// Fills in only what is not already set, so a template or animator assigned beforehand is kept.
void LevelUpRewardsController::Awake() {
    if (itemTemplate.empty()) itemTemplate = RewardsController::kItemTemplate;
    if (auto* own = gameObject().GetComponent<engine::Animator>(); own && !animator)
        animator = own->GetHandle<engine::Animator>();
}

void LevelUpRewardsController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &LevelUpRewardsController::OnCloseAllDialogs));
}

// Must bind the same object and method as OnEnable, as that pair identifies the listener to
// remove.
void LevelUpRewardsController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &LevelUpRewardsController::OnCloseAllDialogs));
}

// Closes directly, without the Hide animation or the way on to the path to glory that
// OnClickToClose takes.
void LevelUpRewardsController::OnCloseAllDialogs(Events::Event&) { Close(true); }

void LevelUpRewardsController::Update() {
    if (IsOpened() && DialogBackKey::Pressed(*this)) OnClickToClose();
}

// Rebuilds the prize list: the level's own prize first, then the VIP prizes still unclaimed up to
// that level. Old views are destroyed at once, so a repeated call does not mix them with the new
// ones.
void LevelUpRewardsController::Initialize(const PlayerLevelConfig& level) {
    SceneObjectExtensions::DestroyImmediateChildren(vipItemsParent.Get());
    SceneObjectExtensions::DestroyImmediateChildren(allItemsParent.Get());
    for (const auto& shown : vipActive)
        if (auto* object = shown.Get()) object->SetActive(true);
    for (const auto& hidden : vipUnactive)
        if (auto* object = hidden.Get()) object->SetActive(false);
    engine::GameObject* parent = allItemsParent ? allItemsParent.Get() : &gameObject();
    // Counts only views that were really created, so the names run Prize1, Prize2 without gaps.
    int count = 0;
    const auto place = [&](const std::string& prize) {
        engine::GameObject* view = ResourcesManager::InstantiateTemplate(parent, itemTemplate);
        if (!view) return;
        view->SetName("Prize" + std::to_string(++count));
        if (auto* container = view->GetComponent<ResourceContainer>())
            container->UpdateWith(ConfigurationsUtils::ParseResource(prize));
    };
    place(level.prize);
    const auto rows = LevelUpUserController::LevelsByThreshold();
    const auto* p = GlobalData::Profile();
    // Takes the first level.index rows by position: index 3 covers rows 0 to 2. A negative index
    // is raised to 0 before the cast, which would otherwise turn it into a huge count.
    const std::size_t upTo = std::min(rows.size(), static_cast<std::size_t>(std::max(level.index, 0)));
    for (std::size_t i = 0; i < upTo; ++i) {
        const auto& row = rows[i];
        if (row.prizeVip.empty()) continue;
        // Without a profile nothing is known to be claimed, so each VIP prize in range is shown.
        if (p) {
            const auto& claimed = p->UserLevelPathToGlory.VipPrizeClaimed;
            if (std::find(claimed.begin(), claimed.end(), row.index) != claimed.end()) continue;
        }
        place(row.prizeVip);
    }
    if (auto* a = animator.Get()) a->Play("Show");
}

// With an animator this call only starts Hide and returns. Without one it opens the path to glory
// first and then closes itself.
void LevelUpRewardsController::OnClickToClose() {
    if (auto* a = animator.Get()) {
        a->Play("Hide");
        return;
    }
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowDialog(DialogNameConstants::LEVEL_PATH_TO_GLORY);
    Close(true);
}

// The path ends in the same constant that names the dialog, so the two cannot drift apart.
void LevelUpRewardsController::RegisterTemplate() {
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::LEVEL_REWARDS, Dialog);
}
