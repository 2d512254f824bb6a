/** @file event_lucky_chips_info_dialog_controller.h The dialog "EventLuckyChipsInfo": the day's boxes, their prices and their opening. */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/event.h"
#include "engine/asset.h"
#include "engine/color32.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/view_model.h"
#include "ui/dialog_controller.h"

namespace engine::ui {
class Text;
class Image;
}  // namespace engine::ui

/// One box of the day.
class EventLuckyChipsPrizeItem : public engine::ui::ViewModel {
public:
    explicit EventLuckyChipsPrizeItem(int _number);

    const int number;
    engine::ui::ObservableProperty<bool> IsClaimed{this, "IsClaimed", false};
    engine::ui::ObservableProperty<bool> HaveChips{this, "HaveChips", false};
    engine::ui::ObservableProperty<std::string> Price{this, "Price"};
    engine::ui::ObservableProperty<engine::Color32> PriceColor{this, "PriceColor"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> CrateImage{this, "CrateImage"};
    std::function<void(int)> clickAction;

    void OnClick() {
        if (clickAction) clickAction(number);
    }
};

class EventLuckyChipsInfoDialogContext : public engine::ui::ViewModel {
public:
    std::vector<std::shared_ptr<EventLuckyChipsPrizeItem>> Items;
    engine::ui::ObservableProperty<std::string> Chips{this, "Chips"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> CarIcon{this, "CarIcon"};
    engine::ui::ObservableProperty<float> TimeProgress{this, "TimeProgress", 0.0f};
    engine::ui::ObservableProperty<std::string> Timer{this, "Timer"};
};

class EventLuckyChipsInfoDialogController : public DialogController {
public:
    engine::Color32 colorCanClaim{255, 255, 255, 255};
    engine::Color32 colorNotCanClaim{255, 0, 0, 255};
    engine::Handle<engine::ui::Image> carClass;
    engine::Handle<engine::ui::Text> bodyText, rarityText;
    /// Where the terminal draws one button per box.
    engine::Handle<engine::GameObject> itemsParent;
    std::shared_ptr<EventLuckyChipsInfoDialogContext> context;
    int currPrice = 1;

    void UpdateContext();
    void UpdateTimer();
    /// Opens the next box (shown as box `number`) for its price, or asks for the missing chips.
    /// An opened box, and any box once the day's boxes or prizes are all taken, does nothing.
    void OnClickItem(int number);
    /// The chips alert for one chip.
    void ChipsPressHandler();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnCloseAll(Events::Event&);
    void OnResourcesChanged(Events::Event&);
    void DrawItems();
};
