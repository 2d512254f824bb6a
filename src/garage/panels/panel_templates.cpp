/** @file panel_templates.cpp The trees of the information panels. */
#include "garage/panels/panel_templates.h"

#include "state/localization_manager.h"

#include <memory>

#include "economy/resource_prize_container.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/card_templates.h"
#include "garage/cards/u_card_combo_panel.h"
#include "garage/panels/car_info_panel_controller.h"
#include "garage/panels/car_parameter_dynamic_controller.h"
#include "garage/panels/car_params_info_panel.h"
#include "garage/panels/parameter_row_label.h"
#include "garage/panels/ranks_info_dialog_controller.h"
#include "garage/panels/tech_info_panel.h"
#include "ui/shell_builder.h"
#include "ui/widgets/progress_bar.h"

namespace PanelTemplates {

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the widget trees of the car, parameter and technical panels and registers the templates
// of the ranks dialog. Two ways of feeding them are used: most labels and bars are bound by path
// to a view model in a DataContext, while the parameter rows are reached through handles and
// filled by calls from CarParamsInfoPanel. Builders create the children, then store handles to
// them in the controller's fields, so a renamed path or an unset field leaves a widget without its
// data. Click listeners hold handles too and check them before use.
void BoundBar(GameObject& parent, const std::string& name, const std::string& path) {
    ProgressBar& bar = CardTemplates::Bar(parent, name);
    auto& setter = bar.gameObject().AddComponent<ProgressBarPercentageSetter>();
    setter.path = path;
    setter.target = bar.GetHandle<ProgressBar>();
}

// Builds one comparison row and returns the handle of its controller, which BuildParamsPanel
// stores in the matching field. The controller gets the value text, both bars with their images,
// and the two combo markers.
engine::Handle<CarParameterDynamicController> Row(GameObject& parent, const std::string& name, const std::string& key) {
    GameObject& row = ui::AddPanel(parent, name);
    auto& bar = row.AddComponent<CarParameterDynamicController>();
    // The widget's value text is not drawn; the row's one line shows the name and the value.
    ui::Text& value = ui::AddLabel(row, "Value");
    // Disabled as a widget but still written to: ParameterRowLabel copies its text and colour into
    // the line below.
    value.SetEnabled(false);
    bar.value = value.GetHandle<ui::Text>();
    auto& line = row.AddComponent<ParameterRowLabel>();
    line.source = bar.value;
    line.target = ui::AddLabel(row, "Line").GetHandle<ui::Text>();
    // The localised name is read once, here; the label then puts it before each new value, as in
    // "name 12.5".
    line.name = LocalizationManager::Get(key);
    // The overlay is drawn under the main bar; only the main bar reaches the terminal.
    GameObject& overlay = ui::AddPanel(row, "ProgressAdd");
    // The image is made first because the radial bar needs it as its filler, and the controller
    // needs it again for the overlay's colour.
    auto& overlayImage = ui::AddImage(overlay, "Fill", false);
    auto& overlayBar = overlay.AddComponent<ProgressBarRadial>();
    overlayBar.filler = overlayImage.GetHandle<ui::Image>();
    bar.progressAdd = overlayBar.GetHandle<ProgressBar>();
    bar.progressAddImage = overlayImage.GetHandle<ui::Image>();
    ProgressBar& main = CardTemplates::Bar(row, "Progress");
    bar.progress = main.GetHandle<ProgressBar>();
    // Relies on CardTemplates::Bar giving the bar at least one child, with the fill image on the
    // first. If that child has no image, progressImage stays empty.
    if (auto* fill = main.gameObject().children().front()->GetComponent<ui::Image>())
        bar.progressImage = fill->GetHandle<ui::Image>();
    GameObject& on = ui::AddPanel(row, "ComboActive");
    ui::AddLabel(on, "Label", "combo");
    // Both combo markers start hidden, so a row shows neither until its controller turns one on.
    on.SetActive(false);
    GameObject& off = ui::AddPanel(row, "ComboUnactive");
    ui::AddLabel(off, "Label", "(combo)");
    off.SetActive(false);
    bar.comboActive = on.GetHandle();
    bar.comboUnactive = off.GetHandle();
    return bar.GetHandle<CarParameterDynamicController>();
}

}  // namespace

