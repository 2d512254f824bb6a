/** @file car_claim_controller.h The car claim screen: the claim itself, its presentation and the tap that leaves it. */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/asset.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/view_model.h"
#include "profile/car_data.h"
#include "ui/screen_controller.h"

struct CarConfig;
struct UserData;

class CarClaimContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> FirstSprite{this, "FirstSprite"};
    engine::ui::ObservableProperty<std::string> FirstText{this, "FirstText"};
    engine::ui::ObservableProperty<std::string> LastText{this, "LastText"};
    /// The claimed car's name: the screen's 3D view shows the car, the terminal only this.
    engine::ui::ObservableProperty<std::string> CarName{this, "CarName"};
};

/// Opened with "{model}:{price}". The claim runs once, in `Initialize`; the show routine runs
/// again whenever the screen is enabled again and on Backspace.
class CarClaimController : public ScreenController {
public:
    static constexpr float kFadeSeconds = 1.0f;

    /// The claim's rules on the loaded profile (the series rules read it from `GlobalData`): add or take the car, first-car look, activation, blueprints,
    /// achievement, series, then "ClaimCar", "ACTIVE_CAR_MODEL_CHANGED", "SAVE_GAME". None, with an
    /// error naming the argument and nothing changed, for an argument without ":" or an unknown car.
    static std::shared_ptr<DataModel::CarData> Claim(UserData& profile, const std::string& argument,
                                                     std::string* model = nullptr, std::string* price = nullptr);
    /// The profile's record of the row's car, made and added first when the profile has none (with
    /// the first-car look and a series reset for the first car). A purchase adds it with the spend,
    /// so that no save holds the one without the other.
    static std::shared_ptr<DataModel::CarData> AddToGarage(UserData& profile, const CarConfig& row);

    void Initialize(const std::any& data) override;
    /// A touch of the screen (also any key held, read every frame).
    void OnTap();

    std::string model;
    std::string price;
    bool isReady = false;
    bool isClosing = false;
    /// Child 0 and child 1 of the screen, with their opacity groups.
    engine::Handle<engine::ui::CanvasGroup> firstPart;
    engine::Handle<engine::ui::CanvasGroup> lastPart;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Routine ShowRoutine();
    engine::Routine Presentation();
    engine::Routine Fade(engine::Handle<engine::ui::CanvasGroup> part, bool in);
    engine::Routine LeaveRoutine();
    void StartShow();
    void StartLeaving();
    bool claimed_ = false;
};
