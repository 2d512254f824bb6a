/** @file autopilot_ticket_alert_controller.h The alert "Alerts/AutopilotTicketsAlert": autopilot tickets for gold or a video. */
#pragma once

#include <string>

#include "core/event.h"
#include "engine/routine.h"
#include "engine/ui/view_model.h"
#include "ui/dialog_controller.h"

class AutopilotTicketAlertContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::string> AutopilotImg{this, "AutopilotImg"};
    engine::ui::ObservableProperty<bool> IsActiveBuyOne{this, "IsActiveBuyOne"};
    engine::ui::ObservableProperty<bool> IsActiveBuyPack{this, "IsActiveBuyPack"};
    engine::ui::ObservableProperty<std::string> AmountAds{this, "AmountAds"};
    engine::ui::ObservableProperty<std::string> AmountOne{this, "AmountOne"};
    engine::ui::ObservableProperty<std::string> AmountPack{this, "AmountPack"};
    engine::ui::ObservableProperty<std::string> PriceOne{this, "PriceOne"};
    engine::ui::ObservableProperty<std::string> PricePack{this, "PricePack"};

    int discount = 0;
    int pack = 0;
    int countForAds = 0;
    int priceTo1 = 0;
    int priceToPack = 0;

    /// Prices and amounts from the configuration and the player's gold.
    void UpdateContext();
    void Initialize() { UpdateContext(); }
};

/// Its buttons stay pressable whatever the player can afford, so a player short of gold reaches
/// the gold alert; `IsActiveBuy*` only mark the affordable prices.
class AutopilotTicketAlertController : public DialogController {
public:
    static constexpr const char* kTicket = "autopilot_ticket";

    void OnClickToBuyX1();
    void OnClickToBuyXPack();
    void OnClickToShowAdvt();
    AutopilotTicketAlertContext* Context() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Buy(int price, int amount);
    void Grant(int amount);
    engine::Routine ShowAdvt();
    void OnResourcesChanged(Events::Event& e);
    void OnCloseAllDialogs(Events::Event& e);
};
