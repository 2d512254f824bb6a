/** @file car_list_item.h The elements of a car list tile that the derived car state fills. */
#pragma once

#include <string>
#include <vector>

class ProgressBar;
namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class RawImage;
class Text;
}  // namespace engine::ui

/// A car tile of the car lists. Each element may be missing from a tile's template (null), and
/// is then left alone.
class ICarListItem {
public:
    virtual ~ICarListItem() = default;

    virtual const std::string& Model() const = 0;
    virtual void Model(const std::string& model) = 0;
    virtual int League() const = 0;
    virtual void League(int league) = 0;
    /// Shows or hides the promotion marker with its count-down.
    virtual void SetPromo(bool on) = 0;

    virtual engine::ui::RawImage* CarImage() = 0;
    virtual engine::ui::Image* CogClass() = 0;
    virtual std::vector<engine::ui::Image*> CogBG1() = 0;
    virtual engine::ui::Image* CarClass() = 0;
    virtual engine::ui::Image* BackgroundImage() = 0;
    virtual engine::ui::Image* GlareImage() = 0;
    virtual engine::ui::Image* Border() = 0;
    virtual ::ProgressBar* ProgressBar() = 0;
    virtual ::ProgressBar* BlueprintsProgress() = 0;
    virtual ::ProgressBar* RankProgress() = 0;
    virtual engine::ui::Text* CogValue() = 0;
    virtual engine::ui::Text* LockedText() = 0;
    virtual engine::ui::Text* RankLvl() = 0;
    virtual engine::ui::Text* Blueprints() = 0;
    virtual engine::GameObject* ImageLocked() = 0;
    virtual engine::GameObject* RankGroup() = 0;
    virtual engine::GameObject* ArendaMarker() = 0;
    virtual engine::GameObject* MarkerInstall() = 0;
    virtual engine::GameObject* MarkerUpgrade() = 0;
    virtual engine::GameObject* MarkerGolden() = 0;
    /// The five star images, in order.
    virtual std::vector<engine::ui::Image*> Stars() = 0;
};
