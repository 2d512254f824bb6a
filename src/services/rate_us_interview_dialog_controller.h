/** @file rate_us_interview_dialog_controller.h The questionnaire of a player who does not like the game. */
#pragma once

#include <vector>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "services/rate_us_interview_item.h"
#include "ui/dialog_controller.h"

class RateUsInterviewDialogController : public DialogController {
public:
    static constexpr const char* kItemTemplate = "Ui/Dialogs/RateUsDialogs/RateUsInterviewItem";

    engine::Handle<engine::GameObject> questionsContentContainer;
    std::vector<engine::Handle<RateUsInterviewItem>> items;

    /// One row per active question of the `Interview` table, in table order.
    void BuildItems();
    /// The answers to analytics as "Interview", the chain ended, "RateUsDislikeTnx", closes.
    void OnSendBtnClickHandler();
    /// Closes; nothing is stored.
    void OnCloseBtnClickHandler();

protected:
    void Start() override;
};
