/** @file event_records.cpp Field tables of the event records. */
#include "config/event_records.h"

using ConfigJson::F;

namespace {
// Pairs JSON keys with pointers to the members they fill; from these tables the macros at the end
// generate `from_json` and `to_json` for the event records. On reading, `ReadRecord` walks a table
// in order and the member's type picks the `Read` overload; a bad value stops the walk with a
// `FieldError`, leaving earlier fields already filled. On writing, `WriteRecord` emits the same
// keys, so one table serves both directions. A member left out of its table would keep its default
// on loading and be absent on saving, with no error.
constexpr auto kChallengeFields = std::tuple{F("id", &ChallengeConfig::id), F("day", &ChallengeConfig::day),
                                             F("challengeType", &ChallengeConfig::challengeType),
                                             F("prize", &ChallengeConfig::prize)};

// A bad list entry is reported with its position. With `prizeSilver` given as [10, 20, "x"],
// reading "x" throws with an empty key, the list reader adds "[2]" and `ReadRecord` puts the
// field's key in front, giving "prizeSilver[2]".
constexpr auto kTournamentFields = std::tuple{
    F("id", &TournamentConfig::id), F("day", &TournamentConfig::day), F("name", &TournamentConfig::name),
    F("raceType", &TournamentConfig::raceType), F("carClass", &TournamentConfig::carClass),
    F("carRarity", &TournamentConfig::carRarity), F("carModels", &TournamentConfig::carModels),
    F("partRarity", &TournamentConfig::partRarity), F("partBrands", &TournamentConfig::partBrands),
    F("cogMin", &TournamentConfig::cogMin), F("cogMax", &TournamentConfig::cogMax),
    F("userLevel", &TournamentConfig::userLevel), F("looseMax", &TournamentConfig::looseMax),
    F("prizeSilver", &TournamentConfig::prizeSilver), F("prizeCardsAmount", &TournamentConfig::prizeCardsAmount),
    F("restartPrice", &TournamentConfig::restartPrice), F("enginePower", &TournamentConfig::enginePower),
    F("nitroPower", &TournamentConfig::nitroPower), F("mass", &TournamentConfig::mass),
    F("traction", &TournamentConfig::traction), F("gearbox", &TournamentConfig::gearbox),
    F("control", &TournamentConfig::control), F("maxSpeed", &TournamentConfig::maxSpeed),
    F("nitroTimeMax", &TournamentConfig::nitroTimeMax), F("nitroGeneration", &TournamentConfig::nitroGeneration)};

// Keys are looked up by their exact text and unknown ones are ignored, so a document that spells
// `prize_top10` as "prizeTop10" leaves that list as it was, without a message.
constexpr auto kChampionshipFields = std::tuple{
    F("id", &ChampionshipConfig::id), F("slot", &ChampionshipConfig::slot), F("day", &ChampionshipConfig::day),
    F("img", &ChampionshipConfig::img), F("title", &ChampionshipConfig::title),
    F("titleColor", &ChampionshipConfig::titleColor), F("titleRaceType", &ChampionshipConfig::titleRaceType),
    F("titleCarRarity", &ChampionshipConfig::titleCarRarity),
    F("titleCarClass", &ChampionshipConfig::titleCarClass), F("carClass", &ChampionshipConfig::carClass),
    F("carRarity", &ChampionshipConfig::carRarity), F("partRarity", &ChampionshipConfig::partRarity),
    F("partBrands", &ChampionshipConfig::partBrands), F("carModels", &ChampionshipConfig::carModels),
    F("starsMin", &ChampionshipConfig::starsMin), F("cogMin", &ChampionshipConfig::cogMin),
    F("cogMax", &ChampionshipConfig::cogMax), F("prize_top1", &ChampionshipConfig::prize_top1),
    F("prize_top10", &ChampionshipConfig::prize_top10), F("prize_top25", &ChampionshipConfig::prize_top25),
    F("prize_top100", &ChampionshipConfig::prize_top100), F("prize_top500", &ChampionshipConfig::prize_top500),
    F("prize_top1000", &ChampionshipConfig::prize_top1000), F("raceType", &ChampionshipConfig::raceType),
    F("track", &ChampionshipConfig::track), F("daytime", &ChampionshipConfig::daytime),
    F("trafficSet", &ChampionshipConfig::trafficSet), F("obstaclesSet", &ChampionshipConfig::obstaclesSet),
    F("police", &ChampionshipConfig::police), F("startType", &ChampionshipConfig::startType),
    F("playerTrajectory", &ChampionshipConfig::playerTrajectory), F("startTime", &ChampionshipConfig::startTime)};

// `prizes` and `money` are lists of text: a bare 100 is refused with "expected a list", while
// [100] loads as the one text "100".
constexpr auto kLuckyCarsFields = std::tuple{F("n", &LuckyCarsConfig::n), F("car", &LuckyCarsConfig::car),
                                             F("duration", &LuckyCarsConfig::duration),
                                             F("prizes", &LuckyCarsConfig::prizes), F("money", &LuckyCarsConfig::money)};

// `prize` must be a JSON list, but `importantPrize` is a single text and refuses one.
constexpr auto kTestDriveFields = std::tuple{F("nWin", &TestDriveConfig::nWin), F("car", &TestDriveConfig::car),
                                             F("prizeImg", &TestDriveConfig::prizeImg),
                                             F("prize", &TestDriveConfig::prize),
                                             F("importantPrize", &TestDriveConfig::importantPrize)};

// `nDonut` is an integer field, so 3.0 loads as 3 and 3.5 is refused; `sectorSpeed` keeps its
// fraction.
constexpr auto kDonutsFields = std::tuple{F("id", &DonutsConfig::id), F("type", &DonutsConfig::type),
                                          F("nDonut", &DonutsConfig::nDonut),
                                          F("sectorSpeed", &DonutsConfig::sectorSpeed)};
}  // namespace

// These expand to functions that must stay outside the unnamed namespace: they define what the
// header declares, and the JSON library finds them by looking in the namespace of the record type.
CONFIG_JSON_DEFINE(ChallengeConfig, kChallengeFields)
CONFIG_JSON_DEFINE(TournamentConfig, kTournamentFields)
CONFIG_JSON_DEFINE(ChampionshipConfig, kChampionshipFields)
CONFIG_JSON_DEFINE(LuckyCarsConfig, kLuckyCarsFields)
CONFIG_JSON_DEFINE(TestDriveConfig, kTestDriveFields)
CONFIG_JSON_DEFINE(DonutsConfig, kDonutsFields)
