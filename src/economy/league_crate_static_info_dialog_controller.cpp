/** @file league_crate_static_info_dialog_controller.cpp The static cup crate's info dialog: cups, prices, discount and the gold opening. */
#include "economy/league_crate_static_info_dialog_controller.h"

#include <algorithm>
#include <memory>
#include <cmath>

#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "config/league_records.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/utils/string_utils.h"
#include "core/utils/time_utils.h"
#include "economy/crate_opening_dialog_opener.h"
#include "economy/gold_alert_controller.h"
#include "engine/game_object.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/game_date_time.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/dialog_root.h"
#include "ui/shell_builder.h"
#include "ui/ui_controller.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// The fallback serves only a missing key; a constant that is present is returned as it is, even
// when it is 0.
int Constant(const char* key, int fallback) {
    return ConfigurationsExtensions::HasConstant(key) ? ConfigurationsExtensions::GetConstantInt(key) : fallback;
}

// Decides the first page, the lowest page and which crate row is sold. A player without a league
// counts as being in league 1.
int CurrentLeagueIndex() {
    const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
    return league ? league->index : 1;
}

}  // namespace

// Builds two price panels, of which UpdateDiscountTimer shows at most one. Both buttons call the
// same handler, which picks the price from the record's discount flag.
void LeagueCrateStaticInfoDialogController::RegisterTemplate() {
    ui::RegisterTemplate(kTemplatePath, [](GameObject& root) {
        auto& dialog = AddDialogRoot<LeagueCrateStaticInfoDialogController>(root, std::make_shared<ui::ViewModel>());
        const auto self = dialog.GetHandle<LeagueCrateStaticInfoDialogController>();
        GameObject& body = dialog.AddContents(root, [&dialog](GameObject& panel) {
            dialog.progressBar = ui::AddFilledImage(panel, "Progress", 0).GetHandle<ui::Image>();
            dialog.progressTitle = ui::AddLabel(panel, "Cups").GetHandle<ui::Text>();
        });
        GameObject& full = ui::AddPanel(body, "FullPrice");
        dialog.btnCommonPrice = full.GetHandle();
        AddButton(full, "OpenNow", "open_now", self, &LeagueCrateStaticInfoDialogController::OnClickOpenNow);
        dialog.fullPricesText.push_back(ui::AddLabel(full, "Price").GetHandle<ui::Text>());
        GameObject& discount = ui::AddPanel(body, "DiscountPrice");
        dialog.btnDiscountPrice = discount.GetHandle();
        AddButton(discount, "OpenNow", "open_now", self, &LeagueCrateStaticInfoDialogController::OnClickOpenNow);
        // The undiscounted price appears in both panels, so its label list has two entries.
        dialog.fullPricesText.push_back(ui::AddLabel(discount, "FullPrice").GetHandle<ui::Text>());
        dialog.discountPricesText.push_back(ui::AddLabel(discount, "Price").GetHandle<ui::Text>());
        dialog.discountCount = ui::AddLabel(discount, "Discount").GetHandle<ui::Text>();
        dialog.timer = ui::AddLabel(discount, "Timer").GetHandle<ui::Text>();
        GameObject& other = ui::AddPanel(body, "OtherLeague");
        dialog.btnNotCurrentLeague = other.GetHandle();
        sb::LocalizedLabel(other, "Caption", "crate_league_ahead");
        dialog.progressInLeague = ui::AddLabel(other, "Points").GetHandle<ui::Text>();
        AddButton(root, "Chances", "chances", self, &LeagueCrateStaticInfoDialogController::OnClickChanceInfo);
        AddButton(root, "Previous", "prev_league", self, &LeagueCrateStaticInfoDialogController::OnCLickPrevLeague);
        AddButton(root, "Next", "next_league", self, &LeagueCrateStaticInfoDialogController::OnClickNextLeague);
        AddButton(root, "Close", "close", self, &LeagueCrateStaticInfoDialogController::OnClickClose);
    });
}

