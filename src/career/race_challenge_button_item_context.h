/** @file race_challenge_button_item_context.h One challenge of the day as a button: title, prizes, lock and timer. */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/event_records.h"
#include "economy/resource_context.h"
#include "engine/ui/view_model.h"
#include "profile/race_origin.h"

class RaceChallengeButtonItemContext : public engine::ui::ViewModel {
public:
    /// Reads the kind and the target of `challengeType` (a target that does not read gives the
    /// record's default: 3 s, 5 donuts; logged), then `UpdateContext`.
    RaceChallengeButtonItemContext(const ChallengeConfig& config, int deltaDays);
    ~RaceChallengeButtonItemContext() override = default;

    std::vector<std::shared_ptr<ResourceContext>> Prizes;
    engine::ui::ObservableProperty<bool> IsUnlocked{this, "IsUnlocked"};
    engine::ui::ObservableProperty<std::string> UnlockPoints{this, "UnlockPoints"};
    engine::ui::ObservableProperty<std::string> Title{this, "Title"};
    engine::ui::ObservableProperty<std::string> Icon{this, "Icon"};
    engine::ui::ObservableProperty<std::string> Timer{this, "Timer"};
    /// What the button's interactability follows: playable, or the debug flag.
    engine::ui::ObservableProperty<bool> CanPress{this, "CanPress"};
    /// Raised whenever `Prizes` is refilled, for the views that draw them.
    engine::ui::ObservableProperty<int> PrizesVersion{this, "PrizesVersion"};

    RaceOrigin type = RaceOrigin::auto_;
    float goal = 0;
    std::function<void(RaceChallengeButtonItemContext&)> OnSelect;
    int deltaDays = 0;
    ChallengeConfig config;

    /// Lock and won state, the reason shown, and the prizes afresh.
    virtual void UpdateContext();
    /// Runs `OnSelect` when the challenge is playable, or in debug.
    virtual void OnClick();
};
