/** @file car_context_global_apply.cpp Writing one car model's derived state into a car list tile. */
#include <algorithm>
#include <cctype>

#include "config/configurations.h"
#include "config/configurations_extensions_queries.h"
#include "core/resources_manager.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "garage/rules/car_utils.h"
#include "garage/state/car_context_global.h"
#include "garage/state/car_list_item.h"
#include "profile/car_data_extensions.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/widgets/progress_bar.h"

namespace {

// Writes the fields computed by UpdateProperties into the widgets of a list tile, so that update
// must have run before for the tile to be current. ApplyPropertiesToItem goes through picture and
// colours, texts, stars and markers in turn, and each step can also be called alone. A tile may
// lack a widget: the small helpers and the checks around them skip null ones. Ownership is looked
// up again in each step that depends on it and decides which parts are visible.
std::shared_ptr<engine::Sprite> Sprite(const std::string& pattern, const std::string& argument) {
    return ResourcesManager::Load<engine::Sprite>(pattern, {argument});
}

engine::ui::Color ToUi(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

// Switches the whole game object that holds the component, so its other components and children go
// with it.
void Show(engine::Component* component, bool on) {
    if (component) component->gameObject().SetActive(on);
}

void Fill(ProgressBar* bar, float value) {
    if (bar) bar->Fill(value);
}

void SetText(engine::ui::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

// The clamp keeps bars within 0 to 1; equal bounds give 0, which is the case for a car in the last
// tier.
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : std::clamp((v - a) / (b - a), 0.0f, 1.0f); }

// Null when the configuration or the blueprint's row is absent; the caller then leaves the
// backgrounds as they are.
const ResourceConfig* BlueprintConfig(const CarConfig& row) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    auto it = config->Resources_dic.find(row.blueprintId);
    return it == config->Resources_dic.end() ? nullptr : it->second;
}

}  // namespace

void CarContextGlobal::ApplyPropertiesToItem(ICarListItem& item) {
    // The model has to be set first, because ApplyMarkers reads it back from the item to decide on
    // the promo mark.
    item.Model(Source.id);
    ApplyImageAndColor(item);
    ApplyText(item);
    Show(item.ArendaMarker(), IsEventCar);
    ApplyStars(item);
    ApplyMarkers(item);
}

void CarContextGlobal::ApplyCarImage(ICarListItem& item) {
    engine::ui::RawImage* image = item.CarImage();
    // Leaving early also avoids making or loading a picture that nothing would show.
    if (!image) return;
    if (const auto car = GetCarData()) {
        image->texture = CarUtils::GetCarRender(car.get());
        // White leaves the rendered picture untinted. The locked picture below keeps whatever
        // colour the widget has.
        image->color = ToUi(engine::Color::White());
        return;
    }
    std::string lower = Source.id;
    // The name is lowercased to form the resource path. The unsigned char parameter matters, as
    // tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    image->texture = ResourcesManager::Load<engine::Texture2D>("Sprites/CarLocked/{0}", {lower});
}

