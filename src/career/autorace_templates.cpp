/** @file autorace_templates.cpp The trees of the autorace, the ticket alert, the prize ladder and the racing tour. */
#include "career/autorace_templates.h"

#include <memory>
#include <string>

#include "career/autopilot_ticket_alert_controller.h"
#include "career/autorace_cutscene_controller.h"
#include "career/races_prize_card.h"
#include "career/series_autorace_controller.h"
#include "career/series_prizes_panel_controller.h"
#include "career/tour_info_panel_controller.h"
#include "career/tour_panel_controller.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "engine/world_pose.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_close_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"
#include "ui/ui_controller.h"
#include "ui/widgets/canvas_group_alpha_setter.h"
#include "ui/widgets/progress_bar.h"

namespace AutoraceTemplates {

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

/// The racing tour's dialog: the tier list, closed by its Close button or with the other dialogs.
class RacingTourDialogController : public DialogController {
protected:
    // Builds the object trees of the autorace screen, the ticket alert, the prize ladder and the
    // racing tour. Register ties each builder to a template path; a builder then receives a root
    // object and fills it with components and children. Where a tree has a data context, it is
    // added before the labels and bars bound to it, and bindings refer to its properties by name.
    // Controllers and click handlers keep handles instead of references, since they act after the
    // builder has returned. AddCutscenes stands apart: it places a cutscene object beside an
    // existing camera.
    void OnEnable() override {
        EventManager::AddEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &RacingTourDialogController::OnCloseAll));
    }
    void OnDisable() override {
        // The handler is built afresh from the same object and method as in OnEnable; the two must
        // stay the same pair for the removal to find the listener.
        EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &RacingTourDialogController::OnCloseAll));
    }

private:
    void OnCloseAll(Events::Event&) { Close(false); }
};

/// A bar bound to a 0..1 property.
ProgressBarSimple& Bar(GameObject& parent, const std::string& name, const std::string& path) {
    GameObject& bar = ui::AddPanel(parent, name);
    GameObject& fill = ui::AddFilledImage(bar, "Fill").gameObject();
    auto& simple = bar.AddComponent<ProgressBarSimple>();
    simple.Filler = fill.GetHandle();
    // An empty path leaves the bar without a setter, so its value has to come from code.
    // PrizesPanel does this and passes both bars to its controller.
    if (!path.empty()) {
        auto& setter = bar.AddComponent<ProgressBarPercentageSetter>();
        setter.path = path;
        // The handle is taken as the base type ProgressBar, so the setter does not depend on the
        // kind of bar it drives.
        setter.target = simple.GetHandle<ProgressBar>();
    }
    return simple;
}

// --- the autorace ----------------------------------------------------------------------------

void AutoraceScreen(GameObject& root) {
    using C = SeriesAutoraceController;
    sb::Root(root);
    auto& screen = root.AddComponent<C>();
    sb::LocalizedLabel(root, "Title", "autorace");
    // The series and ticket labels and the Prizes panel start without content; the controller gets
    // their handles to fill them in.
    screen.seriesLabel = ui::AddLabel(root, "Series").GetHandle<ui::Text>();
    screen.ticketsLabel = ui::AddLabel(root, "Tickets").GetHandle<ui::Text>();
    screen.prizesParent = ui::AddPanel(root, "Prizes").GetHandle();
    sb::Button(root, "SelectCar", "autorace_select_car", sb::Call(screen.GetHandle<C>(), &C::SelectCarHandler));
}

