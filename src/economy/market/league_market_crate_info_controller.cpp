/** @file league_market_crate_info_controller.cpp Filling the crate info and opening the crate. */
#include "economy/market/league_market_crate_info_controller.h"

#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "config/configurations_utils.h"
#include "config/rarity_utils.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/utils/time_utils.h"
#include "economy/boosters_utils.h"
#include "economy/crate_chance_info_dialog_controller.h"
#include "economy/crate_opening_dialog_controller.h"
#include "economy/dialog_back_key.h"
#include "economy/market/market_utils.h"
#include "economy/market/market_views.h"
#include "engine/engine.h"
#include "engine/ui/ui_builder.h"
#include "profile/game_date_time.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "ui/dialog_name_constants.h"
#include "ui/dialog_utils.h"
#include "ui/ui_controller.h"

// Shows what a league crate holds and opens it, free or for its price. Both Initialize overloads
// store the crate in config and then run UpdateContext, UpdatePrizes, UpdateTimer and Refresh in a
// chain, each ending in the next. The first three fill context, and Refresh copies it to the
// labels. The repeat started here enters the chain at UpdateTimer, so the countdown moves without
// recomputing prizes.
void LeagueMarketCrateInfoController::Awake() {
    Extensions::InvokeRepeating(*this, &LeagueMarketCrateInfoController::UpdateTimer, 0, 1);
}

// The repeat from Awake calls a method of this object, so it is cancelled before the base class
// tears down.
void LeagueMarketCrateInfoController::OnDestroy() {
    Extensions::CancelInvoke(*this, &LeagueMarketCrateInfoController::UpdateTimer);
    DialogController::OnDestroy();
}

void LeagueMarketCrateInfoController::Update() {
    if (IsOpened() && DialogBackKey::Pressed(*this)) OnClickToClose();
}

void LeagueMarketCrateInfoController::Initialize(const std::string& _type, const std::string& _marketType,
                                                 bool _showButtons) {
    // Cleared first, so that a failed lookup cannot leave the previous crate in place. With config
    // empty the click handlers return without doing anything.
    config.reset();
    const auto* league = LeagueUtils::GetCurrentLeague();
    if (const auto& all = GlobalData::Configurations; all && league)
        if (const auto* row = MarketUtils::FindCrate(*all, _type, league->index)) config = *row;
    if (!config) Console::Error("[LeagueMarketCrateInfoController] no crate of type " + _type + " in the current league");
    marketType = _marketType;
    context.ShowButtons = _showButtons;
    UpdateContext();
}

// Takes a crate the caller has already chosen, so the current league plays no part in the lookup.
void LeagueMarketCrateInfoController::Initialize(const LeagueCratesConfig& _config, bool _showButtons) {
    config = _config;
    context.ShowButtons = _showButtons;
    UpdateContext();
}

void LeagueMarketCrateInfoController::ShowNote(const std::string& text) {
    if (auto* label = noteLabel.Get()) label->text = text;
}

void LeagueMarketCrateInfoController::UpdateContext() {
    const auto& all = GlobalData::Configurations;
    // Without a crate or the tables nothing can be derived, so only the labels are written again
    // from context as it stands.
    if (!config || !all) {
        Refresh();
        return;
    }
    std::string leagueName;
    for (const auto& league : all->League)
        if (league.index == config->leagueIndex) {
            leagueName = league.name;
            break;
        }
    context.LeagueTitle = LocalizationManager::Get(leagueName);
    context.CrateTitle = LocalizationManager::Get(config->name);
    const auto crate = all->Resources_dic.find(config->resourceId);
    context.CrateImage = crate != all->Resources_dic.end() ? "Sprites/" + crate->second->image : std::string();
    // Only the "daily" type is free, and this flag also decides which of the two opening buttons
    // Refresh shows.
    context.IsFree = config->type == "daily";
    if (!context.IsFree) {
        const std::string price = crate != all->Resources_dic.end() ? crate->second->price : std::string();
        // A missing row or a blank price becomes 0 gold, so the parser is never given an empty
        // string.
        resPrice = price.empty() ? DataModel::Constants::ResourceItem("gold", 0) : ConfigurationsUtils::ParseResource(price);
        // This second lookup is for the currency, not the crate, and it takes the row's imageType
        // where the crate used image.
        const auto priceRow = all->Resources_dic.find(resPrice.Id);
        context.OpeningCostImage = priceRow != all->Resources_dic.end() ? "Sprites/" + priceRow->second->imageType : "";
        context.OpeningCost = resPrice.Amount;
    }
    // Has to come last, because it leads on to Refresh, which draws the titles and the cost set
    // above.
    UpdatePrizes();
}

