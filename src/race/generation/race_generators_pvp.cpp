/** @file race_generators_pvp.cpp The race against a PvP slot's rival. */
#include <algorithm>
#include <string>

#include "config/configurations.h"
#include "config/resource_constants.h"
#include "config/text_parse.h"
#include "core/console.h"
#include "core/convert_utils.h"
#include "core/extensions.h"
#include "garage/rules/card_utils.h"
#include "profile/pvp_slot.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/generation/generator_support.h"
#include "race/generation/race_generators.h"
#include "race/track/track_utility.h"
#include "state/global_data.h"

namespace RaceGenerators {

using namespace Support;

namespace {

/// Card entries "id:shown level" become bare ids with their stored levels; an entry that does
/// not read, or names a card the configuration does not know, is dropped from the car.
std::vector<DataModel::CarCardData> TakeCards(DataModel::CarData& car) {
    // Rewrites the car's card entries while collecting the list, so it must be given a car that
    // may be changed.
    std::vector<DataModel::CarCardData> cards;
    for (auto& entry : car.UpgradeCards) {
        if (!entry || entry->empty()) continue;
        const std::string text = *entry;
        const std::size_t colon = text.find(':');
        // "card_7:3" splits into the id "card_7" and the shown level 3. Without a colon there is
        // no level, and the whole text becomes the id.
        const auto shown = colon == std::string::npos ? std::nullopt : ConfigText::ParseInt(text.substr(colon + 1));
        const std::string id = text.substr(0, colon);
        // Turns the shown level into the stored one; no value here means that the id was not
        // recognised, which the warning tells apart from an entry that did not parse.
        const auto level = shown ? CardUtils::GetCardMetaLevel(id, *shown) : std::nullopt;
        if (!level) {
            Console::Warning("[RaceGenerators] PvP rival card '" + text + "' dropped: " +
                             (shown ? "unknown card id" : "not 'card id:level'"));
            // Empties the entry without erasing it, so the remaining cards keep their positions
            // and the loop's iterators stay valid.
            entry.reset();
            continue;
        }
        entry = id;
        DataModel::CarCardData card;
        card.Id = id;
        card.Level = *level;
        // Both levels start equal, so the card carries no difference between its last and present
        // level.
        card.LastLevel = *level;
        cards.push_back(card);
    }
    return cards;
}

}  // namespace

std::shared_ptr<RaceData> GeneratePvpRace(const PvpSlot& slot, std::shared_ptr<DataModel::CarData> player) {
    const auto& config = GlobalData::Configurations;
    // An absent car or model gives an empty name, which keeps the error message below printable.
    const std::string model = slot.carData ? slot.carData->Model.value_or("") : std::string();
    if (!slot.carData || config->Cars_dic.find(model) == config->Cars_dic.end()) {
        Console::Error("[RaceGenerators] the PvP slot's car model '" + model + "' is not in the configuration: no race");
        return nullptr;
    }
    auto race = std::make_shared<RaceData>();
    race->Origin = RaceOrigin::PVP;
    race->PlayerMember = std::make_shared<RaceMember>(std::move(player), RaceMemberType::Player);
    if (const auto& user = GlobalData::UserProfile; user && race->PlayerMember->Info)
        race->PlayerMember->Info->Rating =
            UserProfileExtensions::GetResource(*user, DataModel::Constants::ResourceIdConstants::PVP_POINTS);

    // TakeCards changes the card texts, so it works on a copy. The slot keeps its "id:level"
    // entries and can be used to build the race again.
    auto car = std::make_shared<DataModel::CarData>(*slot.carData);
    const auto cards = TakeCards(*car);
    auto info = std::make_shared<RaceMemberInfo>(RaceMemberInfo::GenerateBot());
    info->Flag = slot.flag;
    info->Nickname = slot.name;
    // The slot stores a level, so experience is taken as that level's minimum. It stays 0 when the
    // level has no row.
    info->Experience = 0;
    for (const auto& level : config->Levels)
        if (level.index == slot.level) info->Experience = level.minExp;
    info->Rating = slot.pvp_points;
    info->UpgradeCards.assign(cards.begin(), cards.end());
    auto rival = std::make_shared<RaceMember>(car, RaceMemberType::Bot, info);
    // Comes after TakeCards, as it needs both the collected cards and the car whose entries are
    // already bare ids.
    rival->Parameters = std::make_shared<RaceMemberParameters>(cards, *car);
    SetAvatar(*rival, slot.avatar);

    // A ghost run is the fallback: it serves "GhostRaces", an absent kind and, with a warning, an
    // unknown one.
    RaceOrigin kind = RaceOrigin::GhostRaces;
    const std::string type = slot.raceType.value_or("");
    if (type == "DragNRace") kind = RaceOrigin::DragNRace;
    else if (type == "DragRacers") kind = RaceOrigin::DragRacers;
    else if (!type.empty() && type != "GhostRaces")
        Console::Warning("[RaceGenerators] PvP slot race kind '" + type + "' is unknown: a ghost run is raced");

    // The kind must be settled first, since it selects the track as well as the lanes, replays and
    // look set below.
    race->Track = GenerateTrackData(TrackUtility::GetTrack(kind));
    if (!race->Track) return nullptr;
    RaceMember& me = *race->PlayerMember;
    race->StartType = RaceStartType::Standing;
    switch (kind) {
        case RaceOrigin::DragNRace:
            me.TrajectoryId = "lane_2";
            me.TimeOffset = 0;
            rival->TrajectoryId = "lane_3";
            // Built from the lane just assigned, giving "lane_3_race_01"; changing the lane also
            // changes which replay is asked for.
            rival->Replay = rival->TrajectoryId + "_race_01";
            race->Track->BotParametersTrigger = false;
            race->prerenderSettings = "DriftTrains2F";
            break;
        // The one kind here that turns the minigame off and sets the type to Drag. It leaves the
        // bot trigger as GenerateTrackData set it, whereas the other two switch it off.
        case RaceOrigin::DragRacers:
            race->StartMinigame = false;
            me.TrajectoryId = "lane_3";
            rival->TrajectoryId = "lane_2";
            rival->Replay = Extensions::GetRandom(std::vector<std::string>{"nitro_01", "nitro_02", "nitro_03"});
            race->Type = RaceType::Drag;
            race->prerenderSettings = "DragRacers2";
            break;
        // Player and rival share lane_3, and the rival is shown as a white ghost. Its replay is
        // picked at random from the two listed.
        default:
            me.TrajectoryId = "lane_3";
            rival->TrajectoryId = "lane_3";
            rival->Replay = Extensions::GetRandom(std::vector<std::string>{"lane_3_to_all_00", "lane_3_to_all_01"});
            rival->IsGhost = CarVisualMode::WHITE_GHOST;
            rival->TimeOffset = 0.0001f;
            race->Track->BotParametersTrigger = false;
            race->prerenderSettings = "TimeTrials2";
            break;
    }
    race->BotMembers.push_back(rival);
    return race;
}

}  // namespace RaceGenerators