void TicketAlert(GameObject& root) {
    using C = AutopilotTicketAlertController;
    sb::Root(root);
    // The strings in the bindings below must match the names given to the properties of
    // AutopilotTicketAlertContext. The compiler does not check them, so renaming a property means
    // changing the string here too.
    root.AddComponent<ui::DataContext>(std::make_shared<AutopilotTicketAlertContext>());
    auto& alert = root.AddComponent<C>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    const auto self = alert.GetHandle<C>();
    sb::LocalizedLabel(root, "Title", "autorace_no_tickets");
    GameObject& one = ui::AddPanel(root, "One");
    // The bound value takes the place of {0}: an AmountOne of 1 reads as x1.
    sb::BoundLabel(one, "Amount", "AmountOne", "x{0}");
    sb::BoundLabel(one, "Price", "PriceOne", "{0} gold");
    GameObject& oneAffordable = ui::AddLabel(one, "Affordable", "(affordable)").gameObject();
    // Just the label hangs on the flag. The buy button has no such binding, which keeps it
    // pressable when the price is out of reach.
    sb::ShowWhile(one, oneAffordable, "IsActiveBuyOne");
    sb::Button(one, "BuyOne", "autorace_buy_one", sb::Call(self, &C::OnClickToBuyX1));
    GameObject& pack = ui::AddPanel(root, "Pack");
    sb::BoundLabel(pack, "Amount", "AmountPack", "x{0}");
    sb::BoundLabel(pack, "Price", "PricePack", "{0} gold");
    GameObject& packAffordable = ui::AddLabel(pack, "Affordable", "(affordable)").gameObject();
    sb::ShowWhile(pack, packAffordable, "IsActiveBuyPack");
    sb::Button(pack, "BuyPack", "autorace_buy_pack", sb::Call(self, &C::OnClickToBuyXPack));
    GameObject& ads = ui::AddPanel(root, "Video");
    sb::BoundLabel(ads, "Amount", "AmountAds", "x{0}");
    sb::Button(ads, "WatchVideo", "ads_watch_video", sb::Call(self, &C::OnClickToShowAdvt));
    // The lambda copies this handle and tests it on each click, so a press after the component is
    // gone does nothing.
    auto closer = root.GetComponent<DialogCloseController>()->GetHandle<DialogCloseController>();
    sb::Button(root, "Close", "close", [closer] {
        if (closer) closer->Close(false);
    });
}

// --- the prize ladder ------------------------------------------------------------------------

void PrizeCard(GameObject& root) {
    sb::Root(root);
    auto& card = root.AddComponent<RacesPrizeCard>();
    // The card keeps lists of texts and images, and this tree gives each list one entry. The done,
    // current and next markers are whole objects instead, so each can be shown or hidden by
    // itself.
    card.number.push_back(ui::AddLabel(root, "Number").GetHandle<ui::Text>());
    card.text.push_back(ui::AddLabel(root, "Caption").GetHandle<ui::Text>());
    card.complete = ui::AddLabel(root, "Done", "done").gameObject().GetHandle();
    card.current = ui::AddLabel(root, "Current", "current").gameObject().GetHandle();
    card.next = ui::AddLabel(root, "Next", "next").gameObject().GetHandle();
    card.bg.push_back(ui::AddImage(root, "PrizeBackground", false).GetHandle<ui::Image>());
    card.prize.push_back(ui::AddImage(root, "Prize", false).GetHandle<ui::Image>());
    card.prizeAmount.push_back(ui::AddLabel(root, "PrizeAmount").GetHandle<ui::Text>());
}

void PrizesPanel(GameObject& root) {
    sb::Root(root);
    root.AddComponent<ui::CanvasGroup>();
    GameObject& bars = ui::AddPanel(root, "Bars");
    ProgressBarSimple& current = Bar(bars, "Current", "");
    ProgressBarSimple& next = Bar(bars, "Next", "");
    GameObject& slots = ui::AddPanel(root, "Stages");
    // Makes Stage1 to Stage5. The controller receives their parent and no count, so the number of
    // slots is decided by this loop.
    for (int i = 1; i <= 5; ++i) ui::AddPanel(slots, "Stage" + std::to_string(i));
    // The slots exist before the panel wakes and fills them.
    auto& panel = root.AddComponent<SeriesPrizesPanelController>();
    panel.progressBarCurr = current.GetHandle<ProgressBarSimple>();
    panel.progressBarNext = next.GetHandle<ProgressBarSimple>();
    panel.bulletsParent = slots.GetHandle();
    // The cards come from a template of their own, so this path must be the one Register ties to
    // PrizeCard.
    panel.cardTemplate = RacesPrizeCard::kTemplatePath;
}

