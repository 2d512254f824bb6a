/** @file stand_in_descriptions.cpp One line per screen and dialog on what its stand-in stands in for. */
#include "ui/stand_in_descriptions.h"

#include <map>

namespace {

const std::map<ScreenType, const char*>& ScreenLines() {
    static const std::map<ScreenType, const char*> lines{
        {ScreenType::Style, "the styling editor's choice of what to restyle on the car"},
        {ScreenType::StyleParts, "the styling of body parts (bumpers, spoilers, hoods)"},
        {ScreenType::StyleGlassPaint, "the tint of the car's glass"},
        {ScreenType::StyleWheels, "the choice of wheel rims"},
        {ScreenType::StyleWheelsPaints, "the paint of the wheel rims"},
        {ScreenType::StyleDecals, "the vinyls and decals on the body"},
        {ScreenType::StyleBodyPaint, "the body paint and its finish"},
        {ScreenType::StyleWheelsEditor, "the wheels' size, width and offset"},
        {ScreenType::Contracts, "the sponsor contracts and their tasks"},
        {ScreenType::DriftTrains, "drift train races"},
        {ScreenType::TimeTrials, "time trial races"},
        {ScreenType::CrowdRaces, "crowd races"},
        {ScreenType::DragRacers, "drag races with manual gear shifts"},
    };
    return lines;
}

const std::map<std::string, const char*>& DialogLines() {
    static const std::map<std::string, const char*> lines{
        {"ErrorUnknownNetworkError", "the notice of an unknown network error"},
        {"DisableAds", "the offer to turn advertisements off"},
        {"Settings", "the game settings"},
        {"BuyVip", "the offer of the VIP subscription"},
        {"BuyCrateKeys", "the purchase of crate keys"},
        {"RewardedVideo", "an advertisement watched for a reward"},
        {"EventLuckyChipsInfo", "the rules of the lucky-chips event"},
        {"PathToGlory", "a series' path to glory and its rewards"},
        {"LevelPathToGlory", "the player's path to glory: the rewards of each player level"},
        {"TutorialOpenCrate", "the tutorial step that opens the first crate"},
        {"TutorialMapToCarlist", "the tutorial step from the map to the car list"},
        {"TutorialMapToGarage", "the tutorial step from the map to the garage"},
        {"TutorialCarlistToGarage", "the tutorial step from the car list to the garage"},
        {"TutorialGarageToInstallParts", "the tutorial step from the garage to the parts"},
        {"TutorialPartsInstall", "the tutorial step that installs a part"},
        {"TutorialSecondRace", "the tutorial step that starts the second race"},
        {"TutorialMarketFreeCrate", "the tutorial step that takes the market's free crate"},
        {"TutorialPathToGloryPlayer", "the tutorial step on the player's path to glory"},
        {"TutorialPartsUpgrade", "the tutorial step that upgrades a part"},
        {"TutorialPathToGloryCar", "the tutorial step on a car's path to glory"},
        {"TutorialCombo", "the tutorial step on combos"},
        {"TutorialGarageToStyle", "the tutorial step from the garage to the styling editor"},
        {"TutorialStyleEditor", "the tutorial step in the styling editor"},
        {"CratesInfoMarket", "what the market's crates hold"},
        {"Crate4KeysLootInfo", "what the four-key crate holds"},
        {"Career", "the career's series and their races"},
        {"MonoSeries", "the mono series: races for one car model"},
        {"MonoSeriesCarSelection", "the choice of a car for a mono series"},
        {"PvPCarSelection", "the choice of a car for a PvP race"},
        {"ContractCarSelection", "the choice of a car for a contract"},
        {"RaceStartLights", "the start lights of a race"},
        {"Alerts/AdsErrorAlert", "the notice that an advertisement could not be shown"},
        {"Alerts/DonutsTicketAlert", "the notice that there is no donuts ticket"},
        {"Alerts/NoCarOfThatClassAlert", "the notice that the player owns no car of the class asked for"},
        {"Alerts/MonoSeriesCogAlert", "the notice that the car's rating does not fit the mono series"},
        {"Alerts/CrateOpenAdsAlert", "the offer to open a crate by watching an advertisement"},
    };
    return lines;
}

}  // namespace

std::string StandInDescription(ScreenType type) {
    auto it = ScreenLines().find(type);
    return std::string("Stands in for ") + (it != ScreenLines().end() ? it->second : "a screen not built yet") + ".";
}

std::string StandInDescription(const std::string& dialogName) {
    auto it = DialogLines().find(dialogName);
    return std::string("Stands in for ") + (it != DialogLines().end() ? it->second : "a dialog not built yet") + ".";
}

bool HasStandInDescription(ScreenType type) { return ScreenLines().contains(type); }

bool HasStandInDescription(const std::string& dialogName) { return DialogLines().contains(dialogName); }
