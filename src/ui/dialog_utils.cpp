/** @file dialog_utils.cpp The table of resources and their alerts. */
#include "ui/dialog_utils.h"

#include <algorithm>
#include <cstdint>

#include "ui/dialog_name_constants.h"
#include "ui/lucky_chips_alert_controller.h"
#include "ui/ui_controller.h"

namespace DialogUtils {
namespace {

int Owned(const std::string& id) {
    // An empty std::function throws when called, so it is tested first.
    return OwnedAmount ? OwnedAmount(id) : 0;
}

// In 64 bits: amounts reach 2147483647 and a price may be negative.
int Missing(int price, int owned) {
    // Price 500 with 120 owned gives 380; price -5 with 0 owned gives 0. The upper bound matters
    // when owned is negative: 2147483647 less -1 would not fit an int.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{price} - owned, 0, INT32_MAX));
}

}  // namespace

DialogController* ShowAlertDialogByCurrency(const std::string& resourceId, int price) {
    UiController* ui = UiController::Instance();
    // Null also means that there is no UI to open anything on.
    if (!ui) return nullptr;
    namespace names = DialogNameConstants;

    if (resourceId == "silver" || resourceId == "gold") {
        const int missing = Missing(price, Owned(resourceId));
        if (missing == 0) return nullptr;
        // Both names share this path, since resourceId can only be silver or gold here.
        DialogController* alert = ui->ShowDialog(resourceId == "silver" ? names::ALERT_SILVER : names::ALERT_GOLD);
        // The cast reaches an interface unrelated to DialogController and yields null for a null
        // alert, so a failed opening just skips the amount.
        if (auto* told = dynamic_cast<IAmountAlert*>(alert)) told->SetAmount(missing);
        return alert;
    }
    if (resourceId == "xp" || resourceId == "carXP_free") return ui->ShowDialog(names::ALERT_XP);
    if (resourceId == "carXP") return ui->ShowDialog(names::ALERT_XP_CAR);
    if (resourceId == "tournament_currency")
        return ui->ShowDialog(names::ALERT_TOURNAMENT_CURRENCY);
    if (resourceId == "tournament_ticket") return ui->ShowDialog(names::ALERT_TOURNAMENT_TICKET);
    if (resourceId == "championship_currency")
        return ui->ShowDialog(names::ALERT_CHAMPIONSHIP_CURRENCY);
    if (resourceId == "championship_ticket")
        return ui->ShowDialog(names::ALERT_CHAMPIONSHIP_TICKET);
    if (resourceId == "arena_currency") return ui->ShowDialog(names::ALERT_ARENA_CURRENCY);
    if (resourceId == "league_rating_points" || resourceId == "tournament_points") {
        DialogController* dialog =
            ui->ShowDialog(resourceId == "tournament_points" ? names::ALERT_CHAMPIONSHIP_POINTS : names::ALERT_LEAGUE_POINTS);
        auto* alert = dynamic_cast<IAmountAlert*>(dialog);
        // Stricter than silver and gold: a dialog that takes no amount is reported as null.
        if (!alert) return nullptr;
        alert->SetAmount(price);
        return dialog;
    }
    if (resourceId == "lucky_chip") {
        auto* alert = ui->ShowDialog<LuckyChipsAlertController>(names::ALERT_LUCKY_CHIPS);
        // At least 1, so a player who owns enough chips still gets an alert with a positive count.
        if (alert) alert->Initialize(std::max(1, Missing(price, Owned(resourceId))));
        return alert;
    }
    if (resourceId == "fuel") ui->ShowDialog(names::RESTORE_SHARE_FUEL);
    return nullptr;
}

}  // namespace DialogUtils