void LeagueMarketCrateInfoController::UpdatePrizes() {
    // The multiplier stays 1 unless the card booster is active, in which case the value of its
    // configuration row replaces it.
    float m = 1;
    if (const auto& all = GlobalData::Configurations; all && BoostersUtils::CheckActiveBooster("booster_crate_cards"))
        for (const auto& b : all->Boosters)
            if (b.id == "booster_crate_cards") m = b.value;
    context.Silver = config ? config->money : 0;
    context.TotalPrizes = config ? MarketUtils::CrateCards(config->cardsTotalAmount, m) : 0;
    // Emptied before filling, since the method can run again for another crate and would otherwise
    // add to the old lines.
    context.Items.clear();
    if (config)
        for (const auto& g : MarketUtils::Guarantees(config->cardsGuaranty))
            context.Items.push_back(LocalizationManager::Get(g.rarity) + " x" + g.count);
    context.IsShowAnyInfo = !context.Items.empty();
    UpdateTimer();
}

// Works from the profile and the clock instead of the button's text, which is only as recent as
// the last tick.
bool LeagueMarketCrateInfoController::FreeNow() const {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return false;
    const DateTime next = MarketUtils::NextFreeDailyCrate(user->UserProfileData->LeagueCrateDailyLastTimeOpen,
                                                          ConfigurationsExtensions::GetConstantInt("free_daily_crate_time"));
    // The comparison is strict, as in UpdateTimer, so text and check agree: with next at 12:00:00
    // the crate is still locked at exactly 12:00:00 and free just after.
    return next < GameDateTime::UtcNow();
}

void LeagueMarketCrateInfoController::UpdateTimer() {
    const auto& user = GlobalData::UserProfile;
    // Without profile data the button text keeps its last value, but the labels are still drawn,
    // as UpdatePrizes relies on this call for that.
    if (user && user->UserProfileData) {
        const DateTime next = MarketUtils::NextFreeDailyCrate(
            user->UserProfileData->LeagueCrateDailyLastTimeOpen, ConfigurationsExtensions::GetConstantInt("free_daily_crate_time"));
        const DateTime now = GameDateTime::UtcNow();
        const Utils::TimeUtils::TimeUnitNames units{LocalizationManager::Get("day"), LocalizationManager::Get("hour"),
                                                    LocalizationManager::Get("minute"), LocalizationManager::Get("second")};
        // Once next has passed the text is the plain "free_open"; until then the time left, next
        // minus now, is put into "free_in".
        context.ButtonFreeText = next < now ? LocalizationManager::Get("free_open")
                                            : LocalizationManager::Get("free_in", {Utils::TimeUtils::ToLowString(next - now, units)});
    }
    Refresh();
}

