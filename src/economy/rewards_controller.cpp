/** @file rewards_controller.cpp The granted items' rows and the dialog's tree. */
#include "economy/rewards_controller.h"

#include <memory>
#include <string>

#include "core/resources_manager.h"
#include "core/routine_utils.h"
#include "core/scene_object_extensions.h"
#include "economy/dialog_back_key.h"
#include "economy/held_crates_utils.h"
#include "economy/resource_prize_container.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_close_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the rewards dialog and its rows as templates, and fills and closes the dialogs made from
// them. The close button and the back key run commands of the context, which passes them to the
// controller through a handle; Awake makes that link before any prizes arrive. Initialize rebuilds
// the rows and collects the item ids. Close hands those ids to the blueprint check and then closes
// the dialog itself.
void RewardsDialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // Added ahead of the controller, whose Awake looks for this context on the same object.
    root.AddComponent<ui::DataContext>(std::make_shared<RewardsContext>());
    auto& dialog = root.AddComponent<RewardsController>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "prizes");
    dialog.content = ui::AddPanel(root, "Items").GetHandle();
    ui::Button& close = sb::Button(root, "Close", "close", {});
    // The button's own handler is empty; this binding does the closing, so the path must match the
    // command's name in RewardsContext.
    close.gameObject().AddComponent<ui::CommandBinding>().path = "Ok";
}

void RewardItem(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& view = root.AddComponent<ResourcePrizeContainer>();
    view.icon = ui::AddImage(root, "Icon", false).GetHandle<ui::Image>();
    view.title = ui::AddLabel(root, "Title").GetHandle<ui::Text>();
    view.amount = ui::AddLabel(root, "Amount").GetHandle<ui::Text>();
    // Hidden at first; Initialize finds this label by the name "When" and decides for each item
    // whether it shows.
    sb::LocalizedLabel(root, "When", "rewards_crate_opens_at_hub").gameObject().SetActive(false);
}

// A crate the profile now holds waits for the hub, which opens held crates as it sets up.
bool WaitsForTheHub(const DataModel::Constants::ResourceItem& item) {
    const auto& user = GlobalData::UserProfile;
    // Both conditions are needed: an openable crate with a count of 0 in the profile gets no note.
    return HeldCratesUtils::IsOpenable(item.Id) && user && UserProfileExtensions::GetResource(*user, item.Id) > 0;
}

}  // namespace

void RewardsContext::Initialize(RewardsController& controller) { controller_ = controller.GetHandle<RewardsController>(); }

void RewardsContext::Close(bool result) {
    // Through the handle, a command that runs after the dialog is gone does nothing.
    if (auto* dialog = controller_.Get()) dialog->Close(result);
}

void RewardsController::Awake() {
    // An animator already assigned takes precedence over the one on this object.
    if (auto* own = gameObject().GetComponent<engine::Animator>(); own && !animator)
        animator = own->GetHandle<engine::Animator>();
    // Linked at once, so its buttons close it even before it is filled.
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<RewardsContext>();
    if (context) context->Initialize(*this);
}

void RewardsController::Initialize(const std::vector<DataModel::Constants::ResourceItem>& prizes) {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<RewardsContext>();
    if (context) context->Initialize(*this);
    GameObject* parent = content ? content.Get() : &gameObject();
    // Without a separate panel the rows go straight into the dialog, whose other children, such as
    // the title and the close button, must not be destroyed.
    if (content) SceneObjectExtensions::DestroyChildren(parent);
    items_ = prizes;
    int index = 0;
    for (const auto& item : prizes) {
        if (GameObject* row = ResourcesManager::InstantiateTemplate(parent, itemPref)) {
            row->SetName("Item" + std::to_string(++index));
            if (auto* view = row->GetComponent<ResourceContainer>()) view->UpdateWith(item);
            for (GameObject* child : row->children())
                if (child->name() == "When") child->SetActive(WaitsForTheHub(item));
        }
        // Recorded even when no row could be built. The list is not cleared between calls: showing
        // gold and then silver leaves both ids here, while `items_` holds only silver.
        prizesList.push_back(item.Id);
    }
    if (auto* a = animator.Get()) a->Play("Show");
}

void RewardsController::OnClickToClose() {
    if (auto* a = animator.Get()) {
        // Only the animation starts here; the dialog stays open until OnClose is called.
        a->Play("Hide");
        return;
    }
    Close(true);
}

void RewardsController::Update() {
    if (IsOpened() && DialogBackKey::Pressed(*this) && context) context->Return.Execute();
}

void RewardsController::Close(const std::any& result) {
    // On a dialog that is not open, neither the blueprint check nor the base close runs.
    if (!IsOpened()) return;
    // The routine outlives the dialog: it runs on the shared runner, not on this object.
    if (CheckBlueprintsForClaimCars) RoutineUtils::Start(CheckBlueprintsForClaimCars(prizesList));
    DialogController::Close(result);
}

void RewardsController::RegisterTemplates() {
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::REWARDS, RewardsDialog);
    ui::RegisterTemplate(kItemTemplate, RewardItem);
}
