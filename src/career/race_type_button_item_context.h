/** @file race_type_button_item_context.h One quick-race kind as a button: lock, "new" marker, its sponsored mission and prize. */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "economy/resource_context.h"
#include "engine/ui/view_model.h"
#include "profile/race_origin.h"

class RaceTypeButtonItemContext : public engine::ui::ViewModel {
public:
    /// `refresh` is the owning dialog's refresh of its buttons (a claim and an expired timer run it).
    RaceTypeButtonItemContext(RaceOrigin origin, std::function<void()> refresh);
    ~RaceTypeButtonItemContext() override = default;

    engine::ui::ObservableProperty<bool> IsSelected{this, "IsSelected"};
    engine::ui::ObservableProperty<bool> IsUnlocked{this, "IsUnlocked"};
    engine::ui::ObservableProperty<std::string> UnlockPoints{this, "UnlockPoints"};
    engine::ui::ObservableProperty<std::string> TitleMissionsSponsored{this, "TitleMissionsSponsored"};
    engine::ui::ObservableProperty<std::string> Counter{this, "Counter"};
    engine::ui::ObservableProperty<std::string> TimerMissionsSponsored{this, "TimerMissionsSponsored"};
    engine::ui::ObservableProperty<float> Progress{this, "Progress"};
    engine::ui::ObservableProperty<bool> IsUnlockedPrize{this, "IsUnlockedPrize"};
    engine::ui::ObservableProperty<std::string> RaceIcon{this, "RaceIcon"};
    engine::ui::ObservableProperty<bool> IsShowNewMarker{this, "IsShowNewMarker"};
    engine::ui::ObservableProperty<float> TimerProgress{this, "TimerProgress"};
    /// The prize's name and amount, for views that show it as one text.
    engine::ui::ObservableProperty<std::string> PrizeText{this, "PrizeText"};
    std::shared_ptr<ResourceContext> Prize;

    RaceOrigin type = RaceOrigin::auto_;
    std::function<void()> OnSelect;
    std::function<void()> actionUpdateButtons;

    void CheckToLock();
    virtual void UpdateContext();
    void UpdateTimer();
    /// Claims a ready prize (locked or not); otherwise selects an unlocked kind, or any in debug.
    virtual void OnClick();
    virtual void OnPrize();
    /// Whether the kind's mission is on the button (looked up afresh: claims replace it).
    bool HasMission() const;

private:
    bool refreshing_ = false;
};
