/** @file social_log_in_alert_controller.h "Alerts/SocialLogInAlert": the request to sign in, closed by a sign-in. */
#pragma once

#include "ui/dialog_controller.h"

namespace Events {
class Event;
}

class SocialLogInAlertController : public DialogController {
public:
    void OnClickLogin();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSocialAccountHandler(Events::Event& e);
};