// --- the racing tour -------------------------------------------------------------------------

void TourPanel(GameObject& root) {
    sb::Root(root);
    auto context = std::make_shared<TourPanelContext>();
    // Set before the context is attached, so the PerWin panel bound to this flag finds it true
    // from the start.
    context->IsShowAdditionalRating = true;
    root.AddComponent<ui::DataContext>(context);
    GameObject& content = ui::AddPanel(root, "Content");
    sb::BoundLabel(content, "Rating", "Rating", "Tour {0}");
    sb::BoundLabel(content, "Tier", "TourCountProgress", "tier {0}");
    GameObject& marker = ui::AddLabel(content, "Marker", "(!)").gameObject();
    sb::ShowWhile(content, marker, "ShowMarker");
    Bar(content, "Progress", "CurrentProgress");
    GameObject& added = ui::AddPanel(content, "AddedRating");
    // The group sits on the panel around the added-rating bar, so the controller can fade the
    // panel and the bar together through one handle.
    auto& addedGroup = added.AddComponent<ui::CanvasGroup>();
    Bar(added, "Added", "AddedProgress");
    GameObject& perWin = ui::AddPanel(content, "PerWin");
    sb::BoundLabel(perWin, "AdditionalRating", "AdditionalRating", "{0} a win");
    sb::ShowWhile(content, perWin, "IsShowAdditionalRating");
    GameObject& prizes = ui::AddPanel(content, "NextPrizes");
    sb::BoundLabel(prizes, "Prize", "PrizeAmount", "next prize {0}");
    sb::BoundLabel(prizes, "PrizeVip", "PrizeAmountVip", "VIP {0}");
    sb::ShowWhile(content, prizes, "IsShowPrize");
    sb::BoundLabel(content, "NeedWins", "NeedWinsInfo");
    ui::Text& timer = sb::BoundLabel(content, "Timer", "TourTimer");
    sb::Button(content, "RacingTour", "racing_tour", [] {
        // The handler captures nothing and checks for the UI controller at click time, so it does
        // not depend on this panel or on the order of start-up.
        if (UiController::IsInstantiated()) UiController::Instance()->ShowDialog(kRacingTourDialog);
    });
    auto& panel = root.AddComponent<TourPanelController>();
    panel.content = content.GetHandle();
    panel.progressAddedRating = addedGroup.GetHandle<ui::CanvasGroup>();
    panel.timerText = timer.GetHandle<ui::Text>();
}

void TourItem(GameObject& root) {
    sb::Root(root);
    auto* rect = root.GetComponent<ui::RectTransform>();
    // Anchors from (0, 1) to (1, 1) stretch the item across its parent's width along the top edge.
    // The offsets of -120 and 0 then give it a height of 120.
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->offsetMin = {0, -120};
    rect->offsetMax = {0, 0};
    // Left without a view model here: the item is one template for many tiers, and its tier's
    // model has to be set on the instance.
    root.AddComponent<ui::DataContext>();
    auto& group = root.AddComponent<ui::CanvasGroup>();
    auto& alpha = root.AddComponent<CanvasGroupAlphaSetter>();
    // Binds the alpha of the whole item, labels and button included, to one number in the view
    // model.
    alpha.path = "IsClaimedAlpha";
    alpha.target = group.GetHandle<ui::CanvasGroup>();
    sb::BoundLabel(root, "Index", "Index", "tier {0}");
    sb::BoundLabel(root, "Rating", "Rating", "from {0}");
    GameObject& selected = ui::AddLabel(root, "Selected", "(next)").gameObject();
    sb::ShowWhile(root, selected, "IsSelected");
    Bar(root, "Progress", "CurrentProgress");
    sb::BoundLabel(root, "Prize", "PrizeAmount", "prize {0}");
    sb::BoundLabel(root, "PrizeVip", "PrizeAmountVip", "VIP {0}");
    const auto self = root.GetHandle();
    auto& claim = sb::Button(root, "Claim", "tour_claim", [self] {
        // The view model is looked up at the click, not at build time, when the context is still
        // empty. A destroyed item, a missing context or a model of another type makes the click do
        // nothing.
        ui::DataContext* holder = self ? ui::FindDataContext(*self.Get()) : nullptr;
        if (auto item = holder ? holder->GetViewModelAs<SeriesLeagueItemContext>() : nullptr) item->OnClaimClick();
    });
    sb::ShowWhile(root, claim.gameObject(), "CanClaim");
}

