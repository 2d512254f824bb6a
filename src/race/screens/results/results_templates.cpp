/** @file results_templates.cpp The result dialogs' trees: goal line, rows, prizes and buttons. */
#include "race/screens/results/results_templates.h"

#include <memory>
#include <string>

#include "economy/ads_alert_controller.h"
#include "economy/resource_prize_container.h"
#include "engine/game_object.h"
#include "engine/shader.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "race/screens/results/race_league_cups_info_panel.h"
#include "race/screens/results/race_loose_controller.h"
#include "race/screens/results/race_rewards_league_controller.h"
#include "race/screens/results/race_rewards_tournament_controller.h"
#include "race/screens/results/race_win_controller.h"
#include "race/screens/results/retry_alert_controller.h"
#include "race/screens/results/wins_succession_alert_controller.h"
#include "ui/dialog_close_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/plain_alert.h"
#include "ui/shell_builder.h"

namespace ResultsTemplates {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the object trees of the result dialogs and prize views in code and registers each builder
// under the path it is looked up by. Most dialog builders start with Dialog, which lays down the
// context and the controller, then add labels bound to the context and buttons that call the
// controller through a handle. The won and the lost race share Standings for their rows. Prize
// views are templates of their own, which the reward controllers copy by the path left in
// itemPref.
std::string Path(const std::string& name) {
    return "Ui/Dialogs/" + name;
}

// The DataContext goes on before the controller, so a controller that looks for its context in
// Awake finds it. Without it RaceRewardsTournamentController would make a context of its own and
// the bound labels would stay unfilled.
template <typename Controller, typename Context>
Controller& Dialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<Context>());
    Controller& controller = root.AddComponent<Controller>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    return controller;
}

/// The rows appear as lines under "Rows" as the reveal adds them.
void Standings(GameObject& root, RaceResultDialog& dialog) {
    sb::BoundLabel(root, "Details", "Details");
    GameObject& rows = ui::AddPanel(root, "Rows");
    dialog.itemsRegularParent = rows.GetHandle();
    // Only the ids are stored here; the dialog hands them on when it starts the blur.
    dialog.vignetteShader = engine::Shader::PropertyToID("Hidden/Vignetting");
    dialog.separableBlurShader = engine::Shader::PropertyToID("Hidden/SeparableBlur");
    dialog.chromAberrationShader = engine::Shader::PropertyToID("Hidden/ChromaticAberration");
    // Relies on Dialog having put a RaceResultContext on this root first.
    auto context = root.GetComponent<ui::DataContext>()->GetViewModelAs<RaceResultContext>();
    // The listener is stored inside the context's own event, so a shared pointer in the capture
    // would keep the context alive through itself.
    std::weak_ptr<RaceResultContext> weak = context;
    const auto parent = rows.GetHandle();
    context->ItemAdded.AddListener([weak, parent] {
        auto ctx = weak.lock();
        // The event can outlast the panel, so both ends are checked before a label is added.
        if (!ctx || !parent || ctx->Items().empty()) return;
        // Takes the last item as the new one, so ItemAdded has to fire once after each append. The
        // count names the label: the first row is "Row1", the second "Row2".
        const std::size_t n = ctx->Items().size();
        ui::AddLabel(*parent.Get(), "Row" + std::to_string(n), ctx->Items().back()->Line());
    });
}

void RaceWin(GameObject& root) {
    auto& dialog = Dialog<RaceWinController, RaceResultContext>(root);
    sb::LocalizedLabel(root, "Title", "race_result_win");
    Standings(root, dialog);
    const auto self = dialog.GetHandle<RaceWinController>();
    sb::Button(root, "Next", "race_result_next", sb::Call(self, &RaceWinController::OnNextBtnHandler));
    GameObject& debug = ui::AddPanel(root, "Debug");
    ui::AddButton(debug, "FpsGraph", "FPS graph").onClick.AddListener(sb::Call(self, &RaceWinController::OnShowFpsGraphBtnHandler));
    // The flag is found by its name in the context, so the string has to match the property's name
    // there.
    sb::ShowWhile(root, debug, "IsDebug");
}

