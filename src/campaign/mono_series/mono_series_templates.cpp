/** @file mono_series_templates.cpp The trees of the mono series dialog, its stage items, the car selection and the cog alert. */
#include "campaign/mono_series/mono_series_templates.h"

#include <memory>
#include <string>

#include "campaign/mono_series/mono_series_car_item_controller.h"
#include "campaign/mono_series/mono_series_car_selection_controller.h"
#include "campaign/mono_series/mono_series_cog_alert_controller.h"
#include "campaign/mono_series/mono_series_dialog_controller.h"
#include "campaign/mono_series/mono_series_item_controller.h"
#include "engine/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/screens/car_tile_line.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"

namespace MonoSeriesTemplates {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;
using Text = engine::Handle<ui::Text>;

// Builds the control trees of the ladder dialog, its stage items, the car selection with its
// items, and the cog alert. Register ties each builder to a template path; a builder receives the
// root object, adds the controller to it and stores handles to the new controls in the
// controller's fields. Many of those handles point to undrawn labels: Line gathers them, and
// CarTileLine joins their texts into one visible label. Click listeners hold handles to the
// controllers, not references, and test them at the click.
constexpr int kStars = 5;

// Adds a button that calls a controller's method without arguments. The lambda copies the handle
// and the method pointer, so it doesn't depend on the builder's locals, and a click after the
// controller is gone does nothing.
template <typename T, typename Method>
ui::Button& Press(GameObject& parent, const std::string& name, const std::string& key, engine::Handle<T> target, Method method) {
    return sb::Button(parent, name, key, [target, method] {
        if (target) (target.Get()->*method)();
    });
}

// The common base of the three dialogs, called before their own controls are added. Each root gets
// a fresh ViewModel, so dialogs share no bound values.
GameObject& DialogRoot(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
    ui::AddBlocker(root);
    return root;
}

/// The parts of one line, undrawn, joined into the line's label.
struct Line {
    // Both references point to objects that belong to the host's tree. A Line is therefore just a
    // tool for the builder and may go out of scope when the builder returns; the panel and the
    // CarTileLine remain.
    GameObject& parts;
    CarTileLine& line;
    Line(GameObject& host, Text target) : parts(ui::AddPanel(host, "LineParts")), line(host.AddComponent<CarTileLine>()) {
        line.target = target;
        // Hides the single labels, whose texts would otherwise be drawn beside the joined one.
        parts.SetActive(false);
    }
    // Adds a label whose text becomes the next part of the line, so the order of calls is the
    // order of reading. The controller writes the bare value to the returned handle, and the
    // prefix, such as "cog", stays with the line.
    Text Part(const std::string& name, const std::string& prefix = "") {
        auto handle = ui::AddLabel(parts, name).GetHandle<ui::Text>();
        line.parts.push_back({prefix, handle, {}, false});
        return handle;
    }
    // A part with no source label: its text is set here once and doesn't follow the controller.
    void Fixed(const std::string& text) { line.parts.push_back({text, {}, {}, false}); }
    /// Shown while `shown` is active.
    void While(const std::string& text, Text source, engine::Handle<GameObject> shown) {
        // The last field, true, makes the part depend on `shown`; Part and Fixed pass false and an
        // empty handle. Without a source, as for "owned", the word stands alone.
        line.parts.push_back({text, source, shown, true});
    }
};

// Gives an empty handle when the button has no label, so the caller can store the result without a
// test of its own.
Text ButtonLabel(ui::Button& button) {
    auto* text = ui::LabelOf(button.gameObject());
    return text ? text->GetHandle<ui::Text>() : Text();
}

void Stars(GameObject& parent, std::vector<engine::Handle<ui::Image>>& stars) {
    // Appends in order, so stars[0] is "Star1" and stars[4] is "Star5". The list has to be empty
    // beforehand or the indexes shift.
    for (int i = 0; i < kStars; ++i) stars.push_back(ui::AddImage(parent, "Star" + std::to_string(i + 1), false).GetHandle<ui::Image>());
}

// --- the ladder -----------------------------------------------------------------------------

void StageItem(GameObject& root) {
    auto& rect = root.AddComponent<ui::RectTransform>();
    // Both anchors lie on the parent's left edge at half height, so the size comes from the
    // offsets alone: kItemWidth (200) wide and 200 high, from -100 to 100. A moved item keeps this
    // size.
    rect.anchorMin = rect.anchorMax = {0, 0.5f};
    rect.offsetMin = {0, -100};
    rect.offsetMax = {MonoSeriesDialogController::kItemWidth, 100};
    auto& item = root.AddComponent<MonoSeriesItemController>();
    const auto self = item.GetHandle<MonoSeriesItemController>();
    // Builds the panel of one status. Each call appends exactly one control to every list of the
    // item, so one index means the same panel in all lists; a control added under a condition
    // would break that.
    auto panel = [&](const std::string& name, const std::string& status, bool locked) {
        GameObject& p = ui::AddPanel(root, name);
        ui::Button& button = ui::AddButton(p, "Stage", "");
        // `self` is captured by value, as the lambda outlives this builder. The four panels'
        // buttons all lead to the same OnClick, so the click itself doesn't tell the status.
        button.onClick.AddListener([self] {
            if (self) self->OnClick();
        });
        item.titles.push_back(ButtonLabel(button));
        Line line(p, ui::AddLabel(p, "Info").GetHandle<ui::Text>());
        item.ids.push_back(line.Part("Id", "stage"));
        item.cogsRate.push_back(line.Part("CogRange", "cog"));
        item.prizeTitles.push_back(line.Part("PrizeTitle"));
        item.prizeValues.push_back(line.Part("PrizeValue"));
        line.Fixed(status);
        // Only the locked stage's line tells the entry cog the car lacks.
        item.minPlayerCogs.push_back(locked ? line.Part("EntryCog", "needs cog") : ui::AddLabel(line.parts, "EntryCog").GetHandle<ui::Text>());
        item.imgs.push_back(ui::AddImage(p, "Image", false).GetHandle<ui::Image>());
        item.prizeImages.push_back(ui::AddImage(p, "PrizeImage", false).GetHandle<ui::Image>());
        return p.GetHandle();
    };
    // The order of these calls fixes the list indexes: 0 Complete, 1 Current, 2 CurrentLocked, 3
    // Next. Initialize later leaves one of the four panels active.
    item.panelComplete = panel("Complete", "Done", false);
    item.panelCurrent = panel("Current", "Current", false);
    item.panelCurrentLocked = panel("CurrentLocked", "Locked by cog", true);
    item.panelNext = panel("Next", "Next", false);
}

void MonoSeriesDialog(GameObject& root) {
    DialogRoot(root);
    auto& dialog = root.AddComponent<MonoSeriesDialogController>();
    const auto self = dialog.GetHandle<MonoSeriesDialogController>();
    sb::LocalizedLabel(root, "Title", "monoseries_title");
    GameObject& car = ui::AddPanel(root, "Car");
    dialog.image = car.AddComponent<ui::RawImage>().GetHandle<ui::RawImage>();
    dialog.carClass = ui::AddImage(car, "Class", false).GetHandle<ui::Image>();
    Stars(car, dialog.stars);
    // The car's name, cog and stars share one visible label, in the order of the Part calls below.
    Line carLine(car, ui::AddLabel(car, "Info").GetHandle<ui::Text>());
    dialog.carName = carLine.Part("Name");
    dialog.cogText = carLine.Part("Cog", "cog");
    dialog.starsText = carLine.Part("Stars", "stars");
    GameObject& progress = ui::AddPanel(root, "Progress");
    Line progressLine(progress, ui::AddLabel(progress, "Info").GetHandle<ui::Text>());
    dialog.progressText = progressLine.Part("Count");
    dialog.percentsText = progressLine.Part("Percent");
    dialog.progressBar = ui::AddFilledImage(progress, "Bar").GetHandle<ui::Image>();
    dialog.progressBarTitle = ui::AddFilledImage(progress, "TitleBar").GetHandle<ui::Image>();
    // The second bar is created so that its handle resolves, then switched off so that just "Bar"
    // is seen.
    dialog.progressBarTitle.Get()->gameObject().SetActive(false);
    ui::ScrollRect& scroll = ui::AddScrollView(root, "Stages");
    // The ladder runs sideways, which suits stage items of a fixed width anchored to the left
    // edge.
    scroll.horizontal = true;
    scroll.vertical = false;
    dialog.scroller = scroll.GetHandle<ui::ScrollRect>();
    GameObject* content = scroll.content.Get();
    // Without a content object the items go under the scroll view itself, so `parent` is filled
    // either way.
    dialog.parent = content ? content->GetHandle() : scroll.gameObject().GetHandle();
    dialog.itemTemplate = MonoSeriesItemController::kTemplatePath;
    GameObject& buttons = ui::AddPanel(root, "Buttons");
    Press(buttons, "CarList", "monoseries_car_list", self, &MonoSeriesDialogController::OnClickCarlist);
    Press(buttons, "Garage", "monoseries_garage", self, &MonoSeriesDialogController::OnClickToGarage);
    Press(buttons, "Map", "monoseries_map", self, &MonoSeriesDialogController::OnClickToMap);
    // Close takes an argument, which Press can't pass, hence the listener of its own. The result
    // false is the one the dialog also gives on "CLOSE_ALL_DIALOGS".
    sb::Button(buttons, "Close", "close", [self] {
        if (self) self->Close(false);
    });
}

// --- the car selection ----------------------------------------------------------------------

void CarItem(GameObject& root) {
    auto& rect = root.AddComponent<ui::RectTransform>();
    // The anchors span the parent's top edge, so the row takes the parent's full width and hangs
    // kItemHeight down from its top.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.offsetMin = {0, -MonoSeriesCarSelectionController::kItemHeight};
    rect.offsetMax = {0, 0};
    auto& item = root.AddComponent<MonoSeriesCarItemController>();
    const auto self = item.GetHandle<MonoSeriesCarItemController>();
    ui::Button& button = ui::AddButton(root, "Car", "");
    button.onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    item.image = button.gameObject().AddComponent<ui::RawImage>().GetHandle<ui::RawImage>();
    item.carClass = ui::AddImage(root, "Class", false).GetHandle<ui::Image>();
    Stars(root, item.stars);
    item.progressBar = ui::AddFilledImage(root, "Progress").GetHandle<ui::Image>();
    // The bar keeps a valid handle but isn't drawn; the "Percent" part of the line tells the share
    // in words.
    item.progressBar.Get()->gameObject().SetActive(false);
    // The car's name is the button's own label, not a part of the line, so the control to press is
    // named after the car.
    item.carName = ButtonLabel(button);
    Line line(root, ui::AddLabel(root, "Info").GetHandle<ui::Text>());
    // The marks are empty panels that show nothing themselves: the line tells which are shown.
    item.claimedPanel = ui::AddPanel(root, "Owned").GetHandle();
    item.notClaimedPanel = ui::AddPanel(root, "NotOwned").GetHandle();
    // Both words are in the line for good; which one appears follows from the panel that is
    // active.
    line.While("owned", {}, item.claimedPanel);
    line.While("not owned", {}, item.notClaimedPanel);
    item.cogText = line.Part("Cog", "cog");
    item.starsText = line.Part("Stars", "stars");
    item.progressPercent = line.Part("Percent");
    item.countMarker = ui::AddPanel(root, "CountMarker").GetHandle();
    // Added straight to the undrawn panel and not through Part, which would put the count in the
    // line unconditionally. As the source of the While below, it appears with "open" just while
    // countMarker is active.
    item.markerText = ui::AddLabel(line.parts, "Count").GetHandle<ui::Text>();
    line.While("open", item.markerText, item.countMarker);
    item.bgMarker = ui::AddPanel(root, "NewMarker").GetHandle();
    line.While("new", {}, item.bgMarker);
    item.selectedGo = ui::AddPanel(root, "Selected").GetHandle();
    line.While("selected", {}, item.selectedGo);
}

void CarSelection(GameObject& root) {
    DialogRoot(root);
    auto& dialog = root.AddComponent<MonoSeriesCarSelectionController>();
    const auto self = dialog.GetHandle<MonoSeriesCarSelectionController>();
    sb::LocalizedLabel(root, "Title", "monoseries_car_selection_title");
    ui::ScrollRect& scroll = ui::AddScrollView(root, "Cars");
    scroll.horizontal = false;
    // The car rows stretch to the content's width, so this list scrolls up and down, unlike the
    // ladder.
    scroll.vertical = true;
    dialog.scroller = scroll.GetHandle<ui::ScrollRect>();
    GameObject* content = scroll.content.Get();
    dialog.itemsParent = content ? content->GetHandle() : scroll.gameObject().GetHandle();
    dialog.itemTemplate = MonoSeriesCarItemController::kTemplatePath;
    GameObject& buttons = ui::AddPanel(root, "Buttons");
    Press(buttons, "Map", "monoseries_map", self, &MonoSeriesCarSelectionController::OnClickToMap);
    sb::Button(buttons, "Close", "close", [self] {
        if (self) self->Close(false);
    });
}

void CogAlert(GameObject& root) {
    DialogRoot(root);
    auto& alert = root.AddComponent<MonoSeriesCogAlertController>();
    const auto self = alert.GetHandle<MonoSeriesCogAlertController>();
    sb::LocalizedLabel(root, "Title", "monoseries_cog_alert_title");
    GameObject& cog = ui::AddPanel(root, "Cog");
    Line line(cog, ui::AddLabel(cog, "Info").GetHandle<ui::Text>());
    // The label stays without a number here; the line holds the words "needs cog" and the alert's
    // controller has the handle for the value.
    alert.cogText = line.Part("Cog", "needs cog");
    Press(root, "Garage", "monoseries_garage", self, &MonoSeriesCogAlertController::OnClickToGarage);
    sb::Button(root, "Close", "close", [self] {
        if (self) self->Close(false);
    });
}

std::string DialogPath(const char* name) { return std::string("Ui/Dialogs/") + name; }

}  // namespace

// Has to run before one of these paths is instantiated. The item paths come from the controllers'
// kTemplatePath, the same constants the dialogs store in itemTemplate, so a changed path stays
// matched on both sides.
void Register() {
    ui::RegisterTemplate(MonoSeriesItemController::kTemplatePath, StageItem);
    ui::RegisterTemplate(MonoSeriesCarItemController::kTemplatePath, CarItem);
    ui::RegisterTemplate(DialogPath(DialogNameConstants::MONO_SERIES), MonoSeriesDialog);
    ui::RegisterTemplate(DialogPath(DialogNameConstants::MONO_SERIES_CAR_SELECTION), CarSelection);
    ui::RegisterTemplate(DialogPath(DialogNameConstants::ALERT_MONO_SERIES_COG), CogAlert);
}

}  // namespace MonoSeriesTemplates
