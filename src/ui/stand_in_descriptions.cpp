/** @file stand_in_descriptions.cpp One line per screen and dialog on what its stand-in stands in for. */
#include "ui/stand_in_descriptions.h"

#include <map>

namespace {

const std::map<ScreenType, const char*>& ScreenLines() {
    static const std::map<ScreenType, const char*> lines{
        {ScreenType::DriftTrains, "drift train races"},
        {ScreenType::TimeTrials, "time trial races"},
        {ScreenType::CrowdRaces, "crowd races"},
        {ScreenType::DragRacers, "drag races with manual gear shifts"},
    };
    return lines;
}

const std::map<std::string, const char*>& DialogLines() {
    // Keys match exactly, with case and folder: "Alerts/CrateOpenAdsAlert" is found,
    // "CrateOpenAdsAlert" is not. The table is built on the first call, so it is filled whenever a
    // lookup reaches it.
    static const std::map<std::string, const char*> lines{
        {"ErrorUnknownNetworkError", "the notice of an unknown network error"},
        {"DisableAds", "the offer to turn advertisements off"},
        {"Settings", "the game settings"},
        {"BuyVip", "the offer of the VIP subscription"},
        {"CratesInfoMarket", "what the market's crates hold"},
        {"Crate4KeysLootInfo", "what the four-key crate holds"},
        {"Career", "the career's series and their races"},
        {"PvPCarSelection", "the choice of a car for a PvP race"},
        {"RaceStartLights", "the start lights of a race"},
        {"Alerts/DonutsTicketAlert", "the notice that there is no donuts ticket"},
        {"Alerts/NoCarOfThatClassAlert", "the notice that the player owns no car of the class asked for"},
        {"Alerts/CrateOpenAdsAlert", "the offer to open a crate by watching an advertisement"},
    };
    return lines;
}

}  // namespace

std::string StandInDescription(ScreenType type) {
    auto it = ScreenLines().find(type);
    // TimeTrials gives "Stands in for time trial races.", and Map, which has no line, gives
    // "Stands in for a screen not built yet."
    return std::string("Stands in for ") + (it != ScreenLines().end() ? it->second : "a screen not built yet") + ".";
}

std::string StandInDescription(const std::string& dialogName) {
    auto it = DialogLines().find(dialogName);
    return std::string("Stands in for ") + (it != DialogLines().end() ? it->second : "a dialog not built yet") + ".";
}

bool HasStandInDescription(ScreenType type) { return ScreenLines().contains(type); }

bool HasStandInDescription(const std::string& dialogName) { return DialogLines().contains(dialogName); }
