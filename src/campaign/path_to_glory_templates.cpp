/** @file path_to_glory_templates.cpp The trees of the two prize-track dialogs and their steps. */
#include "campaign/path_to_glory_templates.h"

#include <memory>
#include <string>

#include "campaign/level_path_to_glory_controller.h"
#include "campaign/level_path_to_glory_item.h"
#include "campaign/map_arena_path_to_glory.h"
#include "campaign/path_to_glory_controller.h"
#include "campaign/path_to_glory_item.h"
#include "economy/resource_prize_container.h"
#include "engine/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/screens/car_tile_line.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"

namespace PathToGloryTemplates {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;
using Text = engine::Handle<ui::Text>;

// Builds the object trees of the two prize-track dialogs, their steps and the hub widget, and
// registers each builder under a template path. A builder adds its component to the root, creates
// the child objects and stores their handles in the component's fields; buttons call back through
// a handle to that component. Line gathers undrawn texts into one visible label, each with a
// prefix and, if wanted, an object whose active state decides whether the text appears. Both
// dialogs share DialogRoot, Track and Buttons, and Track also hands the dialog the path of its
// step template.
template <typename T, typename Method>
ui::Button& Press(GameObject& parent, const std::string& name, const std::string& key, engine::Handle<T> target, Method method) {
    return sb::Button(parent, name, key, [target, method] {
        if (target) (target.Get()->*method)();
    });
}

/// The undrawn parts of one line, joined into its label.
struct Line {
    GameObject& parts;
    CarTileLine& line;
    explicit Line(GameObject& host)
        : parts(ui::AddPanel(host, "LineParts")), line(host.AddComponent<CarTileLine>()) {
        line.target = ui::AddLabel(host, "Line").GetHandle<ui::Text>();
        // Part and Prize put their labels under this inactive panel, so only the joined label, a
        // child of the host, is drawn.
        parts.SetActive(false);
    }
    Text Part(const std::string& name, const std::string& prefix = "") {
        auto handle = ui::AddLabel(parts, name).GetHandle<ui::Text>();
        // The empty object handle and the false flag mean that this part, unlike those added by
        // While, does not depend on an object being active.
        line.parts.push_back({prefix, handle, {}, false});
        return handle;
    }
    /// A part shown while `shown` is active; `source` may be none for a fixed text.
    void While(const std::string& prefix, Text source, engine::Handle<GameObject> shown) {
        line.parts.push_back({prefix, source, shown, true});
    }
    /// A prize view whose name and amount are parts shown while `area` is active.
    engine::Handle<ResourceContainer> Prize(GameObject& area, const std::string& prefix) {
        // The icon lives in the area and is hidden with it, but the title and amount lie under the
        // parts panel. They have to be tied to the area through While, or the line would go on
        // naming a prize whose area is hidden.
        GameObject& root = ui::AddPanel(area, "Prize");
        auto& view = root.AddComponent<ResourcePrizeContainer>();
        view.icon = ui::AddImage(root, "Icon", false).GetHandle<ui::Image>();
        view.title = ui::AddLabel(parts, "PrizeTitle").GetHandle<ui::Text>();
        view.amount = ui::AddLabel(parts, "PrizeAmount").GetHandle<ui::Text>();
        While(prefix, view.title, area.GetHandle());
        // No prefix here, so that a text such as "second:" stands once, before the name, and is
        // not repeated before the amount.
        While("", view.amount, area.GetHandle());
        return view.GetHandle<ResourceContainer>();
    }
};

// Both anchors sit on the left edge at half height, so the size comes from the offsets alone:
// `width` across and 200 high, from -100 to 100.
void StepRect(GameObject& root, float width) {
    auto& rect = root.AddComponent<ui::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0.5f};
    rect.offsetMin = {0, -100};
    rect.offsetMax = {width, 100};
}

GameObject& DialogRoot(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // Each dialog gets a view model of its own, so the two share no bound values.
    root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
    ui::AddBlocker(root);
    return root;
}

/// The scroll view of the steps and the cursor, which waits beside it until placed.
template <typename Dialog>
void Track(GameObject& root, Dialog& dialog, const std::string& itemTemplate) {
    ui::ScrollRect& scroll = ui::AddScrollView(root, "Steps");
    scroll.horizontal = true;
    scroll.vertical = false;
    GameObject* content = scroll.content.Get();
    // Falls back to the scroll object itself when there is no content object, so the dialog has a
    // parent for its steps in both cases.
    dialog.pathToGlory = content ? content->GetHandle() : scroll.gameObject().GetHandle();
    dialog.itemTemplate = itemTemplate;
    // Created under the root and not in the content: placing the cursor moves it into a step, and
    // steps are destroyed when the track is cleared.
    dialog.currentPointsGO = sb::LocalizedLabel(root, "Cursor", "path_to_glory_you").gameObject().GetHandle();
}

