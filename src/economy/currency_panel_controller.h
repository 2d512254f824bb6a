/** @file currency_panel_controller.h The strip of silver, gold and fuel at the top of the hub. */
#pragma once

#include <optional>
#include <string>

#include "core/event.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace engine::ui {
class Text;
}
enum class MarketControllerTab;

/// Reads the amounts from the profile and counts a changed one; taps lead to the market or the
/// fuel dialog. Changes nothing itself.
class CurrencyPanelController : public engine::Component {
public:
    inline static constexpr const char* kTemplate = "Ui/Panels/CurrencyPanel";

    engine::Handle<engine::ui::Text> SilverField;
    engine::Handle<engine::ui::Text> GoldField;
    engine::Handle<engine::ui::Text> FuelField;
    int maxFuel = 5;
    /// Until the hub's grants animate into the panel and send the named events.
    bool usingOnResourcesUpdated = true;
    float animationTime = 1;

    std::optional<std::string> Silver() const;
    void SetSilver(const std::string& text);
    std::optional<std::string> Gold() const;
    void SetGold(const std::string& text);
    std::optional<std::string> Fuel() const;
    /// Shows "{0}/{1}" with `maxFuel`.
    void SetFuel(const std::string& text);

    void UpdateCurrency(bool withAni);
    void UpdateSilver(bool withAni);
    void UpdateGold(bool withAni);
    void UpdateFuel(bool withAni);
    /// Whether a count of that number ("silver", "gold", "fuel") is running.
    bool IsCounting(const std::string& resourceId) const;

    void OnClickMarket();
    void OnGoldButtonHandler();
    void OnSilverButtonHandler();
    void OnFuelButtonHandler();
    void ShowMarketAtTab(MarketControllerTab tab);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Count {
        std::optional<engine::RoutineId> routine;
    };
    void UpdateNumber(const std::string& resourceId, bool withAni);
    void Write(const std::string& resourceId, int amount);
    int Shown(const std::string& resourceId) const;
    Count& CountOf(const std::string& resourceId);
    engine::Routine CountRoutine(std::string resourceId, int from, int to);
    engine::Routine ShowMarket(MarketControllerTab tab);
    void OnResourcesChanged(Events::Event& e);
    void OnSilverUpdated(Events::Event&) { UpdateSilver(true); }
    void OnGoldUpdated(Events::Event&) { UpdateGold(true); }
    void OnFuelUpdated(Events::Event&) { UpdateFuel(true); }

    Count silverAni_;
    Count goldAni_;
    Count fuelAni_;
};