// The missing cups are raised to at least one gold's worth, which makes 1 the lowest price. With a
// target of 100, 35 cups and 10 cups a gold, 65 / 10 = 6.5 becomes 7; with 120 cups the result is
// 1. A rate of 0 or less is replaced by 10, and the arithmetic is in double so that the ceiling
// sees the fraction.
int LeagueCrateStaticInfoDialogController::FullPrice(int target, int cups, int goldForCups) {
    const double f = goldForCups > 0 ? goldForCups : 10;
    return static_cast<int>(std::ceil(std::max(f, static_cast<double>(target - cups)) / f));
}

// A price of 7 less 25 percent is 5.25 and becomes 6. The small subtraction absorbs floating-point
// noise: 7 less 0 percent computes as slightly more than 7, which the ceiling alone would turn
// into 8.
int LeagueCrateStaticInfoDialogController::DiscountPrice(int price, int percent) {
    return static_cast<int>(std::ceil(price / 100.0 * (100 - percent) - 1e-9));
}

// Searches by type on each call, so no pointer into the profile's list outlives a change to that
// list. Until Initialize sets bound_ it finds nothing, and the callers return without acting.
DataModel::CrateStaticSlotData* LeagueCrateStaticInfoDialogController::Data() const {
    auto* p = GlobalData::Profile();
    if (!bound_ || !p) return nullptr;
    for (auto& slot : p->CrateStaticSlots)
        if (slot.crateType.value_or("") == crateType_) return &slot;
    return nullptr;
}

// The tick may begin before Initialize; it then finds no record and does nothing.
void LeagueCrateStaticInfoDialogController::OnEnable() {
    Extensions::InvokeRepeating(*this, &LeagueCrateStaticInfoDialogController::UpdateDiscountTimer, 0, 1);
}

void LeagueCrateStaticInfoDialogController::OnDisable() {
    Extensions::CancelInvoke(*this, &LeagueCrateStaticInfoDialogController::UpdateDiscountTimer);
}

// Keeps only the record's type, not the reference. The type has to be stored before UpdateContent,
// which finds the record through it. The discount's length and percentage are read once here and
// hold until the next Initialize.
void LeagueCrateStaticInfoDialogController::Initialize(DataModel::CrateStaticSlotData& _data) {
    bound_ = true;
    crateType_ = _data.crateType.value_or("");
    leagueIndex = CurrentLeagueIndex();
    discountH = Constant("crateStaticDiscountTimeH", 1);
    discountP = Constant("crateStaticDiscountPersent", 25);
    UpdateContent();
}

// Recomputes both prices and redraws the page. The prices depend on the cups alone, so paging
// through leagues does not change them.
void LeagueCrateStaticInfoDialogController::UpdateContent() {
    const DataModel::CrateStaticSlotData* data = Data();
    if (!data) return;
    // May be null for a league without such a crate; UpdateDiscountTimer then hides both price
    // panels.
    config = LeagueCrateContents::FindCrate(crateType_, leagueIndex);
    const LeagueConfig* league = LeagueCrateContents::FindLeague(leagueIndex);
    contents.Fill(config, league);
    const int target = data->cupsToOpen;
    const int cups = std::max(0, data->cups);
    // A crate ready to claim reads full, as on the map.
    int shown = target > 0 ? (cups >= target ? target : cups % target) : cups;
    // A target of -1 shows no progress, however many cups are held.
    if (target == -1) shown = 0;
    // The check avoids dividing by 0, and the cast keeps the fraction: 35 of 100 fills 0.35 of the
    // bar.
    if (auto* bar = progressBar.Get()) bar->SetFillAmount(target > 0 ? static_cast<float>(shown) / target : 0);
    SetText(progressTitle, std::to_string(shown) + "/" + std::to_string(target));
    // Kept in a field because OnClickOpenNow charges this value, so the player pays the price last
    // drawn.
    fullPrice = FullPrice(target, cups, Constant("goldForCups", 10));
    for (const auto& text : fullPricesText) SetText(text, std::to_string(fullPrice));
    SetText(discountCount, StringUtils::Prefixed("-", std::to_string(discountP)) + "%");
    discountPrice = DiscountPrice(fullPrice, discountP);
    for (const auto& text : discountPricesText) SetText(text, std::to_string(discountPrice));
    const int points = GlobalData::UserProfile ? UserProfileExtensions::GetResource(*GlobalData::UserProfile, "league_rating_points") : 0;
    SetText(progressInLeague, StringUtils::Prefixed("+", std::to_string((league ? league->ratingMin : 0) - points)));
    // Called directly so that a page change switches the panels at once, without waiting for the
    // next tick.
    UpdateDiscountTimer();
}

