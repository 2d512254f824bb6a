/** @file user_profile_controller.cpp The tabs, the UID and the close control of the profile dialog. */
#include "services/user_profile_controller.h"

#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clipboard.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_templates.h"
#include "profile/user_profile_extensions_save.h"
#include "state/global_data.h"
#include "ui/settings/game_settings_controller.h"

namespace {

// Switches the dialog between two canvas groups by changing their visibility and input flags,
// without deactivating their objects. Initialize hides both groups before it selects the settings
// tab, and later switches go through SetActiveTab, which hides the group held in currentTab_
// before showing the next. Close requests from the button pass through the bool overload, which
// may spend them on an open input dialog, and then reach the std::any overload, which closes the
// dialog and announces it.
void ShowGroup(engine::ui::CanvasGroup& group, bool shown) {
    group.alpha = shown ? 1.0f : 0.0f;
    group.interactable = shown;
    group.blocksRaycasts = shown;
}

}  // namespace

void UserProfileController::Initialize() {
    for (auto* tab : {settingsTab.Get(), debugTab.Get()})
        if (tab) ShowGroup(*tab, false);
    currentTab_ = {};
    if (engine::GameObject* button = debugTabButton.Get()) button->SetActive(GlobalData::ShowDebugMenu);
    SetActiveTab(settingsTab.Get());
    ShowUid();
}

void UserProfileController::SetActiveTab(engine::ui::CanvasGroup* tab) {
    if (auto* current = currentTab_.Get()) ShowGroup(*current, false);
    if (!tab) {
        currentTab_ = {};
        return;
    }
    // The flag is set before the lookup, so the build is attempted once per controller and later
    // visits reuse whatever that attempt left under debugParent.
    if (tab == debugTab.Get() && !debugPanelBuilt_) {
        // The debug panel is another subsystem's: found by name, absent when not registered.
        debugPanelBuilt_ = true;
        if (engine::GameObject* parent = debugParent.Get(); parent && engine::ui::HasTemplate(kDebugPanel))
            ResourcesManager::InstantiateTemplate(parent, kDebugPanel);
    }
    ShowGroup(*tab, true);
    currentTab_ = tab->GetHandle<engine::ui::CanvasGroup>();
}

void UserProfileController::OnSettingsTabHandler() {
    if (!IsSettingsTab()) SetActiveTab(settingsTab.Get());
}

void UserProfileController::OnDebugTabHandler() {
    // The permission is tested here as well because the button's visibility is set only in
    // Initialize, while ShowDebugMenu is read afresh on each press.
    if (!GlobalData::ShowDebugMenu || IsDebugTab()) return;
    SetActiveTab(debugTab.Get());
}

// The handle test matters when no tab is current: without it, a missing settingsTab would compare
// null with null and count as selected.
bool UserProfileController::IsSettingsTab() const { return settingsTab && currentTab_.Get() == settingsTab.Get(); }
bool UserProfileController::IsDebugTab() const { return debugTab && currentTab_.Get() == debugTab.Get(); }

void UserProfileController::OnCopyUID() {
    const auto uid = UserProfileExtensions::GetNetworkUid(GlobalData::UserProfile.get());
    if (uid && !uid->empty()) engine::ui::Clipboard::SetText(*uid);
}

void UserProfileController::Close(bool result) {
    // An open input dialog uses up this request: it is closed and the profile dialog stays, so a
    // second call is needed to close that.
    if (GameSettingsController* view = settings.Get(); view && view->IsShowInputDialog()) {
        view->OnClickCloseInputDialog();
        return;
    }
    // The std::any wrapper selects the other overload; a bare bool would call this same method
    // again without end.
    Close(std::any(result));
}

void UserProfileController::Close(const std::any& result) {
    // Sampled before the base class closes the dialog, so the event follows the state at the time
    // of the request and a call on a dialog that is not open dispatches nothing.
    const bool wasOpen = IsOpened();
    DialogController::Close(result);
    if (wasOpen) OnHide();
}

void UserProfileController::OnCloseButtonHandler() { Close(false); }

void UserProfileController::OnHide() { EventManager::DispatchEvent("NAVIGATION_PANEL_CLOSE_CURRENT"); }

void UserProfileController::ShowUid() {
    auto* text = UIDText.Get();
    if (!text) return;
    const auto uid = UserProfileExtensions::GetNetworkUid(GlobalData::UserProfile.get());
    // A missing and an empty identifier are treated alike, and the dereference below depends on
    // this test.
    const bool shown = uid && !uid->empty();
    text->gameObject().SetActive(shown);
    if (shown) text->text = "UID: " + *uid;
}
