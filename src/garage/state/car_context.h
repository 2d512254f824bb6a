/** @file car_context.h A bindable car tile: one car model as a car selection shows it, copied from its derived state. */
#pragma once

#include <memory>
#include <string>

#include "config/car_records.h"
#include "engine/asset.h"
#include "engine/color.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/view_model.h"
#include "engine/vector2.h"

namespace DataModel {
struct CarData;
}

/// Built from a configuration row; its values change only when one of its updates runs.
class CarContext : public engine::ui::ViewModel {
public:
    explicit CarContext(const CarConfig& config) : source_(config) {}
    /// A model the configuration lacks gives an empty row.
    explicit CarContext(const std::string& model);

    engine::ui::ObservableProperty<std::string> Model{this, "Model"};
    engine::ui::ObservableProperty<int> ExpLevel{this, "ExpLevel", 0};
    engine::ui::ObservableProperty<std::string> LevelText{this, "LevelText"};
    engine::ui::ObservableProperty<std::string> BlueprintsHint{this, "BlueprintsHint"};
    /// The car's rating: the player's car when owned, else the stock car's.
    engine::ui::ObservableProperty<int> Cog{this, "Cog", 0};
    /// Where the rating lies inside its technical tier; not clamped, 1 in the last tier.
    engine::ui::ObservableProperty<float> CogProgress{this, "CogProgress", 0.0f};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Texture2D>> Image{this, "Image"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Texture2D>> ImageSide{this, "ImageSide"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> ClassIcon{this, "ClassIcon"};
    engine::ui::ObservableProperty<int> Style{this, "Style", 0};
    engine::ui::ObservableProperty<bool> ContentVisible{this, "ContentVisible", false};
    engine::ui::ObservableProperty<bool> CanUpgrade{this, "CanUpgrade", false};
    engine::ui::ObservableProperty<bool> CanLevelUpgrade{this, "CanLevelUpgrade", false};
    engine::ui::ObservableProperty<bool> CanTechInstall{this, "CanTechInstall", false};
    engine::ui::ObservableProperty<bool> CanTechUpgrade{this, "CanTechUpgrade", false};
    engine::ui::ObservableProperty<bool> CanSkillUpgrade{this, "CanSkillUpgrade", false};
    engine::ui::ObservableProperty<bool> CanStyleUpgrade{this, "CanStyleUpgrade", false};
    engine::ui::ObservableProperty<bool> CanStarsUpgrade{this, "CanStarsUpgrade", false};
    engine::ui::ObservableProperty<bool> CanClaim{this, "CanClaim", false};
    engine::ui::ObservableProperty<int> Health{this, "Health", 0};
    engine::ui::ObservableProperty<bool> IsEventCar{this, "IsEventCar", false};
    engine::ui::ObservableProperty<bool> IsSelected{this, "IsSelected", false};
    engine::ui::ObservableProperty<bool> IsVisible{this, "IsVisible", true};
    engine::ui::ObservableProperty<bool> IsClaimed{this, "IsClaimed", false};
    engine::ui::ObservableProperty<bool> Locked{this, "Locked", false};
    engine::ui::ObservableProperty<bool> NoBlueprints{this, "NoBlueprints", false};
    engine::ui::ObservableProperty<bool> BluerpintsNotClaimed{this, "BluerpintsNotClaimed", false};
    engine::ui::ObservableProperty<engine::Vector2> OffsetMin{this, "OffsetMin"};
    engine::ui::ObservableProperty<engine::Vector2> OffsetMax{this, "OffsetMax"};
    engine::ui::ObservableProperty<engine::Color> ColorStar1{this, "ColorStar1"}, ColorStar2{this, "ColorStar2"},
        ColorStar3{this, "ColorStar3"}, ColorStar4{this, "ColorStar4"}, ColorStar5{this, "ColorStar5"},
        ColorStar6{this, "ColorStar6"}, ColorStar7{this, "ColorStar7"};
    engine::ui::ObservableProperty<bool> IsVisiblePanelMulti{this, "IsVisiblePanelMulti", false};

    /// Raised with the tile when the player picks it.
    engine::ui::UiEvent<CarContext&> CarSelected;
    void Select() { CarSelected.Invoke(*this); }
    void OnClick() { Select(); }

    /// Copies the model's derived state (computing it first for an owned car never computed);
    /// nothing for an inactive row.
    void UpdateProperties();
    /// The same without the pictures and the first-time computation.
    void UpdatePropertiesNotImage();
    void GetImageCar();
    void UpdateIsClaimed();
    /// The content offsets of layouts 0, 1 and 2 (20 units in from the edges without blueprints).
    void UpdateLayout(int layout);
    /// The player's car of the model, or none.
    std::shared_ptr<DataModel::CarData> GetCarData() const;
    void SetCarConfig(const CarConfig& config) { source_ = config; }
    const CarConfig& Source() const { return source_; }

private:
    void Copy(bool image, bool firstTime);

    CarConfig source_;
};

/// A reduced tile of one owned car: class icon, picture and rating.
class CarContextSmall : public engine::ui::ViewModel {
public:
    explicit CarContextSmall(std::shared_ptr<DataModel::CarData> car);

    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> ClassIcon{this, "ClassIcon"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Texture2D>> Image{this, "Image"};
    engine::ui::ObservableProperty<int> Cog{this, "Cog", 0};
    std::shared_ptr<DataModel::CarData> Source;
    engine::ui::UiEvent<CarContextSmall&> CarSelected;

    void UpdateProperties();
    void OnClick() { CarSelected.Invoke(*this); }
};
