/** @file button_free_ride_controller.h The hub's free ride button: the tickets held, and the ride. */
#pragma once

#include "core/event.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

namespace engine {
class GameObject;
}

/// Neither spends nor checks a ticket: the count is only shown.
class ButtonFreeRideController : public engine::Component {
public:
    static constexpr int kTicketsShown = 3;

    engine::Handle<engine::ui::Text> subTitle;
    /// Not driven.
    engine::Handle<engine::ui::Image> progress;

    void OnClick();
    void UpdateTickets();

    /// The button on a hub panel.
    static ButtonFreeRideController& AddTo(engine::GameObject& parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnResourcesChanged(Events::Event& e);
};
