/** @file social_log_in_panel_switch.h Shows the variant of a panel that fits the primary sign-in platform. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

class SocialLogInPanelSwitch : public engine::Component {
public:
    engine::Handle<engine::GameObject> google;
    engine::Handle<engine::GameObject> gameCenter;

    void Apply();

protected:
    void OnEnable() override { Apply(); }
};
