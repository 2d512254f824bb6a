/** @file car_card_slot_context.h One upgrade slot of the active car: filled or empty, its marker and level. */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/view_model.h"

class CarCardSlotContext : public engine::ui::ViewModel {
public:
    template <typename T>
    using Property = engine::ui::ObservableProperty<T>;

    Property<std::string> Title{this, "Title"};
    Property<bool> IsEmtpy{this, "IsEmtpy"};
    Property<bool> IsFilled{this, "IsFilled"};
    Property<bool> IsLocked{this, "IsLocked"};
    Property<bool> IsMarker{this, "IsMarker"};
    Property<std::string> MarkerCount{this, "MarkerCount"};
    Property<bool> IsMarkerCanInstall{this, "IsMarkerCanInstall"};
    Property<bool> IsMarkerNewPart{this, "IsMarkerNewPart"};
    Property<bool> IsMarkerCanUpgrade{this, "IsMarkerCanUpgrade"};
    Property<bool> IsSelected{this, "IsSelected"};
    Property<int> SlotLevel{this, "SlotLevel"};

    int SlotIndex = 0;
    /// The better cards the last update found, unseen on the car.
    std::vector<std::string> newCardsList;
    std::string cardType;

    void Initialize(int slotIndex);
    void Update(bool showAnimatedMarkers);
    /// The installed card's dialog; nothing for an empty slot.
    void OnClick();
};
