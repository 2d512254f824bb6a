/** @file avatar_selection_controller.cpp The flag list, built a few items a frame, and the choice. */
#include "services/avatar_selection_controller.h"

#include "config/configurations.h"
#include "core/event_manager.h"
#include "core/routine_utils.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_builder.h"
#include "profile/profile_data.h"
#include "state/global_data.h"

// Fills a dialog with one clickable item per flag row of the configuration and stores the player's
// choice in the profile. A routine started with the dialog creates the items in batches spread
// over frames, and each item keeps a handle to the dialog, so a click ends in the dialog's
// handler. The same handler runs during the build to mark the flag the profile already holds.
void AvatarItemController::Initialize(AvatarSelectionController& dialog, const AvatarConfig& config) {
    controller = dialog.GetHandle<AvatarSelectionController>();
    source = config;
    Select(false);
}

void AvatarItemController::Select(bool state) {
    if (auto* marker = selected.Get()) marker->SetActive(state);
}

void AvatarItemController::OnClick() {
    if (auto* dialog = controller.Get()) dialog->ItemHandler(*this);
}

std::string AvatarSelectionController::FlagName(const std::optional<std::string>& flag) {
    if (flag && GlobalData::Configurations)
        for (const auto& avatar : GlobalData::Configurations->Avatars)
            if (avatar.group == AvatarConfig::FLAG_GROUP && avatar.name == *flag) return avatar.name;
    return "default";
}

AvatarItemController& AvatarSelectionController::CreateItem(engine::GameObject& parent, const AvatarConfig& config) {
    auto& object = engine::Engine::Current().CreateObject("Flag " + config.name, &parent);
    object.AddComponent<engine::ui::RectTransform>();
    auto& item = object.AddComponent<AvatarItemController>();
    auto& button = engine::ui::AddButton(object, "Button", config.name);
    // The listener holds a handle and tests it, so a click that arrives after the item is gone
    // does nothing.
    auto self = item.GetHandle<AvatarItemController>();
    button.onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    item.selected = engine::ui::AddLabel(object, "Selected", "(current)").gameObject().GetHandle();
    return item;
}

void AvatarSelectionController::Start() { RoutineUtils::Start(Build(), this); }

engine::Routine AvatarSelectionController::Build() {
    auto* parent = itemsParent.Get();
    if (!parent || !GlobalData::Configurations) co_return;
    for (auto* child : parent->children()) engine::Engine::Current().Destroy(*child);
    // Copied, because the loop below is suspended across frames and must not depend on the global
    // list staying in place.
    const auto configs = GlobalData::Configurations->Avatars;
    int position = 0;
    for (const auto& config : configs) {
        if (config.group != AvatarConfig::FLAG_GROUP) continue;
        auto& item = CreateItem(*parent, config);
        item.Initialize(*this, config);
        const auto* profile = GlobalData::Profile();
        if (profile && profile->Flag == config.name) ItemHandler(item);
        // The wait comes after positions 0, 5, 10 and so on, so twelve flags cause three waits.
        if (position++ % 5 == 0) {
            ++framesWaited;
            co_yield nullptr;
        }
        // The parent may be destroyed during the wait, and the raw pointer taken at the top would
        // then dangle.
        if (!itemsParent) co_return;
    }
}

void AvatarSelectionController::ItemHandler(AvatarItemController& item) {
    if (selected.Get() == &item) return;
    if (auto* old = selected.Get()) old->Select(false);
    selected = item.GetHandle<AvatarItemController>();
    item.Select(true);
    auto* profile = GlobalData::Profile();
    // The preselected flag stops here because its name equals the stored one: it gets its marker,
    // but nothing is saved and the dialog stays open.
    if (!profile || profile->Flag == item.source.name) return;
    profile->Flag = item.source.name;
    EventManager::DispatchEvent("SAVE_GAME");
    EventManager::DispatchEvent("AVATAR_CHANGED");
    Close(true);
}
