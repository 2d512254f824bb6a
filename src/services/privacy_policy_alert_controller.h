/** @file privacy_policy_alert_controller.h The alert that asks the player to accept the privacy policy. */
#pragma once

#include "ui/dialog_controller.h"

/// Lives under the UI controller's own object, not under a screen, so no screen change closes it.
class PrivacyPolicyAlertController : public DialogController {
public:
    static constexpr const char* kAddressConstant = "privatePolicyURL";

    /// Whether an alert is open anywhere.
    static bool Exists();
    /// Opens the alert unless the loaded profile has accepted the policy or an alert is open
    /// already; the alert opened, else none.
    static PrivacyPolicyAlertController* OpenIfNeeded();

    /// The configured address in the system browser (an https address only).
    void OnClickRead();
    /// Accepts the policy, "SAVE_GAME", closes with true.
    void OnClickOk();

protected:
    void Start() override;

private:
    void MoveUnderRoot();
};
