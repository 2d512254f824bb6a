/** @file car_context.cpp Car tiles copied from the derived car state. */
#include "garage/state/car_context.h"

#include <algorithm>
#include <cctype>

#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/resources_manager.h"
#include "garage/rules/car_utils.h"
#include "garage/rules/configurations_extensions_ratings.h"
#include "garage/state/car_context_manager.h"
#include "profile/car_data.h"
#include "profile/car_data_extensions.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"

namespace {

// Fills the bindable tiles from state computed elsewhere. A full tile finds the model's shared
// CarContextGlobal through CarContextManager and copies its fields into observable properties,
// adding tier progress and pictures itself; the reduced tile works straight from the car record it
// was given. Nothing here follows events, so a tile shows the values of its last update. Layout
// offsets depend on ownership and blueprint count, which are read again from the profile.
const CarTechLevelsConfig* TierOf(int rating) {
    const CarTechLevelsConfig* found = nullptr;
    // The scan runs on after a match, so the rows must be in ascending cogMin order: with 0, 100
    // and 300, a rating of 150 ends on the 100 row.
    if (const auto& config = GlobalData::Configurations)
        for (const auto& tier : config->CarTechLevels)
            if (tier.cogMin <= rating) found = &tier;
    return found;
}

// Needs a tier taken from the loaded configuration, which is why neither a missing configuration
// nor an empty list is checked. Above the highest tier there is no row, so the last one comes back
// and Copy sees equal thresholds.
const CarTechLevelsConfig* NextTier(const CarTechLevelsConfig& tier) {
    const auto& config = GlobalData::Configurations;
    for (const auto& next : config->CarTechLevels)
        if (next.cogMin > tier.cogMin) return &next;
    return &config->CarTechLevels.back();
}

std::shared_ptr<engine::Texture2D> LockedPicture(const std::string& model) {
    std::string lower = model;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ResourcesManager::Load<engine::Texture2D>("Sprites/CarLocked/{0}", {lower});
}

}  // namespace

CarContext::CarContext(const std::string& model) {
    if (const auto& config = GlobalData::Configurations)
        if (auto it = config->Cars_dic.find(model); it != config->Cars_dic.end() && it->second) source_ = *it->second;
    // Set even when the lookup fails, because GetCarData and the manager lookup both match on this
    // id.
    source_.id = model;
}

std::shared_ptr<DataModel::CarData> CarContext::GetCarData() const {
    const auto& user = GlobalData::UserProfile;
    if (!user) return nullptr;
    for (const auto& car : user->Cars)
        if (car && car->Model == source_.id) return car;
    return nullptr;
}

void CarContext::UpdateProperties() { Copy(true, true); }
void CarContext::UpdatePropertiesNotImage() { Copy(false, false); }

// With the manager not instantiated, or no shared state for the model, Model is written and the
// other properties keep their values.
void CarContext::Copy(bool image, bool firstTime) {
    Model = source_.id;
    const auto car = GetCarData();
    if (!CarContextManager::IsInstantiated()) return;
    const auto global = CarContextManager::Instance()->GetCarGlobal(source_.id);
    if (!global) return;
    IsClaimed = car != nullptr;
    // A rating below 1 is taken as never computed. This has to run before the copies below, which
    // would otherwise take the defaults.
    if (firstTime && car && global->Cog() < 1) global->UpdateProperties();
    BluerpintsNotClaimed = global->BluerpintsNotClaimed;
    NoBlueprints = global->NoBlueprints;
    Style = global->Style;
    Cog = global->Cog();
    const auto& config = GlobalData::Configurations;
    const CarTechLevelsConfig* tier = config ? TierOf(car ? CarDataExtensions::GetCog(car.get(), false, true) : 0) : nullptr;
    if (tier) {
        const CarTechLevelsConfig* next = NextTier(*tier);
        // The last tier has nowhere further to go: its bar is full.
        CogProgress = next->cogMin == tier->cogMin
                          ? 1.0f
                          : static_cast<float>(Cog.Get() - tier->cogMin) / static_cast<float>(next->cogMin - tier->cogMin);
    } else {
        CogProgress = 0.0f;
    }
    if (image) GetImageCar();
    CanClaim = global->CanClaim;
    ExpLevel = global->ExpLevel;
    LevelText = global->LevelText;
    CanLevelUpgrade = global->CanLevelUpgrade;
    CanTechUpgrade = global->CanTechUpgrade;
    CanTechInstall = global->CanTechInstall;
    CanStarsUpgrade = global->CanStarsUpgrade;
    CanSkillUpgrade = global->CanSkillUpgrade;
    CanUpgrade = global->CanUpgrade;
    CanStyleUpgrade = global->CanStyleUpgrade;
    BlueprintsHint = global->BlueprintsHint;
    IsEventCar = global->IsEventCar;
    Health = global->Health;
    ColorStar1 = global->ColorStar1;
    ColorStar2 = global->ColorStar2;
    ColorStar3 = global->ColorStar3;
    ColorStar4 = global->ColorStar4;
    ColorStar5 = global->ColorStar5;
    if (tier && (car || !image)) ClassIcon = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {tier->cogImg});
}

void CarContext::GetImageCar() {
    const auto car = GetCarData();
    IsClaimed = car != nullptr;
    if (car) {
        Image = CarUtils::GetCarRender(car.get());
        ImageSide = nullptr;
    } else {
        Image = LockedPicture(source_.id);
    }
}

void CarContext::UpdateIsClaimed() {
    IsClaimed = GetCarData() != nullptr;
    UserData* user = GlobalData::UserProfile.get();
    // The id is tested before GetResource because reading a resource creates its entry.
    NoBlueprints = !user || source_.blueprintId.empty() || UserProfileExtensions::GetResource(*user, source_.blueprintId) <= 0;
}

void CarContext::UpdateLayout(int layout) {
    UpdateIsClaimed();
    // An owned car is treated as having blueprints, so its offsets become zero.
    NoBlueprints = !IsClaimed && NoBlueprints;
    // With b at 20, layout 0 gives (40, 20) and (0, -20), layout 1 gives (20, 20) and (-20, -20),
    // layout 2 gives (0, 20) and (-40, -20): the same 40 units of width go from the left, both
    // sides or the right. Other layout numbers leave the offsets alone.
    const float b = NoBlueprints ? 20.0f : 0.0f;
    if (layout == 0) {
        OffsetMin = engine::Vector2{2 * b, b};
        OffsetMax = engine::Vector2{0, -b};
    } else if (layout == 1) {
        OffsetMin = engine::Vector2{b, b};
        OffsetMax = engine::Vector2{-b, -b};
    } else if (layout == 2) {
        OffsetMin = engine::Vector2{0, b};
        OffsetMax = engine::Vector2{-2 * b, -b};
    }
}

CarContextSmall::CarContextSmall(std::shared_ptr<DataModel::CarData> car) : Source(std::move(car)) { UpdateProperties(); }

void CarContextSmall::UpdateProperties() {
    if (!Source) return;
    if (const CarTechLevelsConfig* tier = ConfigurationsExtensions::GetTechLevelConfig(*Source))
        ClassIcon = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {tier->cogImg});
    Cog = CarDataExtensions::GetCog(Source.get(), false, true);
    Image = CarUtils::GetCarRender(Source.get());
}
