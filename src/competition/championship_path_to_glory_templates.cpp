/** @file championship_path_to_glory_templates.cpp The points track's dialog, items and alert as the terminal shows them. */
#include "competition/championship_path_to_glory_templates.h"

#include <memory>
#include <string>

#include "competition/championship_path_to_glory_controller.h"
#include "competition/championship_path_to_glory_item.h"
#include "competition/championship_points_alert_controller.h"
#include "economy/resource_prize_container.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"

namespace ChampionshipPathToGloryTemplates {

namespace {

using engine::GameObject;
namespace ui = engine::ui;

// Builds the object trees of the points track dialog, its step item and the points alert in code,
// and wires their views and buttons to the controllers. Register ties each builder to the template
// path its controller declares, so it has to run before those paths are instantiated. Each builder
// adds the controller first, then creates the views and stores handles to them in its fields.
// Button listeners capture a handle rather than a reference, so a click after the component is
// gone does nothing.
template <typename T, typename Method>
void Button(GameObject& parent, const std::string& label, engine::Handle<T> self, Method method) {
    ui::AddButton(parent, label, label).onClick.AddListener([self, method] {
        if (self) (self.Get()->*method)();
    });
}

void Dialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
    auto& dialog = root.AddComponent<ChampionshipPathToGloryController>();
    const auto self = dialog.GetHandle<ChampionshipPathToGloryController>();
    ui::AddBlocker(root);
    ui::AddLabel(root, "Title", "Championship points track");
    GameObject& current = ui::AddPanel(root, "Points");
    ui::AddLabel(current, "Caption", "Championship points:");
    dialog.currentPoints = ui::AddLabel(current, "Amount").GetHandle<ui::Text>();
    Button(root, "Close", self, &ChampionshipPathToGloryController::OnClickToClose);
    Button(root, "Home", self, &ChampionshipPathToGloryController::OnHome);
    Button(root, "Buy points", self, &ChampionshipPathToGloryController::BuyPoints);
    ui::ScrollRect& scroll = ui::AddScrollView(root, "Steps");
    // The steps and the cursor go into the scrolled content so that they move together. If the
    // scroll view has no content object, both fall back to the scroll view's own object.
    GameObject* content = scroll.content.Get();
    dialog.pathToGlory = content ? content->GetHandle() : scroll.gameObject().GetHandle();
    // The same constant Register uses for Item, so the path the dialog asks for and the registered
    // one cannot drift apart.
    dialog.itemTemplate = ChampionshipPathToGloryItem::kTemplatePath;
    GameObject& cursor = ui::AddLabel(content ? *content : scroll.gameObject(), "Cursor", "Your points").gameObject();
    dialog.currentPointsGO = cursor.GetHandle();
}

// Builds one prize panel and writes its handle into the caller's field. The handle has the base
// type ResourceContainer, which is all the step item needs to call UpdateWith.
void PrizeView(GameObject& parent, const std::string& name, engine::Handle<ResourceContainer>& handle) {
    GameObject& root = ui::AddPanel(parent, name);
    auto& view = root.AddComponent<ResourcePrizeContainer>();
    view.icon = ui::AddImage(root, "Icon", false).GetHandle<ui::Image>();
    view.title = ui::AddLabel(root, "Title").GetHandle<ui::Text>();
    view.amount = ui::AddLabel(root, "Amount").GetHandle<ui::Text>();
    handle = view.GetHandle<ResourceContainer>();
}

void Item(GameObject& root) {
    auto& rect = root.AddComponent<ui::RectTransform>();
    // Both anchors sit on one point, the middle of the parent's left edge, so the offsets alone
    // give the size: kItemWidth wide and 100 - (-100) = 200 high. The width comes from the
    // dialog's controller, which keeps the two in step.
    rect.anchorMin = rect.anchorMax = {0, 0.5f};
    rect.offsetMin = {0, -100};
    rect.offsetMax = {ChampionshipPathToGloryController::kItemWidth, 100};
    auto& item = root.AddComponent<ChampionshipPathToGloryItem>();
    const auto self = item.GetHandle<ChampionshipPathToGloryItem>();
    item.points = ui::AddLabel(root, "Points").GetHandle<ui::Text>();
    item.progress = ui::AddFilledImage(root, "Progress").GetHandle<ui::Image>();
    PrizeView(root, "Prize", item.prize);
    GameObject& claim = ui::AddPanel(root, "CanClaim");
    Button(claim, "Claim", self, &ChampionshipPathToGloryItem::OnClaimClick);
    item.canClaimGO = claim.GetHandle();
    item.claimedGO = ui::AddLabel(root, "Claimed", "Claimed").gameObject().GetHandle();
    // The second prize, its claim button and its claimed mark are all children of this panel, so
    // UpdateStatus hides them together through prize2WholeObject when a step has no second prize.
    GameObject& second = ui::AddPanel(root, "SecondPrize");
    PrizeView(second, "Prize", item.prizeVip);
    GameObject& claim2 = ui::AddPanel(second, "CanClaim");
    Button(claim2, "Claim second prize", self, &ChampionshipPathToGloryItem::OnClaimVipClick);
    item.canClaim2GO = claim2.GetHandle();
    item.claimed2GO = ui::AddLabel(second, "Claimed", "Claimed").gameObject().GetHandle();
    item.prize2WholeObject = second.GetHandle();
    // UpdateStatus returns early without profile data, so the claim buttons and marks start hidden
    // and appear only once a status has been worked out. The handles were filled just above, hence
    // no null check.
    for (auto* handle : {&item.canClaimGO, &item.claimedGO, &item.canClaim2GO, &item.claimed2GO})
        handle->Get()->SetActive(false);
}

void Alert(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
    auto& alert = root.AddComponent<ChampionshipPointsAlertController>();
    const auto self = alert.GetHandle<ChampionshipPointsAlertController>();
    ui::AddBlocker(root);
    ui::AddLabel(root, "Title", "Buy championship points");
    GameObject& points = ui::AddPanel(root, "Points");
    ui::AddLabel(points, "Caption", "Points:");
    // The two texts stay without a value here; SetAmount of the alert's controller writes them.
    alert.AmountText = ui::AddLabel(points, "Amount").GetHandle<ui::Text>();
    GameObject& price = ui::AddPanel(root, "Gold");
    ui::AddLabel(price, "Caption", "Gold:");
    alert.GoldText = ui::AddLabel(price, "Price").GetHandle<ui::Text>();
    Button(root, "Exchange", self, &ChampionshipPointsAlertController::OnNextBtnHandler);
    // Close takes an argument, and the Button helper can only call methods without one, so this
    // listener is written out.
    ui::AddButton(root, "Close", "Close").onClick.AddListener([self] {
        if (self) self->Close(false);
    });
}

}  // namespace

void Register() {
    ui::RegisterTemplate(ChampionshipPathToGloryController::kTemplatePath, Dialog);
    ui::RegisterTemplate(ChampionshipPathToGloryItem::kTemplatePath, Item);
    ui::RegisterTemplate(ChampionshipPointsAlertController::kTemplatePath, Alert);
}

}  // namespace ChampionshipPathToGloryTemplates
