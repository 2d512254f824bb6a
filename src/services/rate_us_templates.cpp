/** @file rate_us_templates.cpp Factories of the rate-us dialogs, the question row and the privacy-policy alert. */
#include "services/rate_us_templates.h"

#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "services/privacy_policy_alert_controller.h"
#include "services/rate_us_dislike_tnx_dialog_controller.h"
#include "services/rate_us_hello_dialog_controller.h"
#include "services/rate_us_interview_dialog_controller.h"
#include "services/rate_us_like_tnx_dialog_controller.h"
#include "services/rate_us_main_dialog_controller.h"
#include "services/rate_us_tnx_texts.h"
#include "state/localize_tmp_text.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"

namespace RateUsTemplates {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the object trees of the rate-us dialogs, the question row and the privacy alert, and
// registers the factories by path. Dialog gives a window its rectangle, its controller and a
// blocker, and returns the controller so that the factory can connect buttons and handles to it.
// The controllers later rely on those handles and on the data context that Thanks adds. Register
// ties each factory to its path and has to run before the templates are used.
template <typename T>
T& Dialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    T& controller = root.AddComponent<T>();
    ui::AddBlocker(root);
    return controller;
}

// "RateUsHello" becomes "Ui/Dialogs/RateUsHello".
std::string Path(const char* name) { return std::string("Ui/Dialogs/") + name; }

// There is no close button: of the two buttons, Ok closes the alert and Read leaves it open.
void PrivacyPolicyAlert(GameObject& root) {
    auto& alert = Dialog<PrivacyPolicyAlertController>(root);
    sb::LocalizedLabel(root, "Title", "privacy_policy_title");
    sb::LocalizedLabel(root, "Text", "privacy_policy_text");
    sb::Button(root, "Read", "privacy_policy_read", sb::Call(alert, &PrivacyPolicyAlertController::OnClickRead));
    sb::Button(root, "Ok", "ok", sb::Call(alert, &PrivacyPolicyAlertController::OnClickOk));
}

void Hello(GameObject& root) {
    auto& dialog = Dialog<RateUsHelloDialogController>(root);
    sb::LocalizedLabel(root, "Title", "rate_us_hello_text");
    GameObject& layout = ui::AddPanel(root, "ToggleLayout");
    ui::Toggle& toggle = ui::AddToggle(layout, "DontShowAgain", "rate_us_dont_show");
    // The component carries the key, so the label can show localised text in place of the raw key
    // given to AddToggle.
    if (ui::Text* label = ui::LabelOf(toggle.gameObject())) label->gameObject().AddComponent<LocalizeTMPText>().key = "rate_us_dont_show";
    // OnCancelBtnClickHandler reads the toggle through this handle; without it the player's tick
    // would be stored as false.
    dialog.dontShowAgainToggle = toggle.GetHandle<ui::Toggle>();
    sb::Button(root, "Rate", "rate_us_rate", sb::Call(dialog, &RateUsHelloDialogController::OnRateBtnClickHandler));
    sb::Button(root, "Cancel", "rate_us_later", sb::Call(dialog, &RateUsHelloDialogController::OnCancelBtnClickHandler));
}

// Both buttons lead on to another step of the chain; neither stores an answer directly.
void Main(GameObject& root) {
    auto& dialog = Dialog<RateUsMainDialogController>(root);
    sb::LocalizedLabel(root, "Title", "rate_us_main_text");
    sb::Button(root, "Positive", "rate_us_yes", sb::Call(dialog, &RateUsMainDialogController::PositiveRateBtnClickHandler));
    sb::Button(root, "Negative", "rate_us_no", sb::Call(dialog, &RateUsMainDialogController::NegativeRateBtnClickHandler));
}

// A row inside the questionnaire, not a window, so it does not use Dialog and gets no blocker of
// its own.
void InterviewItem(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& item = root.AddComponent<RateUsInterviewItem>();
    ui::Toggle& toggle = ui::AddToggle(root, "Toggle", "");
    item.toggle = toggle.GetHandle<ui::Toggle>();
    // Refresh writes the question's text through this handle and skips the text when the toggle
    // has no label.
    if (ui::Text* label = ui::LabelOf(toggle.gameObject())) item.label = label->GetHandle<ui::Text>();
    // Captures a handle, not a reference, so a change reported after the row is gone is ignored.
    // While the row lives, this keeps IsToggled in step with the toggle.
    toggle.onValueChanged.AddListener([self = item.GetHandle<RateUsInterviewItem>()](bool isOn) {
        if (self) self->OnToggleChangedHandler(isOn);
    });
}

void Interview(GameObject& root) {
    auto& dialog = Dialog<RateUsInterviewDialogController>(root);
    sb::LocalizedLabel(root, "Title", "rate_us_interview_title");
    // BuildItems puts its rows in this panel; without the handle it returns early and the
    // questionnaire stays empty.
    dialog.questionsContentContainer = ui::AddPanel(root, "Questions").GetHandle();
    sb::Button(root, "Send", "rate_us_send", sb::Call(dialog, &RateUsInterviewDialogController::OnSendBtnClickHandler));
    sb::Button(root, "Close", "close", sb::Call(dialog, &RateUsInterviewDialogController::OnCloseBtnClickHandler));
}

// Serves both thanks dialogs. T must be a dialog controller with an OnCloseBtnClickHandler, and
// its Start supplies the texts.
template <typename T>
void Thanks(GameObject& root) {
    auto& dialog = Dialog<T>(root);
    // RateUsTnxTexts::Fill looks for this component on the same object and gives up without it, so
    // it has to be in place before the controller's Start runs.
    root.AddComponent<ui::DataContext>(std::make_shared<RateUsTnxContext>());
    // The bound name must match the one RateUsTnxContext gives its property, or the label would
    // not follow the text that Fill sets.
    sb::BoundLabel(root, "Description1", "Description1");
    sb::BoundLabel(root, "Description2", "Description2");
    sb::Button(root, "Close", "close", sb::Call(dialog, &T::OnCloseBtnClickHandler));
}

}  // namespace

void Register() {
    ui::RegisterTemplate(Path(DialogNameConstants::ALERT_PRIVACY_POLICY), PrivacyPolicyAlert);
    ui::RegisterTemplate(Path(DialogNameConstants::RATE_US_HELLO), Hello);
    ui::RegisterTemplate(Path(DialogNameConstants::RATE_US_MAIN), Main);
    ui::RegisterTemplate(Path(DialogNameConstants::RATE_US_INTERVIEW), Interview);
    // This constant already holds the whole path, so it does not go through Path, which would
    // double the prefix. BuildItems instantiates the rows by the same constant.
    ui::RegisterTemplate(RateUsInterviewDialogController::kItemTemplate, InterviewItem);
    ui::RegisterTemplate(Path(DialogNameConstants::RATE_US_LIKE_TNX), Thanks<RateUsLikeTnxDialogController>);
    ui::RegisterTemplate(Path(DialogNameConstants::RATE_US_DISLIKE_TNX), Thanks<RateUsDislikeTnxDialogController>);
}

}  // namespace RateUsTemplates