void CupsPanel(GameObject& parent) {
    GameObject& panel = ui::AddPanel(parent, "LeagueCups");
    auto& cups = panel.AddComponent<RaceLeagueCupsInfoPanel>();
    // The counter and its timer are bare figures: the caption says what they count.
    sb::LocalizedLabel(panel, "Caption", "race_result_cups_pool");
    cups.counterLabel = ui::AddLabel(panel, "Counter").GetHandle<ui::Text>();
    GameObject& timer = ui::AddPanel(panel, "Timer");
    // The component gets the panel around the timer text as well as the text, and so can handle
    // the timer as one object, apart from the counter.
    cups.timerLayout = timer.GetHandle();
    cups.timerLabel = ui::AddLabel(timer, "TimerText").GetHandle<ui::Text>();
}

void RaceLoose(GameObject& root) {
    using C = RaceLooseController;
    auto& dialog = Dialog<C, RaceResultContext>(root);
    sb::LocalizedLabel(root, "Title", "race_result_lose");
    Standings(root, dialog);
    GameObject& upgrade = ui::AddPanel(root, "CanUpgrade");
    sb::LocalizedLabel(upgrade, "Caption", "race_result_can_upgrade");
    sb::ShowWhile(root, upgrade, "IsCanUpgradeCar");
    CupsPanel(root);
    const auto self = dialog.GetHandle<C>();
    // All five ways on are built whatever the race was; nothing here picks among them.
    sb::Button(root, "Retry", "race_result_retry", sb::Call(self, &C::OnRetryBtnClickHandler));
    sb::Button(root, "Garage", "race_result_garage", sb::Call(self, &C::OnToGarageBtnClickHandler));
    sb::Button(root, "NextRace", "race_result_next_race", sb::Call(self, &C::OnClickNextRaceHandler));
    sb::Button(root, "Return", "race_result_return", sb::Call(self, &C::OnClickReturnToSection));
    sb::Button(root, "Continue", "race_result_continue", sb::Call(self, &C::OnClickNext));
    GameObject& debug = ui::AddPanel(root, "Debug");
    ui::AddButton(debug, "FpsGraph", "FPS graph").onClick.AddListener(sb::Call(self, &C::ShowFpsGraphHandler));
    sb::ShowWhile(root, debug, "IsDebug");
}

// Nothing in this alert is bound, so a bare ViewModel serves as its context. The controller writes
// the price and the description through the two text handles instead, which therefore have to be
// set before it does so.
void RetryAlert(GameObject& root) {
    auto& alert = Dialog<RetryAlertController, ui::ViewModel>(root);
    sb::LocalizedLabel(root, "Title", "race_result_retry");
    alert.descriptionText = ui::AddLabel(root, "Description").GetHandle<ui::Text>();
    alert.priceGoldText = ui::AddLabel(root, "Price").GetHandle<ui::Text>();
    const auto self = alert.GetHandle<RetryAlertController>();
    sb::Button(root, "Gold", "gold", sb::Call(self, &RetryAlertController::OnClickGold));
    sb::Button(root, "Video", "ads_watch_video", sb::Call(self, &RetryAlertController::OnClickAds));
    // Terminate ends the alert without the true that stands for a paid retry, so the caller can
    // tell leaving from paying.
    sb::Button(root, "Close", "close", [self] {
        if (self) self->Terminate();
    });
}

// The alert RetryAlertController::AdsRoutine opens and waits for.
void AdsAlert(GameObject& root) {
    auto& alert = Dialog<AdsAlertController, AdsAlertAlertContext>(root);
    sb::LocalizedLabel(root, "Title", "ads_watch_video");
    sb::Button(root, "Ok", "close", sb::Call(alert.GetHandle<AdsAlertController>(), &AdsAlertController::OnOkBtnHandler));
}

// A view inside a dialog and not a dialog itself, so it goes without the context, the closer and
// the blocker that Dialog adds. One copy is made for each prize listed.
void PrizeItem(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& view = root.AddComponent<ResourcePrizeContainer>();
    view.animator = root.AddComponent<engine::Animator>().GetHandle<engine::Animator>();
    view.icon = ui::AddImage(root, "Icon", false).GetHandle<ui::Image>();
    view.title = ui::AddLabel(root, "Title").GetHandle<ui::Text>();
    view.amount = ui::AddLabel(root, "Amount").GetHandle<ui::Text>();
    GameObject& ads = ui::AddPanel(root, "AdsLayout");
    // Starts hidden, so a prize shows no video button until the panel is switched on through
    // adsLayout.
    ads.SetActive(false);
    view.adsLayout = ads.GetHandle();
    sb::Button(ads, "Video", "ads_watch_video", sb::Call(view.GetHandle<ResourcePrizeContainer>(), &ResourcePrizeContainer::OnAdsButtonClick));
}

