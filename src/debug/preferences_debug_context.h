/** @file preferences_debug_context.h The debug panel's view model. */
#pragma once

#include <string>

#include "engine/ui/view_model.h"
#include "state/global_data.h"

class PreferencesDebugContext : public engine::ui::ViewModel {
public:
    template <typename T>
    using Property = engine::ui::ObservableProperty<T>;

    Property<bool> IsDebug{this, "IsDebug", GlobalData::IsDebug};
    Property<bool> IsLogger{this, "IsLogger", GlobalData::IsDebugLog.load()};
    Property<std::string> CurrentTime{this, "CurrentTime"};
    Property<std::string> Version{this, "Version"};
    /// The texts of the ads and matchmaking switches.
    Property<std::string> AdsText{this, "AdsText"};
    Property<std::string> MatchmakingText{this, "MatchmakingText"};
};
