/** @file showcase_context.h The view model of the showcase screen. */
#pragma once

#include <memory>
#include <string>

#include "engine/asset.h"
#include "engine/ui/geometry.h"
#include "engine/ui/view_model.h"
#include "state/global_data.h"

/// `IsClaimed`, `IsUnlocked` and `IsLocked` exclude each other: set them through `SetState`.
class ShowcaseContext : public engine::ui::ViewModel {
public:
    template <typename T>
    using Property = engine::ui::ObservableProperty<T>;

    // The string is the name that bindings look up, so renaming a property means changing the
    // matching paths in ShowcaseController::RegisterTemplate too. IsDebug takes its value from the
    // global flag when the context is built, and later changes to that flag do not reach it.
    Property<bool> IsDebug{this, "IsDebug", GlobalData::IsDebug};
    Property<bool> IsClaimed{this, "IsClaimed"};
    Property<bool> IsUnlocked{this, "IsUnlocked"};
    Property<bool> IsLocked{this, "IsLocked"};
    Property<std::string> DescriptionLocked{this, "DescriptionLocked"};
    Property<std::string> Name{this, "Name"};
    Property<float> Progress{this, "Progress"};
    Property<std::string> Description{this, "Description"};
    Property<std::string> CogText{this, "CogText"};
    Property<std::string> Cog{this, "Cog"};
    Property<float> CogProgress{this, "CogProgress"};
    Property<std::shared_ptr<engine::Sprite>> CogIcon{this, "CogIcon"};
    Property<std::shared_ptr<engine::Sprite>> ClassIcon{this, "ClassIcon"};
    Property<engine::ui::Color> Color1{this, "Color1"};
    Property<engine::ui::Color> Color2{this, "Color2"};
    Property<std::shared_ptr<engine::Sprite>> CogColorImage{this, "CogColorImage"};

    enum class State { Claimed, Unlocked, Locked };
    // Writes all three flags on each call, so the previous state is cleared without the caller
    // knowing it: SetState(State::Locked) leaves IsClaimed and IsUnlocked false and IsLocked true.
    void SetState(State state) {
        IsClaimed = state == State::Claimed;
        IsUnlocked = state == State::Unlocked;
        IsLocked = state == State::Locked;
    }
};