void LeagueMarketCrateInfoController::Refresh() {
    using namespace MarketViews;
    SetText(leagueTitle, context.LeagueTitle);
    SetText(crateTitle, context.CrateTitle);
    SetText(silverLabel, std::to_string(context.Silver));
    SetText(cardsLabel, std::to_string(context.TotalPrizes));
    SetShown(buttons, context.ShowButtons);
    SetShown(freeButton, context.IsFree);
    SetShown(priceButton, !context.IsFree);
    if (auto* button = freeButton.Get())
        if (auto* label = engine::ui::LabelOf(*button)) label->text = context.ButtonFreeText;
    if (auto* button = priceButton.Get())
        if (auto* label = engine::ui::LabelOf(*button))
            label->text = std::to_string(context.OpeningCost) + " " + PriceName(resPrice.Id);
    if (auto* parent = guaranteeParent.Get()) {
        const auto rows = parent->children();
        // Refresh runs on every tick, so the guarantee rows are rebuilt only when their number or
        // a text differs from context. Two rows that already read the same two lines are left
        // alone.
        bool same = rows.size() == context.Items.size();
        for (std::size_t i = 0; same && i < rows.size(); ++i) {
            const auto* label = engine::ui::LabelOf(*rows[i]);
            // A row without a label counts as different and forces the rebuild.
            same = label && label->text == context.Items[i];
        }
        if (!same) {
            // The old rows go at once, so the parent never holds old and new lines together.
            for (engine::GameObject* row : rows) engine::Engine::Current().DestroyImmediate(*row);
            for (const auto& item : context.Items) engine::ui::AddLabel(*parent, "Guarantee", item);
        }
    }
    SetShown(guaranteeNote, context.IsShowAnyInfo);
}

namespace {

// The second argument is "free" or the id of the currency paid, and it is passed on to the opening
// dialog. If that dialog does not open, the crate's id is logged.
void OpenCrate(const LeagueCratesConfig& crate, const std::string& eventPrice) {
    UiController* ui = UiController::InstanceIfAny();
    if (auto* dialog = ui ? ui->ShowDialog<CrateOpeningDialogController>(DialogNameConstants::LEAGUE_CRATE_OPENING_DIALOG) : nullptr)
        dialog->Initialize(crate, "market", eventPrice);
    else
        Console::Error("[LeagueMarketCrateInfoController] crate " + crate.id + ": \"LeagueCrateOpeningDialog\" did not open");
}

}  // namespace

void LeagueMarketCrateInfoController::OnClickOpenFree() {
    const auto& user = GlobalData::UserProfile;
    // The time is checked again at the click, so a visible button alone does not open the crate.
    if (!config || !user || !user->UserProfileData || !FreeNow()) return;
    Console::Log("[LeagueMarketCrateInfoController] free crate " + config->id + " opened from the market");
    OpenCrate(*config, "free");
    // The new opening time is stored before the save is asked for, so the save can include it.
    user->UserProfileData->LeagueCrateDailyLastTimeOpen = GameDateTime::UtcNow();
    EventManager::DispatchEvent("SAVE_GAME");
    // Redraws now, so the button changes to the countdown without waiting for the next tick.
    // Unlike the paid opening, this one leaves the dialog open.
    UpdateTimer();
}

void LeagueMarketCrateInfoController::OnClickOpenForGold() {
    const auto& user = GlobalData::UserProfile;
    if (!config || !user) return;
    if (UserProfileExtensions::GetResource(*user, resPrice.Id) < context.OpeningCost) {
        // The alert gets the full price, not the shortfall: holding 50 against a cost of 80 passes
        // 80.
        DialogUtils::ShowAlertDialogByCurrency(resPrice.Id, resPrice.Amount);
    } else {
        // Spending is an addition of a negative amount, recorded under "market" with the crate's
        // resource id. It comes before the opening, and the save is requested after both.
        UserProfileExtensions::AddResource(*user, resPrice.Id, -context.OpeningCost, "market", config->resourceId);
        Console::Log("[LeagueMarketCrateInfoController] crate " + config->id + " paid with " + resPrice.Id);
        OpenCrate(*config, resPrice.Id);
        EventManager::DispatchEvent("SAVE_GAME");
    }
    // Reached on both branches, so the dialog also closes when the player could not pay.
    Close(true);
}

void LeagueMarketCrateInfoController::OnClickChanceInfo() {
    UiController* ui = UiController::InstanceIfAny();
    if (!ui || !config) return;
    if (auto* chances = ui->ShowDialog<CrateChanceInfoDialogController>(DialogNameConstants::CRATE_CHANCE_INFO_DIALOG))
        chances->Initialize(*config);
}

// The Back key in Update takes this path too, so key and button close the dialog in the same way.
void LeagueMarketCrateInfoController::OnClickToClose() { OnClose(); }
