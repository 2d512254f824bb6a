/** @file car_item_elements.h The car tile of the car lists and the garage's strip. */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "garage/state/car_list_item.h"

class CarContextGlobal;
#include "ui/widgets/progress_bar.h"

/// Filled by `CarContextGlobal::ApplyPropertiesToItem` and `ApplyCarImage`; an element the
/// template leaves out stays null and is skipped.
class CarItemElements : public engine::Component, public ICarListItem {
public:
    engine::Handle<engine::GameObject> selectedFrame, activeCarFrame;
    engine::Handle<::ProgressBar> progressBar;
    engine::Handle<engine::GameObject> imageLocked;
    engine::Handle<engine::ui::Text> lockedText;
    engine::Handle<engine::GameObject> cogPanel;
    engine::Handle<engine::ui::RawImage> carImage;
    engine::Handle<engine::ui::Image> cogClass;
    engine::Handle<engine::GameObject> promoMarker;
    engine::Handle<engine::ui::Text> promoTimer;
    std::vector<engine::Handle<engine::ui::Image>> cogBG1, cogBG2;
    engine::Handle<engine::ui::Text> cogValue;
    engine::Handle<engine::ui::Image> backgroundImage, glareImage, carClass, border;
    engine::Handle<engine::ui::Text> arendaTimer;
    engine::Handle<engine::ui::Text> blueprints;
    engine::Handle<::ProgressBar> blueprintsProgress;
    engine::Handle<engine::ui::Text> health, fuel;
    engine::Handle<engine::GameObject> arendaMarker;
    engine::Handle<engine::GameObject> rankGroup;
    engine::Handle<engine::ui::Text> rankLvl;
    engine::Handle<::ProgressBar> rankProgress;
    std::vector<engine::Handle<engine::ui::Image>> stars;
    engine::Handle<engine::GameObject> markerLvlUp, markerInstall, markerUpgrade, markerGolden;

    /// For the terminal, which draws no pictures: the car's name in place of its picture.
    engine::Handle<engine::ui::Text> nameText;

    std::shared_ptr<CarContextGlobal> carContext;
    std::function<void(const std::shared_ptr<CarContextGlobal>&)> onClick;

    bool IsSelected() const { return isSelected; }
    void IsSelected(bool value);
    bool IsActiveCar() const { return isActiveCar; }
    void IsActiveCar(bool value);
    /// Calls the press action with the tile's car state when both are set.
    void OnClick();

    const std::string& Model() const override { return model_; }
    /// Also names the car on `nameText`.
    void Model(const std::string& model) override;
    int League() const override { return league_; }
    void League(int league) override { league_ = league; }
    /// On: the count-down runs at once and then every second; off: it stops.
    void SetPromo(bool on) override;
    /// The promotion's remaining time, once a second while the marker is on.
    void UpdatePromoTimer();

    engine::ui::RawImage* CarImage() override { return carImage.Get(); }
    engine::ui::Image* CogClass() override { return cogClass.Get(); }
    std::vector<engine::ui::Image*> CogBG1() override;
    engine::ui::Image* CarClass() override { return carClass.Get(); }
    engine::ui::Image* BackgroundImage() override { return backgroundImage.Get(); }
    engine::ui::Image* GlareImage() override { return glareImage.Get(); }
    engine::ui::Image* Border() override { return border.Get(); }
    ::ProgressBar* ProgressBar() override { return progressBar.Get(); }
    ::ProgressBar* BlueprintsProgress() override { return blueprintsProgress.Get(); }
    ::ProgressBar* RankProgress() override { return rankProgress.Get(); }
    engine::ui::Text* CogValue() override { return cogValue.Get(); }
    engine::ui::Text* LockedText() override { return lockedText.Get(); }
    engine::ui::Text* RankLvl() override { return rankLvl.Get(); }
    engine::ui::Text* Blueprints() override { return blueprints.Get(); }
    engine::GameObject* ImageLocked() override { return imageLocked.Get(); }
    engine::GameObject* RankGroup() override { return rankGroup.Get(); }
    engine::GameObject* ArendaMarker() override { return arendaMarker.Get(); }
    engine::GameObject* MarkerInstall() override { return markerInstall.Get(); }
    engine::GameObject* MarkerUpgrade() override { return markerUpgrade.Get(); }
    engine::GameObject* MarkerGolden() override { return markerGolden.Get(); }
    std::vector<engine::ui::Image*> Stars() override;

protected:
    void OnDestroy() override;

private:
    std::string model_;
    int league_ = 0;
    bool isSelected = false;
    bool isActiveCar = false;
};
