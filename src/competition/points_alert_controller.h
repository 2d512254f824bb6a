/** @file points_alert_controller.h What the league and championship points alerts share: points sold for gold. */
#pragma once

#include <string_view>

#include "core/event.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_utils.h"

/// Sells the points a price asks at "goldForCups" points a gold, rounded up. Closes with false
/// on "CLOSE_ALL_DIALOGS" and after a purchase.
class PointsAlertController : public DialogController, public DialogUtils::IAmountAlert {
public:
    engine::Handle<engine::ui::Text> AmountText, GoldText;
    int amount = 0;
    /// Points per gold, the constant "goldForCups".
    int invertPrice = 0;
    int fullPrice = 0;

protected:
    /// Where the two alerts part.
    struct Rules {
        std::string_view points;
        /// The source the purchase is booked under.
        const char* source;
        /// Names the alert in its warnings.
        const char* tag;
        /// False: a "goldForCups" of 0 or less counts as 1. True: it sells nothing, nor does an
        /// amount below 1.
        bool refusesNoPrice;
        /// What a "goldForCups" of 0 or less comes to, for the warning.
        const char* noPriceNote;
    };

    explicit PointsAlertController(Rules rules) : rules_(rules) {}

    /// Sets `amount`, `invertPrice` and `fullPrice` (0 where the price is refused).
    void Price(int value);
    /// True where the price is refused.
    bool NoPrice() const { return rules_.refusesNoPrice && (invertPrice <= 0 || amount <= 0); }
    /// Pays `fullPrice` gold for `amount` points, or opens the gold alert with the gold missing
    /// and stays open.
    void Exchange();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCloseAllDialogs(Events::Event&);
    void WarnNoPrice() const;

    Rules rules_;
};
