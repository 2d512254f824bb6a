/** @file tech_info_panel_context.h The view model of the technical information panel: header and nine parameter stems. */
#pragma once

#include <memory>
#include <string>

#include "engine/asset.h"
#include "engine/ui/geometry.h"
#include "engine/ui/view_model.h"

/// Every property starts at its type's default; the panel's template binds them by name.
class TechInfoPanelContext : public engine::ui::ViewModel {
public:
    // Each property takes its owner and a text name. That text is the key the template looks up,
    // so changing it here means changing the template with it.
    template <typename T>
    using Property = engine::ui::ObservableProperty<T>;
    using Color = engine::ui::Color;

    Property<std::shared_ptr<engine::Sprite>> CarClassIcon{this, "CarClassIcon"};
    Property<std::shared_ptr<engine::Sprite>> CogColorImage{this, "CogColorImage"};
    Property<int> Cog{this, "Cog"};
    Property<std::string> CogText{this, "CogText"};
    Property<int> CogMax{this, "CogMax"};
    Property<float> CarCogProgress{this, "CarCogProgress"};
    Property<Color> CogColor{this, "CogColor"};
    // The five stars have a colour property each because a binding reaches one property by one
    // name.
    Property<Color> Star1Color{this, "Star1Color"};
    Property<Color> Star2Color{this, "Star2Color"};
    Property<Color> Star3Color{this, "Star3Color"};
    Property<Color> Star4Color{this, "Star4Color"};
    Property<Color> Star5Color{this, "Star5Color"};
    Property<Color> CogTextColor{this, "CogTextColor"};

    /// The six properties of one parameter stem.
    struct Stem {
        Property<float> Value;
        Property<float> Progress;
        Property<float> Add;
        Property<Color> ColorProgress;
        Property<Color> ColorProgressAdd;
        Property<Color> ColorValue;
        // The stem's name goes in front for the three numbers, but after "Color" for the three
        // colours: "Grip" gives GripValue, GripProgress, GripAdd, ColorGripProgress,
        // ColorGripProgressAdd and ColorGripValue. Bindings must spell them this way.
        Stem(engine::ui::ViewModel* owner, const std::string& name)
            : Value(owner, name + "Value"),
              Progress(owner, name + "Progress"),
              Add(owner, name + "Add"),
              ColorProgress(owner, "Color" + name + "Progress"),
              ColorProgressAdd(owner, "Color" + name + "ProgressAdd"),
              ColorValue(owner, "Color" + name + "Value") {}
    };

    // Each stem hands on the panel's view model as the owner, so its properties belong to the
    // panel and not to a view model of their own. The base class is constructed before these
    // members, so passing `this` here already gives a usable owner.
    Stem Acceleration{this, "Acceleration"};
    Stem MaxSpeed{this, "MaxSpeed"};
    Stem Gearbox{this, "Gearbox"};
    Stem Grip{this, "Grip"};
    Stem Control{this, "Control"};
    Stem NitroAcceleration{this, "NitroAcceleration"};
    Stem NitroGeneration{this, "NitroGeneration"};
    Stem NitroTime{this, "NitroTime"};
    Stem Collision{this, "Collision"};
};
