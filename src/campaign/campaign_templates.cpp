/** @file campaign_templates.cpp The trees of the tour's screens, items and dialogs, and of the tour and league car list. */
#include "campaign/campaign_templates.h"

#include <memory>
#include <string>

#include "campaign/contracts/contracts_templates.h"
#include "campaign/events/events_templates.h"
#include "campaign/mono_series/mono_series_templates.h"
#include "campaign/path_to_glory_templates.h"
#include "campaign/tasks/tasks_templates.h"
#include "campaign/tour_car_list_component.h"
#include "campaign/tour_car_list_screen_controller.h"
#include "campaign/tour_chapter_item.h"
#include "campaign/tour_chapters_screen_controller.h"
#include "campaign/tour_detail_money_prize_item.h"
#include "campaign/tour_first_time_reward_controller.h"
#include "campaign/tour_garage_back_key.h"
#include "campaign/tour_mission_item.h"
#include "campaign/tour_missions_screen_controller.h"
#include "campaign/tour_race_detail_controller.h"
#include "campaign/tour_race_start_button_controller.h"
#include "campaign/tour_restore_shared_fuel_controller.h"
#include "economy/resource_price_container.h"
#include "economy/resource_prize_container.h"
#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/screens/car_tile_line.h"
#include "garage/screens/cars_list_template.h"
#include "garage/screens/garage_screen_controller.h"
#include "garage/screens/garage_templates.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"