// The league's prize view without an animator and a video panel; those two handles stay unset.
// ShowPrizes asks the copy for a ResourceContainer, so the component added here has to count as
// one.
void TournamentPrizeItem(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& view = root.AddComponent<ResourcePrizeContainer>();
    view.icon = ui::AddImage(root, "Icon", false).GetHandle<ui::Image>();
    view.title = ui::AddLabel(root, "Title").GetHandle<ui::Text>();
    view.amount = ui::AddLabel(root, "Amount").GetHandle<ui::Text>();
}

void RewardsLeague(GameObject& root) {
    using C = RaceRewardsLeagueController;
    auto& dialog = Dialog<C, RaceRewardsLeagueContext>(root);
    sb::BoundLabel(root, "Title", "Title");
    GameObject& prizes = ui::AddPanel(root, "Prizes");
    dialog.scrollerContent = prizes.GetHandle();
    // A template path, not an object: the copies can be made only once Register has entered the
    // same constant.
    dialog.itemPref = kPrizeItem;
    GameObject& crate = ui::AddPanel(root, "Crate");
    sb::ShowWhile(root, crate, "IsLeagueCrate");
    sb::BoundLabel(crate, "CrateTitle", "LeagueCrateTitle");
    sb::BoundLabel(crate, "League", "LeagueTitle");
    // A child of the crate panel, so it is out of sight whenever the crate is, whatever its own
    // flag says.
    GameObject& full = ui::AddPanel(crate, "SlotsFull");
    sb::LocalizedLabel(full, "Caption", "race_rewards_slots_full");
    sb::ShowWhile(crate, full, "CanTakeLeagueCrate", true);
    const auto self = dialog.GetHandle<C>();
    sb::Button(root, "Next", "race_result_next", sb::Call(self, &C::OnClickToNext));
    sb::Button(root, "Retry", "race_result_retry", sb::Call(self, &C::OnClickRetry));
    sb::Button(root, "Garage", "race_result_garage", sb::Call(self, &C::OnClickToGarage));
}

void RewardsTournament(GameObject& root) {
    using C = RaceRewardsTournamentController;
    auto& dialog = Dialog<C, RaceRewardsTournamentContext>(root);
    sb::LocalizedLabel(root, "Title", "race_result_win");
    GameObject& prizes = ui::AddPanel(root, "Prizes");
    dialog.scrollerContent = prizes.GetHandle();
    dialog.itemPref = kTournamentPrizeItem;
    // The second name is the property's name in RaceRewardsTournamentContext; renaming one without
    // the other leaves the label without its text.
    sb::BoundLabel(root, "NextSilver", "NextSilver");
    sb::BoundLabel(root, "NextCards", "NextCards");
    sb::Button(root, "Next", "race_result_next", sb::Call(dialog.GetHandle<C>(), &C::OnClickToNext));
}

}  // namespace

// Has to run before the first of these dialogs is shown. Dialog names get their folder from Path,
// so "RaceWin" is entered as "Ui/Dialogs/RaceWin". The two prize constants already hold a full
// path and go in as they are.
void Register() {
    ui::RegisterTemplate(Path(DialogNameConstants::RACE_WIN), RaceWin);
    ui::RegisterTemplate(Path(DialogNameConstants::RACE_LOOSE), RaceLoose);
    ui::RegisterTemplate(Path(DialogNameConstants::ALERT_RETRY_RACE), RetryAlert);
    ui::RegisterTemplate(Path(DialogNameConstants::ALERT_ADS), AdsAlert);
    ui::RegisterTemplate(Path(DialogNameConstants::ALERT_WINS_SUCCESSION), [](GameObject& root) {
        PlainAlert::Build<WinsSuccessionAlertController>(root, "Wins in a row", "You won several races one after another.");
    });
    ui::RegisterTemplate(Path(DialogNameConstants::RACE_REWARDS_LEAGUE), RewardsLeague);
    ui::RegisterTemplate(Path(DialogNameConstants::RACE_REWARDS_TOURNAMENT), RewardsTournament);
    ui::RegisterTemplate(kPrizeItem, PrizeItem);
    ui::RegisterTemplate(kTournamentPrizeItem, TournamentPrizeItem);
}

}  // namespace ResultsTemplates
