/** @file map_arena_screen_context.h What the map hub shows: the selected car, markers, season, debug controls. */
#pragma once

#include <string>

#include "engine/ui/geometry.h"
#include "engine/ui/view_model.h"
#include "state/global_data.h"

/// Written only by the hub controller. Sprites are held as their resource paths ("Sprites/..."),
/// which is what a drawn control would load.
class MapArenaScreenContext : public engine::ui::ViewModel {
public:
    // Every property here is registered with the view model under a string equal to its member
    // name, so a rename has to change both. This one starts from the global debug switch instead
    // of false; UpdateVisibleButtons and OnDebugModeChanged copy the switch again later, because
    // the initial value is read once, at construction.
    engine::ui::ObservableProperty<bool> IsDebug{this, "IsDebug", GlobalData::IsDebug};
    engine::ui::ObservableProperty<bool> IsAdsButton{this, "IsAdsButton"};
    engine::ui::ObservableProperty<std::string> AdsButtonCounter{this, "AdsButtonCounter"};
    // DisplayPlayerCar writes this before it refreshes the texts, since UpdateCarTexts reads it
    // back to choose CarOwnedText and IsShowCog.
    engine::ui::ObservableProperty<bool> IsClaimedCar{this, "IsClaimedCar"};
    engine::ui::ObservableProperty<bool> IsShowChangeCarBtn{this, "IsShowChangeCarBtn"};
    // Markers are split into a visibility flag and a number. Nothing in this class links the two,
    // so writing a count does not show its marker, and the writer has to set both.
    engine::ui::ObservableProperty<bool> IsShowCarListMarkerBackground{this, "IsShowCarListMarkerBackground"};
    engine::ui::ObservableProperty<bool> IsShowCarListMarkerCounter{this, "IsShowCarListMarkerCounter"};
    engine::ui::ObservableProperty<bool> IsShowInstallPartMarker{this, "IsShowInstallPartMarker"};
    engine::ui::ObservableProperty<int> CarListMarkerCount{this, "CarListMarkerCount"};
    engine::ui::ObservableProperty<bool> IsShowInventoryMarker{this, "IsShowInventoryMarker"};
    engine::ui::ObservableProperty<int> InventoryMarkerCount{this, "InventoryMarkerCount"};
    engine::ui::ObservableProperty<bool> IsShowMarketShine{this, "IsShowMarketShine"};
    engine::ui::ObservableProperty<bool> IsShowMarketMarker{this, "IsShowMarketMarker"};
    engine::ui::ObservableProperty<int> MarketMarkerCount{this, "MarketMarkerCount"};
    engine::ui::ObservableProperty<bool> IsShowUpgradeMarker{this, "IsShowUpgradeMarker"};
    engine::ui::ObservableProperty<int> UpgradeMarkerCount{this, "UpgradeMarkerCount"};
    engine::ui::ObservableProperty<bool> IsShowChallengeMarker{this, "IsShowChallengeMarker"};
    engine::ui::ObservableProperty<int> ChallengeMarkerCount{this, "ChallengeMarkerCount"};
    engine::ui::ObservableProperty<bool> IsShowTournamentMarker{this, "IsShowTournamentMarker"};
    engine::ui::ObservableProperty<int> TournamentMarkerCount{this, "TournamentMarkerCount"};
    engine::ui::ObservableProperty<bool> CanClaim{this, "CanClaim"};
    engine::ui::ObservableProperty<std::string> BlueprintInfoText{this, "BlueprintInfoText"};
    // Written together with Cog for a car that is not claimed. For a claimed car UpdateCarTexts
    // refreshes Cog alone, so this text can still hold the value of an earlier car.
    engine::ui::ObservableProperty<std::string> CogText{this, "CogText"};
    // Fully transparent until a tech level configuration is found for an unclaimed car; then both
    // colours come from the hex texts of that level.
    engine::ui::ObservableProperty<engine::ui::Color> Color1{this, "Color1", engine::ui::Color{0, 0, 0, 0}};
    engine::ui::ObservableProperty<engine::ui::Color> Color2{this, "Color2", engine::ui::Color{0, 0, 0, 0}};
    engine::ui::ObservableProperty<std::string> CogIcon{this, "CogIcon"};
    engine::ui::ObservableProperty<std::string> CogColorImage{this, "CogColorImage"};
    // Decimal text of the selected car's cog value, rewritten for claimed and unclaimed cars
    // alike.
    engine::ui::ObservableProperty<std::string> Cog{this, "Cog"};
    // How far the unclaimed car's cog has moved from the start of its tech level to the start of
    // the next: 0 at the start of a level, and 1 on the last level, which has no next.
    engine::ui::ObservableProperty<float> Progress{this, "Progress"};
    engine::ui::ObservableProperty<std::string> SeasonTitle{this, "SeasonTitle"};
    engine::ui::ObservableProperty<bool> IsSeasonMarkerButton{this, "IsSeasonMarkerButton"};
    engine::ui::ObservableProperty<bool> IsRaceSponsoredPrizesMarkerCounter{this, "IsRaceSponsoredPrizesMarkerCounter"};
    engine::ui::ObservableProperty<int> RaceSponsoredPrizesMarkerCounter{this, "RaceSponsoredPrizesMarkerCounter"};
    engine::ui::ObservableProperty<bool> IsMonoSeriesBackgroundMarker{this, "IsMonoSeriesBackgroundMarker"};
    engine::ui::ObservableProperty<bool> IsMonoSeriesCounterMarker{this, "IsMonoSeriesCounterMarker"};
    engine::ui::ObservableProperty<int> MonoSeriesCounterMarker{this, "MonoSeriesCounterMarker"};
    engine::ui::ObservableProperty<float> UpgradeProgress{this, "UpgradeProgress"};
    engine::ui::ObservableProperty<std::string> UpgradeProgressText{this, "UpgradeProgressText"};
    engine::ui::ObservableProperty<bool> USlot6Locked{this, "USlot6Locked"};
    engine::ui::ObservableProperty<bool> ShowBlueprintsMarker{this, "ShowBlueprintsMarker"};
    engine::ui::ObservableProperty<std::string> BlueprintBackgroundIcon{this, "BlueprintBackgroundIcon"};
    engine::ui::ObservableProperty<std::string> BlueprintIcon{this, "BlueprintIcon"};
    engine::ui::ObservableProperty<float> BlueprintProgress{this, "BlueprintProgress"};
    engine::ui::ObservableProperty<std::string> BlueprintDescription{this, "BlueprintDescription"};
    // Resource path made of "Sprites/" and the icon name of the class of the car's stock
    // configuration.
    engine::ui::ObservableProperty<std::string> ClassIcon{this, "ClassIcon"};
    engine::ui::ObservableProperty<std::string> CarClassText{this, "CarClassText"};
    // The five star colours begin transparent, which differs from both later states:
    // UpdateCarTexts paints an earned star opaque white and a missing one opaque black.
    engine::ui::ObservableProperty<engine::ui::Color> StarColor1{this, "StarColor1", engine::ui::Color{0, 0, 0, 0}};
    engine::ui::ObservableProperty<engine::ui::Color> StarColor2{this, "StarColor2", engine::ui::Color{0, 0, 0, 0}};
    engine::ui::ObservableProperty<engine::ui::Color> StarColor3{this, "StarColor3", engine::ui::Color{0, 0, 0, 0}};
    engine::ui::ObservableProperty<engine::ui::Color> StarColor4{this, "StarColor4", engine::ui::Color{0, 0, 0, 0}};
    engine::ui::ObservableProperty<engine::ui::Color> StarColor5{this, "StarColor5", engine::ui::Color{0, 0, 0, 0}};

    /// The extra texts of the hub while the currency panel does not exist yet.
    engine::ui::ObservableProperty<std::string> SilverText{this, "SilverText"};
    engine::ui::ObservableProperty<std::string> GoldText{this, "GoldText"};
    // Shows the league rating points resource, as text like the silver and gold amounts.
    engine::ui::ObservableProperty<std::string> CupsText{this, "CupsText"};
    /// The selected car as the hub's texts show it: name, class and stars, owned or not.
    engine::ui::ObservableProperty<std::string> CarName{this, "CarName"};
    // Five characters, one per star: '*' for an earned star and '-' for a missing one, so three
    // stars read "***--".
    engine::ui::ObservableProperty<std::string> CarStarsText{this, "CarStarsText"};
    // A fixed English text, "owned" or "not owned"; unlike the class text it does not pass through
    // localization.
    engine::ui::ObservableProperty<std::string> CarOwnedText{this, "CarOwnedText"};
    // True for a car that is not claimed, and for every car while debug mode is on. It therefore
    // has to be recomputed when the debug switch changes, not just when the car does.
    engine::ui::ObservableProperty<bool> IsShowCog{this, "IsShowCog"};
};
