/** @file car_context_global.h The derived state of one car model: what car lists, tiles and badges show of it. */
#pragma once

#include <memory>
#include <string>

#include "config/car_records.h"
#include "core/event.h"
#include "engine/color.h"

class ICarListItem;
namespace DataModel {
struct CarData;
}

/// One per active car model, computed from the profile and the configuration by
/// `UpdateProperties`; listens to the tech, rank, health and fuel events for its lifetime.
class CarContextGlobal {
public:
    explicit CarContextGlobal(const CarConfig& config);
    /// A model the configuration lacks gives an empty row.
    explicit CarContextGlobal(const std::string& model);
    ~CarContextGlobal();
    CarContextGlobal(const CarContextGlobal&) = delete;
    CarContextGlobal& operator=(const CarContextGlobal&) = delete;

    engine::Color starUnactiveColor{0.125f, 0.125f, 0.125f, 0.75f};
    CarConfig Source;
    /// The row's id, for the lists that match by model.
    std::string Model;
    int league = 0;
    bool IsClaimed = false;
    bool BluerpintsNotClaimed = false;
    bool NoBlueprints = false;
    int Style = 0;
    int RankLvl = 0;
    float RankProgress = 0;
    bool CanClaim = false;
    int ExpLevel = 0;
    int ExpLevelMax = 0;
    std::string LevelText;
    bool CanLevelUpgrade = false;
    bool CanTechUpgrade = false;
    int CanTechUpgradeCount = 0;
    bool CanTechInstall = false;
    int CanTechInstallNewCount = 0;
    int CanTechInstallBetterCount = 0;
    bool CanStarsUpgrade = false;
    bool CanSkillUpgrade = false;
    bool CanUpgrade = false;
    bool CanStyleUpgrade = false;
    bool IsRankPrizeAvailable = false;
    int BlueprintsHave = 0;
    int BlueprintsNeed = 0;
    int Health = 0;
    int Fuel = 0;
    std::string BlueprintsHint;
    bool IsEventCar = false;
    engine::Color ColorStar1, ColorStar2, ColorStar3, ColorStar4, ColorStar5;
    engine::Color RarityColor;
    int MonoSeriesComplete = 0;

    /// The rating at the last update; setting it also seeds the rating-change baseline once.
    int Cog() const { return cog_; }
    void Cog(int value);
    int PrevCog() const { return prevCog_; }

    /// The owned record of the model (remembered once found); null while not owned.
    std::shared_ptr<DataModel::CarData> GetCarData();
    const CarConfig& GetStockConfiguration() const { return Source; }
    /// The finish counter of the model's series-car-reward record; 0 without one.
    int GetRating() const;
    void UpdateIsClaimed();
    void UpdateProperties();
    void UpdateCarRankMarker();
    /// The first rank tier above the experience; the last tier from the last one's threshold on.
    const CarRacingRewardsConfig* GetNextRankConfig(int rating) const;
    /// The last technical tier whose threshold the rating reaches.
    const CarTechLevelsConfig* GetTechLevelConfig() const;

    /// Fills a car list tile: model, picture and colours, texts, stars and markers.
    void ApplyPropertiesToItem(ICarListItem& item);
    /// The owned car's picture, else the model's locked picture.
    void ApplyCarImage(ICarListItem& item);
    void ApplyImageAndColor(ICarListItem& item);
    void ApplyText(ICarListItem& item);
    void ApplyStars(ICarListItem& item);
    void ApplyMarkers(ICarListItem& item);

    void OnCarTechChanged(Events::Event& e);
    void OnCarRankUpdated(Events::Event& e);
    void OnCarHealthChanged(Events::Event& e);
    void OnCarFuelChanged(Events::Event& e);

private:
    void Listen(bool on);
    void UpdateCards(const DataModel::CarData& car);

    std::shared_ptr<DataModel::CarData> carData_;
    int cog_ = 0;
    int prevCog_ = -1;
};
