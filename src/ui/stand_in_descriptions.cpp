/** @file stand_in_descriptions.cpp One line per screen and dialog on what its stand-in stands in for. */
#include "ui/stand_in_descriptions.h"

#include <map>

namespace {

const std::map<ScreenType, const char*>& ScreenLines() {
    static const std::map<ScreenType, const char*> lines{
        {ScreenType::TourChaptersScreen, "the chapters of the racing tour"},
        {ScreenType::TourMissionsScreen, "the missions of one tour chapter"},
        {ScreenType::TourDetails, "the details and prizes of one tour mission"},
        {ScreenType::GarageTour, "the garage opened to prepare a car for a tour mission"},
        {ScreenType::Style, "the styling editor's choice of what to restyle on the car"},
        {ScreenType::StyleParts, "the styling of body parts (bumpers, spoilers, hoods)"},
        {ScreenType::StyleGlassPaint, "the tint of the car's glass"},
        {ScreenType::StyleWheels, "the choice of wheel rims"},
        {ScreenType::StyleWheelsPaints, "the paint of the wheel rims"},
        {ScreenType::StyleDecals, "the vinyls and decals on the body"},
        {ScreenType::StyleBodyPaint, "the body paint and its finish"},
        {ScreenType::StyleWheelsEditor, "the wheels' size, width and offset"},
        {ScreenType::CarUpgradeCardsTour, "the upgrade cards of a car being prepared for a tour"},
        {ScreenType::DebugTrack, "the debug track for trying cars and races"},
        {ScreenType::Contracts, "the sponsor contracts and their tasks"},
        {ScreenType::DriftTrains, "drift train races"},
        {ScreenType::TimeTrials, "time trial races"},
        {ScreenType::CrowdRaces, "crowd races"},
        {ScreenType::DragRacers, "drag races with manual gear shifts"},
        {ScreenType::Benchmark, "the graphics benchmark"},
    };
    return lines;
}

const std::map<std::string, const char*>& DialogLines() {
    static const std::map<std::string, const char*> lines{
        {"ErrorUnknownNetworkError", "the notice of an unknown network error"},
        {"DisableAds", "the offer to turn advertisements off"},
        {"Settings", "the game settings"},
        {"Achievements", "the player's achievements and their rewards"},
        {"ShowFullLog", "the in-game log"},
        {"BuyVip", "the offer of the VIP subscription"},
        {"BuyCrateKeys", "the purchase of crate keys"},
        {"RewardedVideo", "an advertisement watched for a reward"},
        {"AdsQuest", "the quest of advertisements to watch for rewards"},
        {"EventLuckyChipsInfo", "the rules of the lucky-chips event"},
        {"RestoreSharedFuel", "the refuelling of the shared fuel"},
        {"PathToGlory", "a series' path to glory and its rewards"},
        {"LevelPathToGlory", "the player's path to glory: the rewards of each player level"},
        {"LevelUpRewards", "the rewards of a new player level"},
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
        {"Market", "the market of crates, cards and currencies"},
        {"MarketConfirmation", "the confirmation of a purchase in the market"},
        {"CratesInfoMarket", "what the market's crates hold"},
        {"MarketCrateInfo", "what one market crate holds"},
        {"LeagueCrateStaticInfo", "what a league crate holds"},
        {"CrateChanceInfoDialog", "the chances of each prize of a crate"},
        {"Crate4KeysLootInfo", "what the four-key crate holds"},
        {"Crate4Keys", "the crate opened with four keys"},
        {"LeagueCrateInfo", "a league crate in its slot and the time until it opens"},
        {"LeaguesInfoDialog", "the leagues, their ranks and the points they need"},
        {"LeagueCrateOpeningDialog", "the opening of a crate and the loot it gives"},
        {"QuestMissions", "the daily quests and their rewards"},
        {"CrateMissions", "the missions that open the crown crate"},
        {"Career", "the career's series and their races"},
        {"Tournament", "the rules and prizes of the tournament"},
        {"MonoSeries", "the mono series: races for one car model"},
        {"MonoSeriesCarSelection", "the choice of a car for a mono series"},
        {"PvPCarSelection", "the choice of a car for a PvP race"},
        {"SelectTournament", "the choice of a tournament"},
        {"TournamentCarPrepare", "the preparation of a car for a tournament"},
        {"TournamentUCardSelection", "the choice of upgrade cards for a tournament race"},
        {"RaceLevelUpUser", "the player's new level after a race"},
        {"RaceFirstTimeRewards", "the prizes of a race won for the first time"},
        {"CarSponsoredReward", "the reward of a sponsored car"},
        {"ContractCarSelection", "the choice of a car for a contract"},
        {"TimeTasksCarsSelection", "the choice of cars for timed tasks"},
        {"TimeSlotsTasksCarsSelection", "the choice of cars for the timed task slots"},
        {"FpsGraph", "the frame-rate graph"},
        {"DebugServerUtilsDialog", "the debug tools of the game server"},
        {"RaceStartLights", "the start lights of a race"},
        {"Alerts/AdsErrorAlert", "the notice that an advertisement could not be shown"},
        {"Alerts/AvatarAlert", "the notice that an avatar is locked"},
        {"Alerts/TournamentTicketAlert", "the notice that there is no tournament ticket"},
        {"Alerts/DonutsTicketAlert", "the notice that there is no donuts ticket"},
        {"Alerts/NoCarOfThatClassAlert", "the notice that the player owns no car of the class asked for"},
        {"Alerts/NoFreeCrateSlotsAlert", "the notice that every crate slot is taken"},
        {"Alerts/MonoSeriesCogAlert", "the notice that the car's rating does not fit the mono series"},
        {"Alerts/CrateOpenAdsAlert", "the offer to open a crate by watching an advertisement"},
        {"Alerts/SkipCrateMissionsAlert", "the offer to skip the crate missions"},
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