void RacingTourDialog(GameObject& root) {
    sb::Root(root);
    // The data context and the TourInfo panel share this one object, so what the panel writes to
    // it reaches the title, timer and rating labels.
    auto context = std::make_shared<TourInfoPanelContext>();
    root.AddComponent<ui::DataContext>(context);
    root.AddComponent<RacingTourDialogController>();
    auto& closer = root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    sb::BoundLabel(root, "Title", "TourTitle");
    sb::BoundLabel(root, "Timer", "TourTimer");
    sb::BoundLabel(root, "Rating", "Rating", "rating {0}");
    ui::ScrollRect& tiers = ui::AddScrollView(root, "Tiers");
    const auto close = closer.GetHandle<DialogCloseController>();
    sb::Button(root, "Close", "close", [close] {
        if (close) close->Close(false);
    });
    // Built last, so its list goes into the scroll view made above when it wakes.
    GameObject& host = ui::AddPanel(root, "TourInfo");
    auto& panel = host.AddComponent<TourInfoPanelController>();
    panel.context = context;
    // The scroll view is made under the root, not under TourInfo, so the panel has to be given its
    // handle.
    panel.scrollrect = tiers.GetHandle<ui::ScrollRect>();
}

}  // namespace

void Register() {
    ui::RegisterTemplate(SeriesAutoraceController::kTemplatePath, AutoraceScreen);
    // The std::string is needed because two plain character pointers cannot be added. Dialogs are
    // registered under this prefix plus their short name, so "RacingTour" becomes
    // "Ui/Dialogs/RacingTour".
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::ALERT_AUTOPILOT_TICKETS, TicketAlert);
    ui::RegisterTemplate(RacesPrizeCard::kTemplatePath, PrizeCard);
    ui::RegisterTemplate(SeriesPrizesPanelController::kTemplatePath, PrizesPanel);
    ui::RegisterTemplate(kTourPanel, TourPanel);
    ui::RegisterTemplate(TourInfoPanelController::kItemTemplate, TourItem);
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + kRacingTourDialog, RacingTourDialog);
}

void AddCutscenes(GameObject& camera, const char* carPlace) {
    engine::Engine& e = engine::Engine::Current();
    GameObject* rig = camera.parent();
    // The cutscene is to be the camera's sibling, so a camera without a parent gets none.
    if (!rig) return;
    GameObject& cutscene = e.CreateObject("AutoraceCutscene", rig);
    if (GameObject* place = e.Find(carPlace)) {
        // The pose is copied once in world space, so the rig's own offset does not shift it. The
        // cutscene animation uses this pose as its anchor: the car starts there and drives along
        // its forward axis. If no object has the given name, the cutscene keeps the pose it was
        // created with.
        engine::WorldPose::SetPosition(cutscene, engine::WorldPose::Position(*place));
        engine::WorldPose::SetRotation(cutscene, engine::WorldPose::Rotation(*place));
    }
    cutscene.AddComponent<AutoraceCutsceneController>();
}

}  // namespace AutoraceTemplates
