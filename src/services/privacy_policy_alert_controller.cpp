/** @file privacy_policy_alert_controller.cpp Opening once, reading the policy and accepting it. */
#include "services/privacy_policy_alert_controller.h"

#include "config/configurations_extensions_constants.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "platform/system_browser.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

// Shows the privacy-policy alert until the player accepts. OpenIfNeeded checks the loaded profile,
// then uses Exists to avoid a second alert, and moves the new one under the UI controller's
// object. Reading the policy leaves the alert open, while OK records the acceptance, asks for a
// save and closes it.
bool PrivacyPolicyAlertController::Exists() {
    if (!engine::Engine::Exists()) return false;
    for (auto* alert : engine::Engine::Current().FindObjectsOfType<PrivacyPolicyAlertController>())
        if (alert->IsOpened()) return true;
    return false;
}

PrivacyPolicyAlertController* PrivacyPolicyAlertController::OpenIfNeeded() {
    const auto* profile = GlobalData::Profile();
    // Without a loaded profile the acceptance is unknown, so the alert is not shown.
    if (!profile || profile->IsAcceptPrivacyPolicy) return nullptr;
    if (Exists() || !UiController::IsInstantiated()) return nullptr;
    auto* alert =
        UiController::Instance()->ShowDialog<PrivacyPolicyAlertController>(DialogNameConstants::ALERT_PRIVACY_POLICY);
    // At once: a screen change later in this frame must not take it along.
    if (alert) alert->MoveUnderRoot();
    return alert;
}

// Repeats the move for an alert that was created without OpenIfNeeded.
void PrivacyPolicyAlertController::Start() { MoveUnderRoot(); }

void PrivacyPolicyAlertController::MoveUnderRoot() {
    if (!UiController::IsInstantiated()) return;
    UiController* ui = UiController::Instance();
    gameObject().SetParent(&ui->gameObject());
    // Above every screen, still below the loading overlays.
    if (engine::GameObject* overlays = ui->AlwaysOverlayParent()) overlays->SetAsLastSibling();
}

void PrivacyPolicyAlertController::OnClickRead() {
    const auto address = ConfigurationsExtensions::GetConstantConfiguration(kAddressConstant);
    // With no configured address the press does nothing.
    if (address) SystemBrowser::OpenURL(*address);
}

void PrivacyPolicyAlertController::OnClickOk() {
    // Set before "SAVE_GAME", so that a save made in answer to the event already holds the
    // acceptance. Without a profile the alert still closes.
    if (auto* profile = GlobalData::Profile()) profile->IsAcceptPrivacyPolicy = true;
    EventManager::DispatchEvent("SAVE_GAME");
    Close(true);
}
