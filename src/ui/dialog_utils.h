/** @file dialog_utils.h Opening the right "not enough" alert for a resource. */
#pragma once

#include <functional>
#include <string>

class DialogController;

namespace DialogUtils {

/// An alert built above the shell, opened by name and told the amount it was opened for: the
/// amount missing for silver and gold, the whole price for points.
class IAmountAlert {
public:
    virtual ~IAmountAlert() = default;
    virtual void SetAmount(int value) = 0;
};

/// The player's amount of a resource; the profile rules install it. Without it the player owns
/// nothing.
inline std::function<int(const std::string& resourceId)> OwnedAmount;

/// The alert opened for the resource, or none: for an unknown resource, for fuel (which opens its
/// restore dialog), and for silver or gold when the player owns enough.
DialogController* ShowAlertDialogByCurrency(const std::string& resourceId, int price);

/// For a resource record with `Id` and `Amount`.
template <typename Item>
requires requires(const Item& item) {
    item.Id;
    item.Amount;
}
DialogController* ShowAlertDialogByCurrency(const Item& price) {
    return ShowAlertDialogByCurrency(std::string(price.Id), static_cast<int>(price.Amount));
}

}  // namespace DialogUtils
