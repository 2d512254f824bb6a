/** @file crate_crown_slot_controller.h The map's crown crate: the crate missions' markers and the way to them. */
#pragma once

#include "engine/component.h"
#include "engine/ui/view_model.h"

namespace Events {
class Event;
}

class CrateCrownSlotContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<bool> ShowOrangeMarker{this, "ShowOrangeMarker"};
    engine::ui::ObservableProperty<bool> ShowMarker{this, "ShowMarker"};
    engine::ui::ObservableProperty<int> MarkerNumber{this, "MarkerNumber"};
};

/// The number of missions done as the marker, the orange marker once the main crate is due;
/// refreshed when enabled and on "QUESTS_UPDATED". Its button opens the missions dialog.
class CrateCrownSlotController : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Elements/CrateCrownSlot";
    static void RegisterTemplate();

    CrateCrownSlotContext* context = nullptr;
    void UpdateMarkers();
    void OnClickIsActive();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnQuestsUpdated(Events::Event& e);
};