// Besides the countdown it chooses the panel, so a discount that starts or ends while the dialog
// is up shows within about a second. The record's isDiscount alone decides this; the countdown
// does not alter it.
void LeagueCrateStaticInfoDialogController::UpdateDiscountTimer() {
    const DataModel::CrateStaticSlotData* data = Data();
    if (!data) return;
    // Selling needs both the player's own league on show and a crate row for it.
    const bool current = leagueIndex == CurrentLeagueIndex() && config;
    Show(btnCommonPrice, current && !data->isDiscount);
    Show(btnDiscountPrice, current && data->isDiscount);
    Show(btnNotCurrentLeague, !current);
    if (data->isDiscount) {
        // Hours are converted to ticks before being added. A one-hour discount begun at 10:00
        // shows 40 minutes at 10:20.
        const DateTime end = data->startDiscount + TimeSpan{discountH * TimeSpan::TicksPerHour};
        SetText(timer, Utils::TimeUtils::ToTimerString(end - GameDateTime::UtcNow(), Utils::TimerFormat::HMS));
    }
}

// Sells the crate for gold: price check, row lookup, payment, cups, save, then the opening. With
// too little gold the alert gets the shortfall and this dialog stays up. Afterwards 120 cups with
// a target of 100 leave 20, and 35 cups leave 0.
void LeagueCrateStaticInfoDialogController::OnClickOpenNow() {
    DataModel::CrateStaticSlotData* data = Data();
    const auto& user = GlobalData::UserProfile;
    if (!data || !user) return;
    const int price = data->isDiscount ? discountPrice : fullPrice;
    const int gold = UserProfileExtensions::GetResource(*user, "gold");
    if (price > gold) {
        if (UiController* ui = UiController::InstanceIfAny())
            if (auto* alert = ui->ShowDialog<GoldAlertController>(DialogNameConstants::ALERT_GOLD)) alert->Initialize(price - gold);
        return;
    }
    // Looked up for the player's league and not the page, and before the payment, so a missing row
    // costs no gold.
    const LeagueCratesConfig* row = LeagueCrateContents::FindCrate(crateType_, CurrentLeagueIndex());
    if (!row) return;
    UserProfileExtensions::RemoveResource(*user, "gold", price, "map", row->resourceId);
    // The cups beyond the target stay, as a claim leaves them.
    data->cups = std::max(0, data->cups - std::max(0, data->cupsToOpen));
    // Follows both the payment and the cup change, so the save is requested with the two together.
    EventManager::DispatchEvent("SAVE_GAME");
    EventManager::DispatchEvent("LEAGUE_CRATE_STATIC_SLOT_UPDATE");
    CrateOpeningDialogOpener::OpenRow(*row, "map", "gold");
    Close(true);
}

// The bound starts at the present page, so a configuration with no higher league leaves the page
// where it is.
void LeagueCrateStaticInfoDialogController::OnClickNextLeague() {
    int bound = leagueIndex;
    for (const auto& league : GlobalData::Configurations->League) bound = std::max(bound, league.index);
    leagueIndex = std::min(leagueIndex + 1, bound);
    UpdateContent();
}

// The lowest page is the player's league, read again on each click.
void LeagueCrateStaticInfoDialogController::OnCLickPrevLeague() {
    leagueIndex = std::max(leagueIndex - 1, CurrentLeagueIndex());
    UpdateContent();
}
