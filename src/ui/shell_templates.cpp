/** @file shell_templates.cpp Factories of the settings dialogs, the network error dialogs and the menu screen stand-in. */
#include "ui/shell_templates.h"

#include <memory>
#include <string>

#include "core/resources_manager.h"
#include "engine/engine.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_templates.h"
#include "ui/default_templates.h"
#include "ui/dialog_close_controller.h"
#include "ui/dialog_controller.h"
#include "ui/settings/game_settings_race_controller.h"
#include "ui/settings/game_settings_view.h"
#include "ui/shell_builder.h"
#include "ui/stand_in_controllers.h"

namespace ShellTemplates {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

GameObject& Root(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    return root;
}

// The dialog is only a frame: a title, a close button and an empty Content panel. The settings
// themselves come from GameSettingsRaceController, which instantiates the view template under that
// panel in its Awake.
void SettingsRaceDialog(GameObject& root) {
    Root(root);
    auto& dialog = root.AddComponent<GameSettingsRaceController>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "settings_title");
    GameObject& content = ui::AddPanel(root, "Content");
    // Both fields are read in Awake and so have to be set before it runs. Without contentParent
    // the view would go straight under the dialog's own object, beside the title and the button.
    dialog.settingsViewTemplate = GameSettingsView::kPath;
    dialog.contentParent = content.GetHandle();
    // The component was added above, so GetComponent finds it. The listener keeps a handle and not
    // a pointer, since it may be called after the component is gone.
    auto closer = root.GetComponent<DialogCloseController>()->GetHandle<DialogCloseController>();
    sb::Button(root, "Close", "close", [closer] {
        if (closer) closer->Close(true);
    });
}

// The server's error dialogs: "ok" closes with true (go on, or ask again); the close button,
// where there is one, closes with false (give up).
void NetworkErrorDialog(GameObject& root, const std::string& messageKey, bool withClose) {
    // The error dialogs share this body and differ in the message key and the second button. The
    // result given to Close is how the opener learns which button was pressed.
    Root(root);
    root.AddComponent<DialogController>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Message", messageKey);
    auto closer = root.GetComponent<DialogCloseController>()->GetHandle<DialogCloseController>();
    sb::Button(root, "Ok", "ok", [closer] {
        if (closer) closer->Close(true);
    });
    // Of the templates registered below, only ErrorServerTimeoutCloseButton asks for this button;
    // the other four can be answered with "ok" alone.
    if (withClose)
        sb::Button(root, "Close", "close", [closer] {
            if (closer) closer->Close(false);
        });
}

}  // namespace

// A hub screen of a subsystem not built yet, wearing the bars.
void MenuStandIn(engine::GameObject& root) {
    Root(root);
    // Only the handle is kept, for the back button's listener, which does nothing once the
    // controller is gone.
    auto self = root.AddComponent<StandInScreenController>().GetHandle<StandInScreenController>();
    // The view model supplies the Title and Description properties that the two bound labels below
    // name.
    root.AddComponent<ui::DataContext>(std::make_shared<StandInContext>());
    sb::BoundLabel(root, "Title", "Title");
    sb::BoundLabel(root, "Description", "Description");
    // Made with the plain builder and not sb::Button, so the label stays the literal "Back" and
    // gets no localiser.
    ui::AddButton(root, "Back", "Back").onClick.AddListener([self] {
        if (self) self->Back();
    });
    GameObject& bars = ui::AddPanel(root, "Bars");
    // The bars are found by path when the screen is built, not when it is registered, so their
    // templates may be registered after this one but must exist before the screen opens.
    ResourcesManager::InstantiateTemplate(&bars, "Ui/Panels/TopPanel");
    ResourcesManager::InstantiateTemplate(&bars, "Ui/Panels/NewTopPanel");
    ResourcesManager::InstantiateTemplate(&bars, "Ui/Panels/NavigationPanel");
}

void Register() {
    // The lambdas fix the message key and the button choice, because a template factory receives
    // nothing but the root.
    ui::RegisterTemplateIfMissing("Ui/Dialogs/ErrorInternetDisabled", [](GameObject& root) {
        NetworkErrorDialog(root, "ErrorInternetDisabled", false);
    });
    ui::RegisterTemplateIfMissing("Ui/Dialogs/ErrorServerTimeout", [](GameObject& root) {
        NetworkErrorDialog(root, "ErrorServerTimeout", false);
    });
    // Shows the same message as ErrorServerTimeout but has its own path, so the caller picks by
    // path whether the player can give up.
    ui::RegisterTemplateIfMissing("Ui/Dialogs/ErrorServerTimeoutCloseButton", [](GameObject& root) {
        NetworkErrorDialog(root, "ErrorServerTimeout", true);
    });
    ui::RegisterTemplateIfMissing("Ui/Dialogs/ErrorClientIsOutdated", [](GameObject& root) {
        NetworkErrorDialog(root, "ErrorClientIsOutdated", false);
    });
    ui::RegisterTemplateIfMissing("Ui/Dialogs/ErrorConfigIsOutdated", [](GameObject& root) {
        NetworkErrorDialog(root, "ErrorConfigIsOutdated", false);
    });
    // The race dialog names this template by path and looks it up on waking, so the order of these
    // two registrations does not matter.
    GameSettingsView::Register();
    DefaultTemplates::RegisterStandIn("Ui/Screens/Map", MenuStandIn);
    ui::RegisterTemplateIfMissing("Ui/Dialogs/SettingsRace", SettingsRaceDialog);
}

}  // namespace ShellTemplates