// Works for both dialog classes, which must therefore offer BuyPoints, OnHome and OnClickToClose
// as accessible methods without parameters.
template <typename Dialog>
void Buttons(GameObject& root, engine::Handle<Dialog> self) {
    GameObject& buttons = ui::AddPanel(root, "Buttons");
    Press(buttons, "BuyPoints", "path_to_glory_buy_points", self, &Dialog::BuyPoints);
    Press(buttons, "Home", "path_to_glory_home", self, &Dialog::OnHome);
    Press(buttons, "Close", "close", self, &Dialog::OnClickToClose);
}

// --- the league track -----------------------------------------------------------------------

void LeagueStep(GameObject& root) {
    StepRect(root, PathToGloryController::kItemWidth);
    auto& item = root.AddComponent<PathToGloryItem>();
    const auto self = item.GetHandle<PathToGloryItem>();
    Line line(root);
    item.points = line.Part("Points", "points");
    item.progress = ui::AddFilledImage(root, "Progress").GetHandle<ui::Image>();
    GameObject& main = ui::AddPanel(root, "MainPrize");
    item.prize = line.Prize(main, "");
    item.claimedGO = ui::AddPanel(main, "Claimed").GetHandle();
    // The panel holds nothing to draw. UpdateStatus switches it on once the prize is taken, and
    // that makes the fixed text "claimed" appear in the line; the empty handle means there is no
    // source label.
    line.While("claimed", {}, item.claimedGO);
    GameObject& claim = ui::AddPanel(root, "CanClaim");
    Press(claim, "Claim", "path_to_glory_claim", self, &PathToGloryItem::OnClaimClick);
    item.canClaimGO = claim.GetHandle();
    GameObject& second = ui::AddPanel(root, "SecondPrize");
    item.prize2WholeObject = second.GetHandle();
    item.prizeVip = line.Prize(second, "second:");
    GameObject& claimed2 = ui::AddPanel(second, "Claimed");
    item.claimed2GO = claimed2.GetHandle();
    line.While("claimed", {}, item.claimed2GO);
    // Lies inside the second prize's panel and so vanishes with it when a step has no second
    // prize, the case in which UpdateStatus leaves this object untouched.
    GameObject& claim2 = ui::AddPanel(second, "CanClaim");
    Press(claim2, "ClaimSecond", "path_to_glory_claim_second", self, &PathToGloryItem::OnClaimVipClick);
    item.canClaim2GO = claim2.GetHandle();
    // Nothing is offered or marked as claimed until Initialize has read the profile. The loop
    // dereferences the handles unchecked, so it must come after all four are assigned.
    for (auto* handle : {&item.canClaimGO, &item.claimedGO, &item.canClaim2GO, &item.claimed2GO}) handle->Get()->SetActive(false);
}

// Creates the frame only; the steps are added by the controller when it starts, from the template
// path and content handle that Track stores.
void LeagueDialog(GameObject& root) {
    DialogRoot(root);
    auto& dialog = root.AddComponent<PathToGloryController>();
    const auto self = dialog.GetHandle<PathToGloryController>();
    sb::LocalizedLabel(root, "Title", "path_to_glory_league_title");
    GameObject& head = ui::AddPanel(root, "Head");
    Line line(head);
    dialog.leagueName = line.Part("League");
    dialog.currentPoints = line.Part("Points", "points");
    Track(root, dialog, PathToGloryItem::kTemplatePath);
    Buttons(root, self);
}

// --- the level track ------------------------------------------------------------------------

void LevelStep(GameObject& root) {
    StepRect(root, LevelPathToGloryController::kItemWidth);
    auto& item = root.AddComponent<LevelPathToGloryItem>();
    const auto self = item.GetHandle<LevelPathToGloryItem>();
    Line line(root);
    item.number = line.Part("Number", "level");
    item.points = line.Part("Points", "xp");
    item.progress = ui::AddFilledImage(root, "Progress").GetHandle<ui::Image>();
    GameObject& main = ui::AddPanel(root, "MainPrize");
    // Unlike in the league step, the first prize has a handle to its whole panel, and its claim
    // button and claimed mark are children of it, so hiding that one object hides them all.
    item.prize1WholeObject = main.GetHandle();
    item.prize = line.Prize(main, "");
    GameObject& claim = ui::AddPanel(main, "CanClaim");
    Press(claim, "Claim", "path_to_glory_claim", self, &LevelPathToGloryItem::OnClaimClick);
    item.canClaimGO = claim.GetHandle();
    item.claimedGO = ui::AddPanel(main, "Claimed").GetHandle();
    GameObject& second = ui::AddPanel(root, "SecondPrize");
    item.prize2WholeObject = second.GetHandle();
    item.prizeVip = line.Prize(second, "second:");
    item.prizeVipBg = ui::AddPanel(second, "Highlight").GetHandle();
    // The highlight panel is empty; while it is active, the line shows "(!)" for the second prize.
    line.While("(!)", {}, item.prizeVipBg);
    GameObject& claim2 = ui::AddPanel(second, "CanClaim");
    Press(claim2, "ClaimSecond", "path_to_glory_claim_second", self, &LevelPathToGloryItem::OnClaimVipClick);
    item.canClaim2GO = claim2.GetHandle();
    item.claimed2GO = ui::AddPanel(second, "Claimed").GetHandle();
    // The highlight is switched off together with the claim objects, so a new step starts without
    // the "(!)" mark.
    for (auto* handle : {&item.canClaimGO, &item.claimedGO, &item.canClaim2GO, &item.claimed2GO, &item.prizeVipBg})
        handle->Get()->SetActive(false);
}

