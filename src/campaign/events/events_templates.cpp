/** @file events_templates.cpp The trees of the hub's lucky-chips and daily-wins panels and of "EventLuckyChipsInfo". */
#include "campaign/events/events_templates.h"

#include <memory>
#include <string>

#include "campaign/events/chips_event_panel_controller.h"
#include "campaign/events/event_lucky_chips_info_dialog_controller.h"
#include "campaign/events/wins_to_day_panel_controller.h"
#include "engine/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"

namespace EventsTemplates {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Each panel is one line of the hub: its texts, its bar and its one button.
void ChipsEventPanel(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // The builder adds the view model before the controller, so the context is already on the
    // object when the controller looks for it.
    root.AddComponent<ui::DataContext>(std::make_shared<ChipsEventPanelContext>());
    auto& panel = root.AddComponent<ChipsEventPanelController>();
    // The click callback outlives this function, so it captures a handle by value instead of the
    // local reference. It tests the handle before each call, and a click whose handle no longer
    // resolves does nothing.
    const auto self = panel.GetHandle<ChipsEventPanelController>();
    // The button leads and names the panel: at a terminal it joins the buttons before it.
    sb::Button(root, "Info", "lucky_chips_info", [self] {
        if (self) self->OnClickInfo();
    });
    sb::BoundPicture(root, "CarImage", "CarImage");
    sb::BoundLabel(root, "Car", "CarName");
    // The localised text is fetched once, while the panel is being built, and serves as the format
    // around the bound value.
    sb::BoundLabel(root, "Chips", "ProgressChipsTitle", LocalizationManager::Get("lucky_chips_progress"));
    sb::BoundBar(root, "ChipsBar", "ProgressChips");
    ui::Text& marker = ui::AddLabel(root, "Marker", "!");
    // The marker's text is fixed. Only its visibility follows the view model, through the flag
    // named here.
    sb::ShowWhile(root, marker.gameObject(), "IsShowMarker");
    ui::Text& finished = sb::LocalizedLabel(root, "Finished", "lucky_chips_day_finished");
    sb::ShowWhile(root, finished.gameObject(), "IsEventFinish");
    sb::BoundLabel(root, "Timer", "EventTimer", LocalizationManager::Get("lucky_chips_timer"));
}

void WinsToDayPanel(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // WinsToDayPanelController::OnEnable finds this context through the DataContext on its own
    // object. Without it the controller's context stays null and UpdateContext returns before it
    // fills in any property.
    root.AddComponent<ui::DataContext>(std::make_shared<WinsToDayPanelContext>());
    auto& panel = root.AddComponent<WinsToDayPanelController>();
    const auto self = panel.GetHandle<WinsToDayPanelController>();
    auto& open = sb::Button(root, "Daily crate", "wins_to_day_crate", [self] {
        if (self) self->OnClickCrate();
    });
    // The button and the crate view below both follow HasCrate, so a league without a crown crate
    // shows neither.
    sb::ShowWhile(root, open.gameObject(), "HasCrate");
    sb::LocalizedLabel(root, "Title", "wins_to_day_title");
    // The first string names the created object and the second names the property. The second must
    // match the string its ObservableProperty was constructed with, here "LeagueTitle" in
    // WinsToDayPanelContext.
    sb::BoundLabel(root, "League", "LeagueTitle");
    // Icon and name sit in a panel of their own, so a single visibility binding covers both.
    GameObject& crate = ui::AddPanel(root, "CrateView");
    sb::BoundPicture(crate, "CrateIcon", "CrateIcon");
    sb::BoundLabel(crate, "CrateName", "CrateName");
    sb::ShowWhile(root, crate, "HasCrate");
    sb::BoundLabel(root, "Wins", "ProgressTitle");
    // Progress is already a fraction: 3 wins out of 10 arrive as 0.3.
    sb::BoundBar(root, "WinsBar", "Progress");
    ui::Text& marker = ui::AddLabel(root, "Marker", "!");
    sb::ShowWhile(root, marker.gameObject(), "IsShowMarker");
    // No format is passed, because UpdateTimer composes the whole text, prefix included, and
    // empties it when no rest is running.
    sb::BoundLabel(root, "Timer", "EventTimer");
}

void LuckyChipsDialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<EventLuckyChipsInfoDialogContext>());
    auto& dialog = root.AddComponent<EventLuckyChipsInfoDialogController>();
    const auto self = dialog.GetHandle<EventLuckyChipsInfoDialogController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "lucky_chips_dialog_title");
    GameObject& car = ui::AddPanel(root, "Car");
    sb::BoundPicture(car, "CarIcon", "CarIcon");
    // The context has no properties for class, body and rarity, so the dialog receives handles to
    // these three controls and can set them directly.
    dialog.carClass = ui::AddImage(car, "CarClass", false).GetHandle<ui::Image>();
    dialog.bodyText = ui::AddLabel(car, "Body").GetHandle<ui::Text>();
    dialog.rarityText = ui::AddLabel(car, "Rarity").GetHandle<ui::Text>();
    sb::LocalizedLabel(root, "Rules", "lucky_chips_dialog_rules");
    // {0} marks the place of the bound value: a Chips value of 5 reads "Chips: 5".
    sb::BoundLabel(root, "Chips", "Chips", "Chips: {0}");
    sb::Button(root, "BuyChip", "lucky_chips_buy_one", [self] {
        if (self) self->ChipsPressHandler();
    });
    sb::BoundLabel(root, "Timer", "Timer", LocalizationManager::Get("lucky_chips_timer"));
    sb::BoundBar(root, "TimeBar", "TimeProgress");
    // The panel is left empty here. The controller gets its handle as the parent for the box
    // buttons.
    dialog.itemsParent = ui::AddPanel(root, "Items").GetHandle();
    sb::Button(root, "Close", "close", [self] {
        if (self) self->Close(false);
    });
}

}  // namespace

// Registration only ties each path to its builder function; no panel is built at this point.
void Register() {
    ui::RegisterTemplate(ChipsEventPanelController::kTemplatePath, ChipsEventPanel);
    ui::RegisterTemplate(WinsToDayPanelController::kTemplatePath, WinsToDayPanel);
    // The panels carry their full path in kTemplatePath, while the dialog's key is put together
    // from a folder prefix and its name constant.
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::EVENT_LUCKY_CHIPS_INFO, LuckyChipsDialog);
}

}  // namespace EventsTemplates
