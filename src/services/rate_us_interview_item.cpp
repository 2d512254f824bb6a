/** @file rate_us_interview_item.cpp A question row's text and answer. */
#include "services/rate_us_interview_item.h"

#include "state/localization_manager.h"

// Holds one question and its answer: Init copies the question and resets the row through Refresh,
// after which toggle changes update IsToggled.
void RateUsInterviewItem::Init(const InterviewConfig& config) {
    Config = config;
    Refresh();
}

void RateUsInterviewItem::Refresh() {
    if (toggle) toggle->SetIsOnWithoutNotify(false);
    // Reset by hand, because the silent change above does not call OnToggleChangedHandler.
    IsToggled = false;
    if (label) label->text = LocalizationManager::Get(Config.LocalizationKey);
}

void RateUsInterviewItem::OnToggleChangedHandler(bool isOn) { IsToggled = isOn; }