namespace CampaignTemplates {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the object trees of the tour's screens, list items and dialogs in code, and registers the
// builders under the paths they are created by. A builder adds the controller to the root, creates
// the labels, images and buttons below it, and gives the controller handles to the parts it fills
// later. Buttons and animation events reach their component through a handle that is checked when
// they fire, so nothing is called once the component is gone. Register has to run before any of
// these templates is created.
template <typename T, typename Method>
ui::Button& Press(GameObject& parent, const std::string& label, engine::Handle<T> target, Method method) {
    ui::Button& button = ui::AddButton(parent, label, label);
    // Target and method are captured by value, since the listener outlives this call. Method must
    // take no arguments.
    button.onClick.AddListener([target, method] {
        if (target) (target.Get()->*method)();
    });
    return button;
}

// Lets an item write its title on the button itself; the handle is empty when the button has no
// text.
engine::Handle<ui::Text> LabelOf(ui::Button& button) {
    auto* text = button.gameObject().GetComponentInChildren<ui::Text>();
    return text ? text->GetHandle<ui::Text>() : engine::Handle<ui::Text>();
}

GameObject& ScreenRoot(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // A new view model for each root, so two screens never share bound values.
    root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
    return root;
}

/// The one-time animations of an item: "Open" and "Complete", half a second each. At the end of
/// "Open" the item becomes pressable (it would stay Locked until the screen is built again, a
/// newly opened chapter or mission refusing the player), and the completed picture fades back in
/// at the end of "Complete".
template <typename Item>
void ItemAnimator(GameObject& root, Item& item) {
    auto& animator = root.AddComponent<engine::Animator>();
    animator.AddState("Open", {0.5f, {{0.5f, "OpenShown"}}});
    animator.AddState("Complete", {0.5f, {{0.5f, "CompleteShown"}}});
    // Starts disabled, so neither state runs while the item is being built; the item gets the
    // animator's handle below to play them.
    animator.SetEnabled(false);
    // The word `template` is needed because the item's type depends on the template parameter.
    const auto self = item.template GetHandle<Item>();
    animator.SetEventHandler("OpenShown", [self] {
        if (self) self->OpenShown();
    });
    animator.SetEventHandler("CompleteShown", [self] {
        if (self)
            if (auto* group = self->completeAlpha.Get()) group->alpha = 1;
    });
    item.animator = animator.GetHandle<engine::Animator>();
}

// Searches depth first, the object itself before its children, and returns the first match, so a
// name used twice yields the earlier one. Null when nothing matches.
GameObject* FindNamed(GameObject& object, const std::string& name) {
    if (object.name() == name) return &object;
    for (GameObject* child : object.children())
        if (GameObject* found = FindNamed(*child, name)) return found;
    return nullptr;
}

/// One line of undrawn parts, joined for the terminal.
struct Line {
    // Parent of the source labels. Controllers write to these labels, while the player sees the
    // joined text in the line's target.
    GameObject& parts;
    CarTileLine& line;
    // Adds the joining component and the visible label to the panel. The Line object is only a
    // helper for building: the component and the labels belong to the tree and stay after it goes
    // out of scope.
    Line(GameObject& panel, const std::string& name)
        : parts(ui::AddPanel(panel, name + "Parts")), line(panel.AddComponent<CarTileLine>()) {
        line.target = ui::AddLabel(panel, name).GetHandle<ui::Text>();
        // Labels added to this panel later are hidden too, since they sit under an inactive
        // object.
        parts.SetActive(false);
    }
    // Adds a hidden label to the end of the line and returns its handle for a controller to fill.
    // Parts are listed in the order of these calls, so the order of calls is the order of the
    // text.
    engine::Handle<ui::Text> Part(const std::string& name, const std::string& prefix = "") {
        auto handle = ui::AddLabel(parts, name).GetHandle<ui::Text>();
        line.parts.push_back({prefix, handle, {}, false});
        return handle;
    }
    // Text that stays the same, with no label behind it.
    void Fixed(const std::string& text) { line.parts.push_back({text, {}, {}, false}); }
    // Adds a label made elsewhere, so several lines can show the same one; the items do this with
    // their animation label.
    void From(engine::Handle<ui::Text> text) { line.parts.push_back({"", text, {}, false}); }
};

// --- chapters -------------------------------------------------------------------------------

void ChapterItem(GameObject& root) {
    // An item has three panels, one for each state, and each panel adds one entry to each of the
    // item's lists. Index 0 is therefore the completed panel, 1 the opened and 2 the locked, in
    // titles, mainImages, percents and progressBars alike.
    root.AddComponent<ui::RectTransform>();
    auto& item = root.AddComponent<TourChapterItem>();
    const auto self = item.GetHandle<TourChapterItem>();
    ItemAnimator(root, item);
    item.animationLabel = ui::AddLabel(root, "Animation").GetHandle<ui::Text>();
    // The label itself is hidden; its text shows through the line of each panel. It has to exist
    // before the panels are built, because they take its handle.
    item.animationLabel.Get()->gameObject().SetActive(false);
    auto panel = [&](const std::string& name, const std::string& status, bool pressable) -> GameObject& {
        GameObject& p = ui::AddPanel(root, name);
        ui::Button& button = Press(p, "Title", self, &TourChapterItem::OnClick);
        // The locked panel has the same button, but it does not react to presses.
        button.interactable = pressable;
        item.titles.push_back(LabelOf(button));
        ui::Image& image = ui::AddImage(p, "MainImage", false);
        item.mainImages.push_back(image.GetHandle<ui::Image>());
        // Only the completed picture gets a group for fading; it is the one the end of "Complete"
        // sets back to full alpha.
        if (name == "Completed") item.completeAlpha = image.gameObject().AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
        Line line(p, "Info");
        line.Fixed(status);
        item.percents.push_back(line.Part("Percent"));
        line.From(item.animationLabel);
        item.progressBars.push_back(ui::AddFilledImage(p, "Progress").GetHandle<ui::Image>());
        return p;
    };
    // The order of these three calls fixes the indices of the lists, so a new state belongs at the
    // end.
    item.completedChapter = panel("Completed", "completed", true).GetHandle();
    item.openedChapter = panel("Opened", "open", true).GetHandle();
    item.closedChapter = panel("Locked", "locked", false).GetHandle();
}

void ChaptersScreen(GameObject& root) {
    ScreenRoot(root);
    auto& screen = root.AddComponent<TourChaptersScreenController>();
    const auto self = screen.GetHandle<TourChaptersScreenController>();
    sb::LocalizedLabel(root, "Title", "racing_tour");
    // Stays empty here: chapter items have a template of their own, and the controller gets this
    // panel as their parent.
    screen.parent = ui::AddPanel(root, "Chapters").GetHandle();
    Press(root, "Return", self, &TourChaptersScreenController::OnClickReturn);
}

// --- missions -------------------------------------------------------------------------------

void MissionItem(GameObject& root) {
    // Built like the chapter item: three panels in the order completed, opened, locked, each
    // adding one entry to all seven lists, so one index means the same state in each of them.
    root.AddComponent<ui::RectTransform>();
    auto& item = root.AddComponent<TourMissionItem>();
    const auto self = item.GetHandle<TourMissionItem>();
    ItemAnimator(root, item);
    item.animationLabel = ui::AddLabel(root, "Animation").GetHandle<ui::Text>();
    item.animationLabel.Get()->gameObject().SetActive(false);
    auto panel = [&](const std::string& name, const std::string& status, bool pressable) -> GameObject& {
        GameObject& p = ui::AddPanel(root, name);
        ui::Button& button = Press(p, "Title", self, &TourMissionItem::OnClick);
        button.interactable = pressable;
        item.titles.push_back(LabelOf(button));
        // Images and line parts are created in turn, but only the parts set the text: number,
        // kind, first win prize, silver, status, then the animation label.
        Line line(p, "Info");
        item.numbers.push_back(line.Part("Number", "mission"));
        ui::Image& image = ui::AddImage(p, "TypeImage", false);
        item.typeImages.push_back(image.GetHandle<ui::Image>());
        // As with chapters, only the completed picture can fade.
        if (name == "Completed") item.completeAlpha = image.gameObject().AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
        item.prizeFirstTimeImages.push_back(ui::AddImage(p, "FirstTimeImage", false).GetHandle<ui::Image>());
        item.kinds.push_back(line.Part("Kind"));
        item.prizeFirstTimeTexts.push_back(line.Part("FirstTime", "first win:"));
        item.silvers.push_back(line.Part("Silver", "silver"));
        line.Fixed(status);
        line.From(item.animationLabel);
        return p;
    };
    // Keep this order; the lists are filled by it.
    item.completedMission = panel("Completed", "completed", true).GetHandle();
    item.openedMission = panel("Opened", "open", true).GetHandle();
    item.closedMission = panel("Locked", "locked", false).GetHandle();
}

void MissionsScreen(GameObject& root) {
    ScreenRoot(root);
    auto& screen = root.AddComponent<TourMissionsScreenController>();
    const auto self = screen.GetHandle<TourMissionsScreenController>();
    // Here the start controller has no button or price of its own; the screen gets it as its
    // restart component. The tour garage adds the same type with both.
    screen.restartComponent = root.AddComponent<TourRaceStartButtonController>().GetHandle<TourRaceStartButtonController>();
    screen.title = ui::AddLabel(root, "Title").GetHandle<ui::Text>();
    // The parent for mission items, which come from their own template.
    screen.parent = ui::AddPanel(root, "Missions").GetHandle();
    Press(root, "Return", self, &TourMissionsScreenController::OnClickReturn);
}

// --- the mission's details ------------------------------------------------------------------

void PrizeRow(GameObject& root) {
    // Two components share one line: the row fills the place, the prize container fills the
    // resource, the amount and the icon.
    root.AddComponent<ui::RectTransform>();
    auto& row = root.AddComponent<TourDetailMoneyPrizeItem>();
    auto& prize = root.AddComponent<ResourcePrizeContainer>();
    Line line(root, "Row");
    row.title = line.Part("Place");
    prize.title = line.Part("Resource");
    prize.amount = line.Part("Amount");
    prize.icon = ui::AddImage(root, "Icon", false).GetHandle<ui::Image>();
    // Kept as a handle to the base type, so the row does not depend on this kind of container.
    row.prize = prize.GetHandle<ResourceContainer>();
}

void DetailScreen(GameObject& root) {
    ScreenRoot(root);
    auto& screen = root.AddComponent<TourRaceDetailController>();
    const auto self = screen.GetHandle<TourRaceDetailController>();
    screen.title = ui::AddLabel(root, "Title").GetHandle<ui::Text>();
    screen.desc = ui::AddLabel(root, "Description").GetHandle<ui::Text>();
    screen.typeImage = ui::AddImage(root, "TypeImage", false).GetHandle<ui::Image>();
    screen.prizeFirstTimeImage = ui::AddImage(root, "FirstTimeImage", false).GetHandle<ui::Image>();
    GameObject& firstTime = ui::AddPanel(root, "FirstTime");
    // The first win prize has a panel and a line of its own, apart from the panel for the prize
    // rows.
    Line line(firstTime, "FirstTimeLine");
    screen.prizeFirstTimeText = line.Part("Prize", "first win:");
    // Empty at first; the rows have their own template, PrizeRow.
    screen.moneyRewardsParent = ui::AddPanel(root, "Prizes").GetHandle();
    Press(root, "Race", self, &TourRaceDetailController::SelectRace);
    Press(root, "Car list", self, &TourRaceDetailController::OnClickTourcarList);
    Press(root, "Return", self, &TourRaceDetailController::OnClickReturn);
}

// --- the tour garage ------------------------------------------------------------------------

ResourcePriceContainer& PriceView(GameObject& parent, const std::string& name) {
    // Icon, amount and currency in a panel of their own. The component is returned so that the
    // caller can store its handle; the garage's start price and both fuel prices are made this
    // way.
    GameObject& view = ui::AddPanel(parent, name);
    auto& price = view.AddComponent<ResourcePriceContainer>();
    price.typeImage = ui::AddImage(view, "Icon", false).GetHandle<ui::Image>();
    Line line(view, "PriceLine");
    price.amount = line.Part("Amount");
    price.title = line.Part("Currency");
    return price;
}

void GarageTour(GameObject& root) {
    // The ordinary garage is built first, because the controller and the "Upgrade" button looked
    // up below are part of it.
    GarageTemplates::BuildScreen(root);
    auto* garage = root.GetComponent<GarageScreenController>();
    // Upgrading from the tour garage returns to it.
    if (GameObject* upgrade = FindNamed(root, "Upgrade"))
        if (auto* button = upgrade->GetComponent<ui::Button>()) {
            // Without this a press would run the ordinary upgrade listener as well as the tour's.
            button->onClick.RemoveAllListeners();
            // If the garage controller is missing, the handle is empty and the button does
            // nothing.
            const auto self = garage ? garage->GetHandle<GarageScreenController>() : engine::Handle<GarageScreenController>();
            button->onClick.AddListener([self] {
                if (self) self->OnClickCarUpgradeTour();
            });
        }
    GameObject& panel = ui::AddPanel(root, "TourStart");
    auto* rect = panel.GetComponent<ui::RectTransform>();
    // Anchors are fractions of the parent: the panel spans 0.4 to 0.6 of its width and 0.2 to 0.3
    // of its height, a fifth by a tenth.
    rect->anchorMin = {0.4f, 0.2f};
    rect->anchorMax = {0.6f, 0.3f};
    auto& start = panel.AddComponent<TourRaceStartButtonController>();
    Press(panel, "Start", start.GetHandle<TourRaceStartButtonController>(), &TourRaceStartButtonController::StartTourRace);
    // The price sits in the same panel as the button, so the condition below hides or shows both
    // together.
    start.racePrice = PriceView(panel, "Price").GetHandle<ResourcePriceContainer>();
    // A car the player does not own has no mission race to start.
    sb::ShowWhile(root, panel, "IsClaimedCar");
    root.AddComponent<TourGarageBackKey>();
}

// --- dialogs --------------------------------------------------------------------------------

void FirstTimeEntry(GameObject& root) {
    // One prize of the first win dialog, with the same container as a prize row but without a
    // place.
    root.AddComponent<ui::RectTransform>();
    auto& prize = root.AddComponent<ResourcePrizeContainer>();
    Line line(root, "Prize");
    prize.title = line.Part("Resource");
    prize.amount = line.Part("Amount");
    prize.icon = ui::AddImage(root, "Icon", false).GetHandle<ui::Image>();
    auto& animator = root.AddComponent<engine::Animator>();
    // A quarter of a second without events, so nothing is called at its end. The animator starts
    // disabled and is handed to the prize container.
    animator.AddState("Show", {0.25f, {}});
    animator.SetEnabled(false);
    prize.animator = animator.GetHandle<engine::Animator>();
}

void FirstTimeDialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    ui::AddBlocker(root);
    auto& dialog = root.AddComponent<TourFirstTimeRewardController>();
    const auto self = dialog.GetHandle<TourFirstTimeRewardController>();
    ui::AddLabel(root, "Title", "First win prize");
    // The dialog gets an empty panel for its prizes; their entries are built by FirstTimeEntry.
    dialog.content = ui::AddPanel(root, "Prizes").GetHandle();
    Press(root, "Next", self, &TourFirstTimeRewardController::OnClickNext);
}

void FuelDialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    ui::AddBlocker(root);
    auto& dialog = root.AddComponent<TourRestoreSharedFuelController>();
    const auto self = dialog.GetHandle<TourRestoreSharedFuelController>();
    sb::LocalizedLabel(root, "Title", "restore_fuel_title");
    dialog.timerText = ui::AddLabel(root, "Timer").GetHandle<ui::Text>();
    // Buying one and filling up each have a panel with a button and a price. Both price views are
    // named "Price", and the separate panels keep them apart.
    GameObject& one = ui::AddPanel(root, "One");
    Press(one, "Buy one", self, &TourRestoreSharedFuelController::RestoreOne);
    dialog.priceOneUi = PriceView(one, "Price").GetHandle<ResourcePriceContainer>();
    GameObject& full = ui::AddPanel(root, "Full");
    Press(full, "Fill up", self, &TourRestoreSharedFuelController::RestoreFull);
    dialog.priceFullUi = PriceView(full, "Price").GetHandle<ResourcePriceContainer>();
    // Close takes an argument, and Press only calls methods without any, so this button has its
    // own listener with the same handle check.
    sb::Button(root, "Close", "close", [self] {
        if (self) self->Close(false);
    });
}

// --- the car list ---------------------------------------------------------------------------

void CarList(GameObject& root) {
    ScreenRoot(root);
    auto& screen = root.AddComponent<TourCarListScreenController>();
    const auto self = screen.GetHandle<TourCarListScreenController>();
    ui::AddLabel(root, "Title", "Choose a car");
    // The list component has to exist before BuildGrid, which receives it along with the root; the
    // screen keeps a handle to it.
    auto& list = root.AddComponent<TourCarListComponent>();
    screen.carsList = list.GetHandle<TourCarListComponent>();
    CarsListTemplate::BuildGrid(root, list);
    Press(root, "Next", self, &TourCarListScreenController::OnClickNext);
    Press(root, "Home", self, &TourCarListScreenController::OnClickHome);
    Press(root, "Return", self, &TourCarListScreenController::OnClickReturn);
}

}  // namespace