void CarContextGlobal::ApplyImageAndColor(ICarListItem& item) {
    ApplyCarImage(item);
    league = Source.leagueLock;
    item.League(Source.leagueLock);
    const auto car = GetCarData();
    // Uses the rating stored by the last update, not a fresh one, and is null when that reaches no
    // tier.
    const CarTechLevelsConfig* tier = GetTechLevelConfig();
    const ResourceConfig* blueprint = BlueprintConfig(Source);
    const CarClassConfig* carClass = ConfigurationsExtensions::GetClassConfiguration(Source);
    if (auto* icon = item.CogClass(); icon && tier) icon->sprite = Sprite("Sprites/{0}", tier->cogImg);
    if (blueprint) {
        // Loaded once and shared by all the images in the list.
        const auto background = Sprite("Sprites/{0}", blueprint->imageBackground);
        for (engine::ui::Image* image : item.CogBG1())
            if (image) image->sprite = background;
        if (auto* image = item.BackgroundImage()) image->sprite = Sprite("Sprites/Cards/background/car_{0}", blueprint->rarity);
    }
    if (carClass) {
        if (auto* image = item.CarClass()) image->sprite = Sprite("Sprites/{0}", carClass->icon);
        if (auto* image = item.GlareImage()) image->sprite = Sprite("Sprites/UI/glare_{0}", carClass->type);
    }
    // Visibility is set in both directions, so a tile that showed a model in the other ownership
    // state comes out right.
    Show(item.BlueprintsProgress(), car != nullptr);
    Show(item.RankGroup(), car != nullptr);
    Show(item.ImageLocked(), car == nullptr);
    if (!car) {
        SetText(item.LockedText(), std::to_string(Source.cupsLock));
        Fill(item.ProgressBar(), 0);
    } else if (!tier) {
        Fill(item.ProgressBar(), 0);
    } else {
        // A non-null tier comes from this very list, so the configuration is loaded and back() has
        // a row to return.
        const auto& tiers = GlobalData::Configurations->CarTechLevels;
        // Stays on the last row when no threshold lies above the current tier.
        const CarTechLevelsConfig* next = &tiers.back();
        for (const auto& row : tiers)
            if (row.cogMin > tier->cogMin) {
                next = &row;
                break;
            }
        // Computed anew while the tier rests on the stored rating, so the two can differ; the
        // clamp then keeps the bar in range. With thresholds 100 and 300, a rating of 150 fills a
        // quarter.
        const int rating = CarDataExtensions::GetCog(car.get(), false, true);
        Fill(item.ProgressBar(), InverseLerp(static_cast<float>(tier->cogMin), static_cast<float>(next->cogMin), static_cast<float>(rating)));
    }
    if (auto* border = item.Border()) border->color = ToUi(RarityColor);
}

void CarContextGlobal::ApplyText(ICarListItem& item) {
    const auto car = GetCarData();
    SetText(item.CogValue(), std::to_string(cog_));
    SetText(item.RankLvl(), car ? std::to_string(car->FinishCount) : "0");
    Fill(item.RankProgress(), RankProgress);
    SetText(item.Blueprints(), BlueprintsHint);
    // The star cap is tested first because BlueprintsNeed is not refreshed there. Below it the
    // ratio is passed on unclamped: 30 blueprints for a price of 20 give 1.5.
    if (car && car->Stars >= Source.starsMax) Fill(item.BlueprintsProgress(), 0);
    // A price of nothing is met: the bar shows full rather than dividing by zero.
    else Fill(item.BlueprintsProgress(), BlueprintsNeed > 0 ? static_cast<float>(BlueprintsHave) / static_cast<float>(BlueprintsNeed) : 1.0f);
}

void CarContextGlobal::ApplyStars(ICarListItem& item) {
    const bool owned = GetCarData() != nullptr;
    const engine::Color colours[] = {ColorStar1, ColorStar2, ColorStar3, ColorStar4, ColorStar5};
    const std::vector<engine::ui::Image*> stars = item.Stars();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]) continue;
        Show(stars[i], owned);
        // Five colours exist, so further star images are shown in the colour they already have.
        if (owned && i < std::size(colours)) stars[i]->color = ToUi(colours[i]);
    }
}

void CarContextGlobal::ApplyMarkers(ICarListItem& item) {
    Show(item.MarkerInstall(), CanTechInstallBetterCount > 0 || CanTechUpgrade || CanTechInstall);
    Show(item.MarkerUpgrade(), CanStarsUpgrade);
    // CanClaim brings this marker to models not owned yet, when enough blueprints are held.
    Show(item.MarkerGolden(), CanStarsUpgrade || CanClaim || CanTechInstallNewCount > 0 || IsRankPrizeAvailable);
    const auto& user = GlobalData::UserProfile;
    // PromoCar is tested before it is dereferenced; without a profile or a promo car the mark is
    // switched off.
    const bool promo = user && user->UserProfileData && user->UserProfileData->PromoCar && *user->UserProfileData->PromoCar == item.Model();
    item.SetPromo(promo);
}
