/** @file change_time_zone_controller.h The time-zone choice and the alert shown when a change is not offered. */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/view_model.h"
#include "ui/dialog_controller.h"

class ChangeTimeZoneContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::string> Description{this, "Description"};
    /// The option now chosen, as the list shows it.
    engine::ui::ObservableProperty<std::string> Selected{this, "Selected"};
};

/// The list of whole-hour offsets, written as signed whole numbers.
struct TimeZoneDropdown {
    std::vector<std::string> options;
    int value = 0;
};

/// Applies the chosen whole-hour offset to the profile. An option that does not read as an
/// offset of -12 to +14 hours is refused, logged, and the dialog stays open.
class ChangeTimeZoneController : public DialogController {
public:
    static constexpr int kMinOffsetHours = -12;
    static constexpr int kMaxOffsetHours = 14;

    std::shared_ptr<ChangeTimeZoneContext> context;
    TimeZoneDropdown dropdown;

    void OnApplyGMTBtnHandler();
    /// Moves the choice by a step, kept within the list.
    void Step(int by);
    /// The whole hours an option reads as ("3", "+3", "-5"); none for any other text.
    static std::optional<int> ReadHours(const std::string& text);

protected:
    void Awake() override;

private:
    void ShowSelected();
};

class ChangeTimeZoneAlertController : public DialogController {
public:
    engine::Handle<engine::ui::Text> message;

protected:
    void Awake() override;
};
