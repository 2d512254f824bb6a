/** @file rate_us_interview_item.h One question row of the rate-us questionnaire. */
#pragma once

#include "config/text_records.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"

class RateUsInterviewItem : public engine::Component {
public:
    engine::Handle<engine::ui::Toggle> toggle;
    engine::Handle<engine::ui::Text> label;
    InterviewConfig Config;
    bool IsToggled = false;

    void Init(const InterviewConfig& config);
    /// The toggle off without notification, the label the question's localised text.
    void Refresh();
    void OnToggleChangedHandler(bool isOn);
};
