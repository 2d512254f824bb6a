/** @file button_pvp_controller.h The hub's PvP button: the player's PvP tickets, and the way to the rivals. */
#pragma once

#include "core/event.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

/// Shows the tickets only: nothing in PvP spends them.
class ButtonPvpController : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Panels/ButtonPvp";
    static constexpr int kMaxTickets = 5;

    engine::Handle<engine::ui::Text> subtitle;

    void UpdateTickets();
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnResourcesChanged(Events::Event& e);
};