CarInfoPanelController& BuildCarInfoPanel(GameObject& root) {
    // The root may come with a RectTransform of its own; a second one is not added.
    if (!root.GetComponent<ui::RectTransform>()) root.AddComponent<ui::RectTransform>();
    // The view model sits on the root, above the badge and the rank row, whose labels and bars
    // name its properties by path.
    root.AddComponent<ui::DataContext>(std::make_shared<CarInfoPanelContext>());
    auto& panel = root.AddComponent<CarInfoPanelController>();
    GameObject& badge = ui::AddPanel(root, "CogPanel");
    sb::BoundLabel(badge, "TechLevel", "BadgeText");
    sb::BoundLabel(badge, "Cog", "CogText", "rating {0}");
    BoundBar(badge, "TechProgress", "Progress");
    sb::BoundLabel(root, "Stars", "StarsText", "stars {0}");
    GameObject& rank = ui::AddPanel(root, "RankRow");
    ui::Button& button = ui::AddButton(rank, "Rank", "Rank");
    // The button's own label is bound to the rank, so its first text gives way to one such as
    // "Rank 3".
    if (ui::Text* label = ui::LabelOf(button.gameObject())) {
        auto& binding = label->gameObject().AddComponent<ui::TextBinding>();
        binding.path = "RankText";
        binding.format = "Rank {0}";
    }
    // Captures a handle instead of a reference: if the panel is destroyed before the button, the
    // click finds an empty handle and does nothing.
    button.onClick.AddListener([self = panel.GetHandle<CarInfoPanelController>()] {
        if (self) self->OnClickRank();
    });
    sb::BoundLabel(rank, "Points", "RankCurrentPoints", "{0} points");
    BoundBar(rank, "RankProgress", "RankCurrentProgress");
    GameObject& marker = ui::AddPanel(rank, "RankMarker");
    ui::AddLabel(marker, "Count", "1");
    // The marker's visibility follows a flag of the view model, unlike the flash and the promo
    // below, which start inactive and are handed to the panel as objects.
    sb::ShowWhile(rank, marker, "IsMarkerRank");
    panel.CurRunkPoints = marker.GetHandle();
    panel.expLayout = rank.GetHandle();
    GameObject& prize = ui::AddPanel(rank, "NextPrize");
    sb::BoundLabel(prize, "Prize", "PrizeNextText", "next: {0}");
    sb::ShowWhile(rank, prize, "IsShowRankPrize");
    GameObject& flash = ui::AddPanel(rank, "Flash");
    flash.SetActive(false);
    panel.expSplashAnimator = flash.GetHandle();
    GameObject& promo = ui::AddPanel(root, "Promo");
    panel.promoTimer = ui::AddLabel(promo, "Timer").GetHandle<ui::Text>();
    promo.SetActive(false);
    panel.promoMarker = promo.GetHandle();
    return panel;
}

// Makes no DataContext: the rows stay without values until CarParamsInfoPanel::UpdateContext is
// called with two car records.
CarParamsInfoPanel& BuildParamsPanel(GameObject& root, UCardComboPanel* combo) {
    auto& panel = root.AddComponent<CarParamsInfoPanel>();
    // Without a combo panel the handle stays empty, and UpdateContext passes null on to the bars.
    if (combo) panel.comboPanel = combo->GetHandle<UCardComboPanel>();
    panel.acceleration = Row(root, "Acceleration", "param_acceleration");
    panel.maxSpeed = Row(root, "MaxSpeed", "param_max_speed");
    panel.gearbox = Row(root, "Gearbox", "param_gearbox");
    panel.grip = Row(root, "Grip", "param_grip");
    panel.control = Row(root, "Control", "param_control");
    panel.nitroAcceleration = Row(root, "NitroAcceleration", "param_nitro_acceleration");
    panel.nitroGeneration = Row(root, "NitroGeneration", "param_nitro_generation");
    panel.nitroTime = Row(root, "NitroTime", "param_nitro_time");
    panel.collision = Row(root, "Collision", "param_collision");
    return panel;
}

TechInfoPanel& BuildTechInfoPanel(GameObject& root) {
    if (!root.GetComponent<ui::RectTransform>()) root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<TechInfoPanelContext>());
    auto& panel = root.AddComponent<TechInfoPanel>();
    sb::BoundLabel(root, "Cog", "CogText", "rating {0}");
    BoundBar(root, "CogProgress", "CarCogProgress");
    // The first string names the row and is also the start of its two paths: "Grip" gives
    // "GripValue" and "GripProgress". It must therefore match the property names in
    // TechInfoPanelContext; the second is the localisation key.
    const std::pair<const char*, const char*> rows[] = {
        {"Acceleration", "param_acceleration"}, {"MaxSpeed", "param_max_speed"},      {"Gearbox", "param_gearbox"},
        {"Grip", "param_grip"},                 {"Control", "param_control"},          {"NitroAcceleration", "param_nitro_acceleration"},
        {"NitroGeneration", "param_nitro_generation"}, {"NitroTime", "param_nitro_time"}, {"Collision", "param_collision"}};
    for (const auto& [stem, key] : rows) {
        GameObject& row = ui::AddPanel(root, stem);
        // The localised name becomes part of the format, so it is fixed when the row is built;
        // later changes of the value fill in just the {0}.
        sb::BoundLabel(row, "Value", std::string(stem) + "Value", LocalizationManager::Get(key) + " {0}");
        BoundBar(row, "Progress", std::string(stem) + "Progress");
    }
    return panel;
}

