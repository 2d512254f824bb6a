/** @file configuration_sprite_names.cpp The picture fields of the tables, gathered. */
#include "config/configuration_sprite_names.h"

#include "config/configurations.h"

namespace ConfigurationSpriteNames {
namespace {

// Gathers into one set the picture names held by columns of many tables. Of makes one Add call per
// table and passes the columns as pointers to members, so a column of another row type does not
// compile. It only reads the lists, and needs neither their order nor the indexes.
template <typename Row, typename... Fields>
void Add(std::set<std::string, std::less<>>& names, const std::vector<Row>& rows, Fields... fields) {
    // The fold over the comma inserts each given column of the row in turn; the set drops repeats
    // and keeps the names sorted.
    for (const Row& row : rows) (names.insert(row.*fields), ...);
}

}  // namespace

std::set<std::string, std::less<>> Of(const Configurations& c) {
    std::set<std::string, std::less<>> names;
    Add(names, c.Resources, &ResourceConfig::image, &ResourceConfig::imageType, &ResourceConfig::imageBack,
        &ResourceConfig::imageBackground);
    Add(names, c.Bots, &BotConfig::icon);
    Add(names, c.RaceModes, &RaceModeConfig::icon);
    Add(names, c.CarClasses, &CarClassConfig::icon);
    Add(names, c.CarTechLevels, &CarTechLevelsConfig::cogImg);
    Add(names, c.Career, &CareerConfig::icon, &CareerConfig::img);
    Add(names, c.Tour, &TourConfig::raceTypeImg);
    Add(names, c.TourChapters, &TourChapterConfig::mainImage);
    Add(names, c.MonoSeries, &MonoSeriesConfig::img);
    Add(names, c.Bank, &BankConfig::image);
    Add(names, c.Championship, &ChampionshipConfig::img);
    Add(names, c.TestDrive, &TestDriveConfig::prizeImg);
    Add(names, c.Contracts, &ContractsConfig::icon);
    Add(names, c.Quests, &QuestsConfig::img);
    Add(names, c.Achievements, &AchievementsConfig::image);
    Add(names, c.TimeSlotsTasks, &TimeSlotsTasksConfig::image);
    return names;
}

}  // namespace ConfigurationSpriteNames