// Ties each builder to its path. Where a controller has a constant for the path, that constant is
// used, so the two cannot drift apart; paths written out here must match the ones used to open
// those screens.
void Register() {
    ui::RegisterTemplate(TourCarListScreenController::kTemplatePath, CarList);
    ui::RegisterTemplate("Ui/Screens/TourChaptersScreen", ChaptersScreen);
    ui::RegisterTemplate(TourChaptersScreenController::kItemTemplate, ChapterItem);
    ui::RegisterTemplate("Ui/Screens/TourMissionsScreen", MissionsScreen);
    ui::RegisterTemplate(TourMissionsScreenController::kItemTemplate, MissionItem);
    ui::RegisterTemplate("Ui/Screens/TourDetails", DetailScreen);
    ui::RegisterTemplate(TourRaceDetailController::kPrizeRowTemplate, PrizeRow);
    ui::RegisterTemplate("Ui/Screens/GarageTour", GarageTour);
    // A dialog's path is the common prefix followed by its name constant, so renaming the constant
    // moves the template along with it.
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::RACE_REWARDS_FIRST_TIME_PRIZES, FirstTimeDialog);
    ui::RegisterTemplate(TourFirstTimeRewardController::kEntryTemplate, FirstTimeEntry);
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::RESTORE_SHARE_FUEL, FuelDialog);
    // The other campaign sections register their own templates, so this one call covers them too.
    TasksTemplates::Register();
    EventsTemplates::Register();
    ContractsTemplates::Register();
    MonoSeriesTemplates::Register();
    PathToGloryTemplates::Register();
}

}  // namespace CampaignTemplates