void LevelDialog(GameObject& root) {
    DialogRoot(root);
    auto& dialog = root.AddComponent<LevelPathToGloryController>();
    const auto self = dialog.GetHandle<LevelPathToGloryController>();
    sb::LocalizedLabel(root, "Title", "path_to_glory_level_title");
    GameObject& head = ui::AddPanel(root, "Head");
    Line line(head);
    // The head has a single part, the experience; there is no league name as in the other dialog.
    dialog.currentPoints = line.Part("Points", "xp");
    Track(root, dialog, LevelPathToGloryItem::kTemplatePath);
    Buttons(root, self);
}

// --- the hub widget -------------------------------------------------------------------------

void HubWidget(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& widget = root.AddComponent<MapArenaPathToGlory>();
    const auto self = widget.GetHandle<MapArenaPathToGlory>();
    // The lambda keeps a handle and tests it, so a click after the widget is destroyed does
    // nothing.
    sb::Button(root, "Level", "path_to_glory_level_button", [self] {
        if (self) self->OnClick();
    });
    // The same arrangement as in Line: labels under an inactive panel, joined into one drawn
    // label, here named "Info".
    GameObject& parts = ui::AddPanel(root, "LineParts");
    parts.SetActive(false);
    auto& line = root.AddComponent<CarTileLine>();
    line.target = ui::AddLabel(root, "Info").GetHandle<ui::Text>();
    // Captures `parts` and `line` by reference, so it may only be called while this builder runs
    // and must not be stored.
    auto part = [&](const std::string& name, const std::string& prefix) {
        auto handle = ui::AddLabel(parts, name).GetHandle<ui::Text>();
        line.parts.push_back({prefix, handle, {}, false});
        return handle;
    };
    widget.currentPointsNum = part("Experience", "xp");
    widget.pointsNum = part("Points", "");
    widget.progressBar = ui::AddFilledImage(root, "Progress").GetHandle<ui::Image>();
    widget.prizeImage = ui::AddImage(root, "Prize", false).GetHandle<ui::Image>();
    widget.prizeText = part("Prize", "next:");
    // Empty panels that show nothing themselves: the line tells which one is shown.
    widget.active = ui::AddPanel(root, "Waiting").GetHandle();
    widget.markerCounter = ui::AddLabel(parts, "Count").GetHandle<ui::Text>();
    // The count takes part in the line only while the "Waiting" panel is active; with a count of 3
    // the part reads "prizes waiting:" and 3.
    line.parts.push_back({"prizes waiting:", widget.markerCounter, widget.active, true});
    widget.unactive = ui::AddPanel(root, "NoneWaiting").GetHandle();
    widget.expSplashAnimator = ui::AddPanel(root, "ExpSplash").GetHandle();
    widget.expSplashAnimator.Get()->SetActive(false);
}

// Dialogs are registered under a common folder plus their name constant, so the name alone
// determines the path.
std::string DialogPath(const char* name) { return std::string("Ui/Dialogs/") + name; }

}  // namespace

// Has to run before any of these paths is instantiated. The step paths are the same constants the
// dialog builders pass to Track, which keeps a dialog and its steps matched.
void Register() {
    ui::RegisterTemplate(PathToGloryItem::kTemplatePath, LeagueStep);
    ui::RegisterTemplate(DialogPath(DialogNameConstants::SERIES_PATH_TO_GLORY), LeagueDialog);
    ui::RegisterTemplate(LevelPathToGloryItem::kTemplatePath, LevelStep);
    ui::RegisterTemplate(DialogPath(DialogNameConstants::LEVEL_PATH_TO_GLORY), LevelDialog);
    ui::RegisterTemplate(MapArenaPathToGlory::kTemplatePath, HubWidget);
}

}  // namespace PathToGloryTemplates