// Registers two templates: the rank item, and the dialog that refers to it by name through
// itemTemplate. The lambdas run when a template is built, not here.
void RegisterRanksDialog() {
    // Being static, the name can be used inside the dialog's lambda without a capture and outlives
    // this call.
    static constexpr const char* kItem = "Ui/Elements/RankItem";
    ui::RegisterTemplate(kItem, [](GameObject& root) {
        root.AddComponent<ui::RectTransform>().SetSizeDelta({200, 120});
        // Left without a view model here; the rank's own context has to be set on it before the
        // bound labels have anything to show.
        root.AddComponent<ui::DataContext>();
        auto& item = root.AddComponent<RanksInfoDialogItem>();
        sb::BoundLabel(root, "Rank", "RankText", "Rank {0}");
        sb::BoundLabel(root, "Points", "RankPoints", "from {0} points");
        BoundBar(root, "Progress", "Progress");
        GameObject& prize = ui::AddPanel(root, "Prize");
        auto& view = prize.AddComponent<ResourcePrizeContainer>();
        view.icon = ui::AddImage(prize, "Icon", false).GetHandle<ui::Image>();
        view.title = ui::AddLabel(prize, "Title").GetHandle<ui::Text>();
        view.amount = ui::AddLabel(prize, "Amount").GetHandle<ui::Text>();
        item.prize = view.GetHandle<ResourceContainer>();
        ui::Button& claim = ui::AddButton(root, "Claim", "Claim");
        // Looks the rank up at click time, because the item has no view model yet when the
        // listener is added. A missing holder or a context of another type makes the click do
        // nothing.
        claim.onClick.AddListener([holder = root.GetComponent<ui::DataContext>()->GetHandle<ui::DataContext>()] {
            if (auto* h = holder.Get())
                if (auto rank = h->GetViewModelAs<RankItemContext>()) rank->OnClaimNext();
        });
        sb::ShowWhile(root, claim.gameObject(), "CanClaimNext");
        GameObject& claimed = ui::AddPanel(root, "Claimed");
        ui::AddLabel(claimed, "Label", "claimed");
        sb::ShowWhile(root, claimed, "IsClaimedNext");
    });
    ui::RegisterTemplate("Ui/Dialogs/RanksInfoDialog", [](GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        root.AddComponent<ui::DataContext>(std::make_shared<RanksInfoDialogContext>());
        ui::AddBlocker(root);
        auto& dialog = root.AddComponent<RanksInfoDialogController>();
        // Shared by the Close and Home listeners, which test it before calling the dialog.
        const auto self = dialog.GetHandle<RanksInfoDialogController>();
        dialog.itemTemplate = kItem;
        ui::AddLabel(root, "Title", "Car ranks");
        ui::ScrollRect& scroller = ui::AddScrollView(root, "Ranks");
        scroller.horizontal = true;
        scroller.vertical = false;
        scroller.movementType = ui::ScrollRect::MovementType::Unrestricted;
        dialog.scroller = scroller.GetHandle<ui::ScrollRect>();
        GameObject& marker = ui::AddPanel(root, "CurrentPoints");
        // Dereferenced unchecked: it relies on AddPanel giving the new object a RectTransform.
        dialog.currentPointsGO = marker.GetComponent<ui::RectTransform>()->GetHandle<ui::RectTransform>();
        dialog.currentPoints = ui::AddLabel(marker, "Points").GetHandle<ui::Text>();
        ui::AddLabel(marker, "Label", "^ your car's points");
        // Hidden at first; the dialog reaches its position and text through the two handles stored
        // above.
        marker.SetActive(false);
        ui::AddButton(root, "Close", "Close").onClick.AddListener([self] {
            if (self) self->OnClickToClose();
        });
        ui::AddButton(root, "Home", "Home").onClick.AddListener([self] {
            if (self) self->OnHome();
        });
    });
}

}  // namespace PanelTemplates
