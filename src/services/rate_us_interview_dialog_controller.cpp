/** @file rate_us_interview_dialog_controller.cpp The question rows and sending their answers. */
#include "services/rate_us_interview_dialog_controller.h"

#include "config/configurations.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/scene_object_extensions.h"
#include "profile/user_data.h"
#include "services/dev_to_dev_manager.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

// Builds the questionnaire when the dialog starts and sends its answers on request. BuildItems
// fills the container from the configuration and keeps a handle to each row; OnSendBtnClickHandler
// reads the toggles through those handles, reports the answers, ends the chain and opens the
// thanks.
void RateUsInterviewDialogController::Start() { BuildItems(); }

void RateUsInterviewDialogController::BuildItems() {
    // Cleared before the checks below, so a missing container or configuration leaves no handles
    // from an earlier build.
    items.clear();
    engine::GameObject* container = questionsContentContainer.Get();
    if (!container) return;
    for (engine::GameObject* child : container->children()) engine::Engine::Current().DestroyImmediate(*child);
    if (!GlobalData::Configurations) return;
    for (const InterviewConfig& question : GlobalData::Configurations->Interview) {
        if (question.Active != 1) continue;
        auto* item = ResourcesManager::InstantiateTemplate<RateUsInterviewItem>(container, kItemTemplate);
        if (!item) continue;
        item->Init(question);
        items.push_back(item->GetHandle<RateUsInterviewItem>());
    }
}

void RateUsInterviewDialogController::OnSendBtnClickHandler() {
    DevToDevManager::InterviewAnswers answers;
    // Rows that no longer exist are left out. A live row adds its question's Id with "True" when
    // its toggle is on, and "False" when it is off or missing.
    for (const auto& item : items)
        if (item) answers.emplace_back(item->Config.Id, item->toggle && item->toggle->isOn() ? "True" : "False");
    DevToDevManager::SetInterviewData("Interview", answers);
    // Set before the save event, so that a save made in answer carries it.
    if (auto* profile = GlobalData::Profile()) profile->dontShowRateUsDialogs = true;
    EventManager::DispatchEvent("SAVE_GAME");
    if (UiController::IsInstantiated()) UiController::Instance()->ShowDialog(DialogNameConstants::RATE_US_DISLIKE_TNX);
    Close(false);
}

// Leaves dontShowRateUsDialogs as it was, so closing does not end the chain.
void RateUsInterviewDialogController::OnCloseBtnClickHandler() { Close(false); }
