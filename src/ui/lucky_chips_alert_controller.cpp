/** @file lucky_chips_alert_controller.cpp The lucky-chips alert's amounts and its exchange for gold. */
#include "ui/lucky_chips_alert_controller.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "config/configurations.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/dialog_utils.h"
#include "ui/rewards_list_dialog.h"
#include "ui/ui_controller.h"

namespace {
constexpr const char* kChip = "lucky_chip";
constexpr const char* kGold = "gold";
constexpr const char* kSource = "luckyChips";
}  // namespace

// Reads the second colon-separated field of the configured price: "gold:25:x" gives 25. The
// default applies when the configuration, the entry or the colon is missing, and when the field is
// empty, negative, too large or not wholly a number, such as "25a". A price of 0 is accepted.
int LuckyChipsAlertController::ChipPrice() {
    std::string price;
    if (const auto& config = GlobalData::Configurations)
        if (auto it = config->Resources_dic.find(kChip); it != config->Resources_dic.end() && it->second)
            price = it->second->price;
    const auto first = price.find(':');
    if (first == std::string::npos) return kDefaultChipPrice;
    const auto end = price.find(':', first + 1);
    const std::string field =
        price.substr(first + 1, end == std::string::npos ? std::string::npos : end - first - 1);
    int value = 0;
    auto [last, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The end pointer is compared because std::from_chars succeeds on a leading number and ignores
    // what follows it.
    if (ec != std::errc() || last != field.data() + field.size() || field.empty() || value < 0)
        return kDefaultChipPrice;
    return value;
}

// Fixes the amount and total that OnClickExchange later uses, so the price charged is the one
// shown. These are set even when no view model is attached.
void LuckyChipsAlertController::Initialize(int _needChips) {
    amount = _needChips;
    exchangePrice = ChipPrice();
    // Clamped: a price times a count may pass the 32 bits an amount holds.
    const std::int64_t full = std::int64_t{amount} * exchangePrice;
    fullPrice = static_cast<int>(std::min<std::int64_t>(full, std::numeric_limits<int>::max()));
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        if (auto context = holder->GetViewModelAs<LuckyChipsAlertContext>()) {
            context->NeedChips = amount;
            context->GoldPrice = fullPrice;
            // A count of exactly one has its own text key for the singular.
            context->AmountText = LocalizationManager::Get(amount == 1 ? "lucky_chips_alert_amount_one" : "lucky_chips_alert_amount",
                                                           {std::to_string(amount)});
            context->BuyText = LocalizationManager::Get("lucky_chips_alert_buy", {std::to_string(fullPrice)});
        }
}

void LuckyChipsAlertController::OnClickExchange() {
    const auto& user = GlobalData::UserProfile;
    // Amounts below 1 are refused, as a negative one would turn the purchase around.
    if (!user || amount < 1) return;
    const int gold = UserProfileExtensions::GetResource(*user, kGold);
    // Too little gold leads to the currency alert for the full price; nothing is deducted and this
    // dialog stays open.
    if (gold < fullPrice) {
        DialogUtils::ShowAlertDialogByCurrency(kGold, fullPrice);
        return;
    }
    // The gold check above comes first because this deducts the whole price. Both entries carry
    // the same source.
    UserProfileExtensions::AddResource(*user, kGold, -fullPrice, kSource, kChip);
    UserProfileExtensions::AddResource(*user, kChip, amount, kSource, "na");
    if (UiController* ui = UiController::Instance())
        if (auto* rewards = dynamic_cast<IRewardsListDialog*>(ui->ShowDialog(DialogNameConstants::REWARDS)))
            rewards->ShowRewards({{kChip, amount}});
    // Requested after both resource changes, so the save covers the payment and the chips
    // together.
    EventManager::DispatchEvent("SAVE_GAME");
    Close(false);
}
