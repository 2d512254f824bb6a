/** @file ads_templates.cpp Factories of the ads loading and error alerts and the rewarded-video dialog. */
#include "services/ads/ads_templates.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "services/ads/ads_notice_controller.h"
#include "services/ads/watch_rewarded_video_controller.h"
#include "ui/dialog_close_controller.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"

namespace AdsTemplates {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the key a dialog's template is registered under, so a name of "X" gives "Ui/Dialogs/X".
std::string Path(const char* name) { return std::string("Ui/Dialogs/") + name; }

// Shared body of both alerts, which differ only in their text and their button. Two controllers
// sit on the root: AdsNoticeController handles the back key, and DialogCloseController is what the
// button closes.
void Alert(GameObject& root, const char* textKey, const char* buttonName, const char* buttonKey) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<AdsNoticeController>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Text", textKey);
    // The result of GetComponent is used without a check, so DialogCloseController has to be added
    // above this line. The button keeps a handle, tested at every click, rather than a pointer to
    // the component.
    auto closer = root.GetComponent<DialogCloseController>()->GetHandle<DialogCloseController>();
    sb::Button(root, buttonName, buttonKey, [closer] {
        if (closer) closer->Close(false);
    });
}

void LoadingAlert(GameObject& root) { Alert(root, "ads_loading_text", "Close", "close"); }

void ErrorAlert(GameObject& root) { Alert(root, "ads_error_text", "Ok", "ok"); }

// Builds the dialog and wires it to its controller: the controller is added first, since the two
// labels and the Watch button are then stored in its fields. Both labels are created without a
// text here.
void RewardedVideo(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& dialog = root.AddComponent<WatchRewardedVideoController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "ads_rewarded_video_title");
    dialog.attempts = ui::AddLabel(root, "Attempts").GetHandle<ui::Text>();
    dialog.resourceContainer = ui::AddLabel(root, "Reward").GetHandle<ui::Text>();
    const auto self = dialog.GetHandle<WatchRewardedVideoController>();
    // The controller gets the button's game object, not the button component, so it can act on the
    // whole object.
    dialog.watchButton = &sb::Button(root, "Watch", "ads_watch", [self] {
                              if (self) self->StartWatch();
                          }).gameObject();
    sb::Button(root, "Close", "close", [self] {
        if (self) self->Close(false);
    });
}

}  // namespace

// The loading alert's constant is also the name AppLovinAdsManager::Show passes to ShowDialog, so
// the two places have to change together.
void Register() {
    ui::RegisterTemplateIfMissing(Path(DialogNameConstants::ALERT_ADS_LOADING), LoadingAlert);
    ui::RegisterTemplateIfMissing(Path(DialogNameConstants::ALERT_ADS_ERROR), ErrorAlert);
    ui::RegisterTemplateIfMissing(Path(DialogNameConstants::REWARDED_VIDEO), RewardedVideo);
}

}  // namespace AdsTemplates
