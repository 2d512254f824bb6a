/** @file race_description_test.cpp Enumerations, goals, members and their cards, parameters, avatars and nicknames. */
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "car/drive/race_phase.h"
#include "profile/car_data_extensions_params.h"
#include "race/car_data_extensions_race.h"
#include "race/complexity_type.h"
#include "race/nickname_generator.h"
#include "race/race_data.h"
#include "race_fixture.h"

using namespace race_test;

namespace {

// A race record may give an enumeration as a number, so these values are part of the file format:
// "Type": 1 reads as Drag, and a number without a value is refused. Renumbering an entry would
// change what such records mean.
TEST(RaceEnumerations, KeepTheirFixedValues) {
    EXPECT_EQ(static_cast<int>(ComplexityType::HARD), 4);
    EXPECT_EQ(static_cast<int>(ComplexityType::NORMAL), 3);
    EXPECT_EQ(static_cast<int>(RaceGoalType::Autorace), 100);
    EXPECT_EQ(static_cast<int>(RaceOrigin::DragNRace), 20);
    EXPECT_EQ(static_cast<int>(RacePhase::StartMinigame), 10);
    EXPECT_EQ(static_cast<int>(RacePhase::Ready), 2);
    EXPECT_EQ(static_cast<int>(RacePhase::AfterFinish), 8);
    EXPECT_EQ(static_cast<int>(RaceStartType::CameraOnTail), 2);
    EXPECT_EQ(static_cast<int>(RaceType::Brake), 3);
    EXPECT_EQ(static_cast<int>(CarVisualMode::INVISIBLE_GHOTS), 3);
}

using Goals = testing_support::GlobalsTest;

// Parameters sit at integer indices and each keeps the kind it was set with. The readers convert
// only where nothing is lost, and answer -1 where they cannot.
TEST_F(Goals, ParametersKeepTheirKindAndTypedReadersConvert) {
    RaceGoal goal;
    goal.Type = RaceGoalType::TimeLimit;
    goal.AddParameter(0, 45);
    // The second AddParameter at index 0 leaves the 45 in place, as the reads below show.
    // SetParameter is the call for storing a value directly.
    goal.AddParameter(0, 99);  // an index is added once
    goal.SetParameter(1, 45.5f);
    goal.SetParameter(2, "12.5");
    goal.SetParameter(3, "fast");
    EXPECT_EQ(goal.GetParameter(0), RaceGoalParameter(45));
    EXPECT_EQ(goal.GetParameterAsFloat(0), 45);
    EXPECT_EQ(goal.GetParameterAsFloat(1), 45.5f);
    EXPECT_EQ(goal.GetParameterAsFloat(2), 12.5f);
    EXPECT_EQ(goal.GetParameterAsInt(0), 45);
    // This has to come before the read of index 7, which logs the very message searched for here.
    EXPECT_FALSE(Logged("is not present"));
    // The reader gives -1 instead of cutting 45.5 down to 45.
    EXPECT_EQ(goal.GetParameterAsInt(1), -1) << "a float is not read as an integer";
    EXPECT_EQ(goal.GetParameterAsFloat(7), -1);
    EXPECT_TRUE(Logged("RaceGoal.GetParameter with index [7] is not present. Type TimeLimit"));
    // A missing index yields an integer parameter holding -1, so a caller cannot tell it from a
    // stored -1 by the value alone.
    EXPECT_EQ(goal.GetParameter(8), RaceGoalParameter(-1));
}

using Members = RaceTest;

TEST_F(Members, MembersListBotsThenThePlayer) {
    RaceData race;
    // A race without a player or bots gives an empty list, not one with a null entry.
    EXPECT_TRUE(race.Members().empty());
    race.PlayerMember = std::make_shared<RaceMember>(Car(), RaceMemberType::Player);
    ASSERT_EQ(race.Members().size(), 1u);
    auto bot = std::make_shared<RaceMember>(Car(), RaceMemberType::Bot);
    // The same bot goes in twice on purpose. Members keeps duplicates, so the list is bot, bot,
    // player: three entries with the player last.
    race.BotMembers = {bot, bot};
    const auto all = race.Members();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], bot);
    EXPECT_EQ(all[2], race.PlayerMember);
    // With the player gone the list shrinks to the two bots, and no null is left in the last
    // place.
    race.PlayerMember.reset();
    EXPECT_EQ(race.Members().size(), 2u);
}

// The kept prizes are matched by their whole id: RAMP stays while RAMP_L goes, although it starts
// the same way. The survivors keep their order.
TEST_F(Members, ClearBonusPrizesKeepsTimeAndRamp) {
    RaceData race;
    for (auto id : {RaceBonusPrize::GOLD, RaceBonusPrize::TIME, RaceBonusPrize::RAMP, RaceBonusPrize::RAMP_L})
        race.BonusPrizes.push_back({std::string(id), 1});
    race.ClearBonusPrizes();
    ASSERT_EQ(race.BonusPrizes.size(), 2u);
    EXPECT_EQ(race.BonusPrizes[0].id, "TIME");
    EXPECT_EQ(race.BonusPrizes[1].id, "RAMP");
}

// Bots are drawn relative to the profile's rating and experience. The many draws make it
// practically certain that each possible value turns up, so the sets can be compared exactly and
// not just by their bounds.
TEST_F(Members, BotsRateJustAboveThePlayerWithinOneLevel) {
    std::set<int> ratings, levels;
    for (int i = 0; i < 200; ++i) {
        const RaceMemberInfo bot = RaceMemberInfo::GenerateBot();
        ratings.insert(bot.Rating);
        levels.insert(bot.Experience);
        ASSERT_TRUE(bot.Flag);
        // The configuration also lists a flag XX, which must never be drawn for a bot.
        EXPECT_TRUE(*bot.Flag == "RU" || *bot.Flag == "UA") << *bot.Flag;
        EXPECT_FALSE(bot.sn_accounts);
        ASSERT_TRUE(bot.Nickname);
        EXPECT_FALSE(bot.Nickname->empty());
    }
    EXPECT_EQ(ratings, (std::set<int>{1, 2, 3}));
    // Experience is the minimum of the drawn level. In the fixture level n starts at (n - 1) *
    // 100, so levels 1 and 2 give 0 and 100.
    EXPECT_EQ(levels, (std::set<int>{0, 100})) << "level 1 player: levels 1 and 2";

    // 450 lies in level 5, which starts at 400. There is no level 6 to draw, so the bots come from
    // levels 4 and 5, with 300 and 400 experience.
    user->UserProfileData->Resources["xp"] = 450;  // the last level
    user->UserProfileData->Resources["league_rating_points"] = 1000;
    // Without this the 0 and 100 of the first round would stay in the set and fail the comparison
    // below.
    levels.clear();
    for (int i = 0; i < 100; ++i) {
        const RaceMemberInfo bot = RaceMemberInfo::GenerateBot();
        levels.insert(bot.Experience);
        // At rating 1000 the bots lie 11 to 33 points above the player, against 1 to 3 points in
        // the first round: the margin grows with the player's rating.
        EXPECT_GE(bot.Rating, 1011);
        EXPECT_LE(bot.Rating, 1033);
    }
    EXPECT_EQ(levels, (std::set<int>{300, 400}));

    // Generating a bot must also work before any profile or configuration is loaded. It then has
    // no flag, and its rating is still at least 1. This part comes last because everything above
    // needs both globals.
    GlobalData::UserProfile.reset();
    GlobalData::Configurations.reset();
    const RaceMemberInfo alone = RaceMemberInfo::GenerateBot();
    EXPECT_GE(alone.Rating, 1);
    EXPECT_FALSE(alone.Flag);
}

// The card is a copy of the profile's values, with experience and rating taken from the xp and
// league_rating_points resources.
TEST_F(Members, ThePlayerCardCopiesTheProfile) {
    auto& profile = *user->UserProfileData;
    profile.Nickname = "Me";
    profile.Flag = "UA";
    profile.Resources["xp"] = 150;
    profile.Resources["league_rating_points"] = 70;
    DataModel::CarCardData card;
    card.Id = "uc_power";
    card.Level = 2;
    profile.CarUpgradeCards.push_back(card);
    const RaceMemberInfo me = RaceMemberInfo::GeneratePlayer();
    EXPECT_EQ(me.Nickname, "Me");
    EXPECT_EQ(me.Flag, "UA");
    EXPECT_EQ(me.Experience, 150);
    EXPECT_EQ(me.Rating, 70);
    ASSERT_EQ(me.UpgradeCards.size(), 1u);
    // An upgrade card is reduced to its id and level, the two values a rival's parameters are
    // later computed from.
    EXPECT_EQ(me.UpgradeCards[0], (DataModel::CarCardDataBase{"uc_power", 2}));
    // The player's card carries the accounts even though this test sets none, while a generated
    // bot has none at all.
    ASSERT_TRUE(me.sn_accounts);
}

// Constructing a bot draws its avatar and appends the name to rivalAvatars in the profile. The
// fixture configures exactly three avatars, so three bots use them up.
TEST_F(Members, AvatarsRepeatOnlyAfterAllWereShown) {
    std::set<std::string> firstRound;
    for (int i = 0; i < 3; ++i) {
        RaceMember bot(Car(), RaceMemberType::Bot);
        ASSERT_EQ(user->rivalAvatars.size(), static_cast<std::size_t>(i + 1));
        firstRound.insert(user->rivalAvatars.back());
    }
    EXPECT_EQ(firstRound, (std::set<std::string>{"a1", "a2", "a3"}));
    RaceMember fourth(Car(), RaceMemberType::Bot);
    // The fourth draw finds nothing unused, so the list is emptied and then holds only the new
    // name.
    EXPECT_EQ(user->rivalAvatars.size(), 1u) << "the shown list starts over";

    // The player without a signed-in account shows the default avatar; the holder's listeners
    // hear of it only when attached.
    RaceMember player(Car(), RaceMemberType::Player);
    // The constructor has already loaded the avatar once. A listener added now misses that load
    // and hears only the explicit LoadAvatar below.
    int heard = 0;
    player.Avatar->SourceLoaded.Add([&] { ++heard; });
    player.LoadAvatar();
    EXPECT_EQ(heard, 1);
    // Still one entry, left by the fourth bot: the player's avatar does not use up a rival's.
    EXPECT_EQ(user->rivalAvatars.size(), 1u);
}

TEST_F(Members, AvatarPicturesComeFromTheirResourcePathOnly) {
    auto picture = engine::Texture2D::Create(2, 2);
    // The picture must be registered before the member exists, because the constructor looks it
    // up.
    engine().resources().Register("Sprites/Avatars/avatar_default", picture);
    RaceMember player(Car(), RaceMemberType::Player);
    EXPECT_EQ(player.Avatar->Source, picture);

    // A signed-out account shows the default avatar too.
    auto info = std::make_shared<RaceMemberInfo>();
    info->sn_accounts = DataModel::SocialAccountsData{};
    info->sn_accounts->FacebookId = "fb";
    RaceMember rival(Car(), RaceMemberType::Bot, info);
    EXPECT_EQ(rival.Avatar->Source, picture);

    // GlobalData holds this same configuration object, so the next bot can draw only this entry.
    config->Avatars = {{"../avatar_default", "avatar", {}}};
    RaceMember bot(Car(), RaceMemberType::Bot);
    EXPECT_EQ(bot.Avatar->Source, nullptr) << "a name with a separator loads nothing";
}

// Replace swaps who is driving and keeps the place in the race: the lane and the time offset of
// the replaced member stay.
TEST_F(Members, ReplaceTakesCarCardParametersAndAvatarOnly) {
    RaceMember a(Car(), RaceMemberType::Bot);
    a.TrajectoryId = "lane_2";
    a.TimeOffset = 0.1f;
    auto info = std::make_shared<RaceMemberInfo>();
    info->Nickname = "Rival";
    RaceMember b(Car(3), RaceMemberType::Bot, info);
    a.Replace(b);
    EXPECT_EQ(a.CarData(), b.CarData());
    // The card is shared with the other member, not copied, so a later change to it shows in both.
    EXPECT_EQ(a.Info, info);
    EXPECT_EQ(a.Parameters, b.Parameters);
    EXPECT_EQ(a.Avatar, b.Avatar);
    EXPECT_EQ(a.TrajectoryId, "lane_2");
    EXPECT_EQ(a.TimeOffset, 0.1f);
}

TEST_F(Members, ParametersFollowCarCardsStarsAndRanges) {
    // The garage rule's example: range 100..300, +10 % at 2 stars, one 50-power card at level 2.
    DataModel::CarCardData card;
    card.Id = "uc_power";
    card.Level = 2;
    auto car = Car(2);
    car->UpgradeCards[0] = "uc_power";
    const RaceMemberParameters withCard({card}, *car);
    // At level 2 the card gives 50 * 1.2 = 60, a bonus of 0.6 of the range: 100 + 200 * 0.6 = 220.
    // The 10 % for two stars makes it 242.
    EXPECT_FLOAT_EQ(withCard.Power, 242);
    // For mass the star bonus is subtracted, since a lighter car is the better one. No card acts
    // on it, so it starts from the low end, 1000.
    EXPECT_FLOAT_EQ(withCard.Weight, 1000 * 0.9f);
    EXPECT_EQ(withCard.Gears.size(), 7u);
    EXPECT_EQ(withCard.MainGear, 3.5f);
    EXPECT_EQ(withCard.MaxBraking, 12);
    // The combo asks for one ROCKET card, which the car has, and adds 5 %. The spaces around the
    // text check that it is trimmed before it is compared.
    config->CarUpgradeCardsCombo.push_back({"car_a", 2, 5, {"enginePower"}, {" ROCKET:1 "}});
    EXPECT_FLOAT_EQ(RaceMemberParameters({card}, *car).Power, 242 * 1.05f);
    // Two ROCKET cards are now required and only one is fitted, so the bonus is gone.
    config->CarUpgradeCardsCombo.back().combo = {"ROCKET:2"};
    EXPECT_FLOAT_EQ(RaceMemberParameters({card}, *car).Power, 242);

    // Without the card in the profile the player's car is at the range's low end.
    const RaceMemberParameters plain(*car);
    EXPECT_FLOAT_EQ(plain.Power, 110);
    DataModel::CarData idle;
    idle.Model = "car_idle";
    // This model is inactive in the configuration, so Power is 1 and not taken from its range of
    // 100 to 300.
    EXPECT_EQ(RaceMemberParameters(idle).Power, 1);

    RaceMemberParameters ranged;
    // A factor of 1.5 goes past the high end. Power and top speed follow it, 100 + 200 * 1.5 = 400
    // and 200 + 60 * 1.5 = 290, while mass and collision stop at their upper limits.
    ranged.ModifyByRange(config->Cars[0], 1.5f);
    EXPECT_FLOAT_EQ(ranged.Power, 400) << "extrapolated";
    EXPECT_FLOAT_EQ(ranged.Weight, 1200) << "held at the high end";
    EXPECT_FLOAT_EQ(ranged.Collision, 2);
    EXPECT_FLOAT_EQ(ranged.SpeedMax, 290);
    EXPECT_TRUE(ranged.Gears.empty()) << "gears untouched";

    LeagueConfig league;
    league.enginePower = {200, 400};
    league.mass = {900, 1100};
    // With a league even power stops at the top of its range: factor 2 gives 400, not 600. What
    // the league has no range for, such as the wheel radius, comes from the car.
    const RaceMemberParameters byLeague(config->Cars[0], league, 2.0f);
    EXPECT_FLOAT_EQ(byLeague.Power, 400);
    EXPECT_FLOAT_EQ(byLeague.Weight, 1100);
    EXPECT_EQ(byLeague.WheelRadius, 0.33f);

    TournamentConfig tournament;
    tournament.enginePower = {10, 20};
    RaceMemberParameters byTournament;
    byTournament.Collision = 7;
    // Halfway through 10..20 is 15. A range the tournament leaves unset does not touch the value
    // already there, so Collision stays 7.
    byTournament.ModifyByTournament(tournament, 0.5f);
    EXPECT_FLOAT_EQ(byTournament.Power, 15);
    EXPECT_EQ(byTournament.Collision, 7);

    RaceMemberParameters coeffs;
    // The numbers are pairs of lower and upper bound, in the order nitro, grip, power, gearbox,
    // weight. Equal bounds fix the result, so only the gearbox is really drawn.
    coeffs.RandomizeCoeffs({1, 1, 2, 2, 3, 3, 0.5f, 0.6f, 4, 4});
    EXPECT_EQ(coeffs.NitroCoeff, 1);
    EXPECT_EQ(coeffs.GripCoeff, 2);
    EXPECT_EQ(coeffs.PowerCoeff, 3);
    EXPECT_GE(coeffs.GearboxCoeff, 0.5f);
    EXPECT_LE(coeffs.GearboxCoeff, 0.6f);
    EXPECT_EQ(coeffs.WeightCoeff, 4);
}

// A card bonus counts as at most the whole range. The grip of 400 would be a bonus of 4 and is cut
// to 1, so grip ends at the top of 1..2.
TEST_F(Members, ARivalCardsBonusIsClampedAndRated) {
    DataModel::CarCardData grip;
    grip.Id = "uc_grip";
    grip.Level = 1;
    auto car = Car(1);
    car->UpgradeCards[3] = "uc_grip";
    EXPECT_FLOAT_EQ(CarDataExtensions::CalculateCarParam(*car, {grip}, CarParameterType::GRIP), 2) << "bonus 4 clamps to 1";

    auto info = std::make_shared<RaceMemberInfo>();
    // The profile owns no cards here, so a grip of 2 can only come from the cards on the rival's
    // own info.
    info->UpgradeCards = {{"uc_grip", 1}};
    RaceMember bot(car, RaceMemberType::Bot, info);
    EXPECT_FLOAT_EQ(bot.Parameters->Grip, 2);
    auto& p = *bot.Parameters;
    EXPECT_EQ(CarDataExtensions::GetCog(bot),
              CarDataExtensions::CalculateCog(p.Power, p.Gearbox, p.Grip, p.Weight, p.Nitro));
    // The rating reads the parameters afresh on each call, so a change made through p counts at
    // once. The clan coefficient is applied on top of the plain formula.
    p.ClanCoeff = 0.1f;
    EXPECT_GT(CarDataExtensions::GetCog(bot), CarDataExtensions::CalculateCog(p.Power, p.Gearbox, p.Grip, p.Weight, p.Nitro));
    // p refers into these parameters and must not be used after this line.
    bot.Parameters.reset();
    EXPECT_THROW(CarDataExtensions::GetCog(bot), std::logic_error);
}

// The second argument stands in for the random draw, which makes each style reproducible: low
// draws change the capitals, a high one leaves the name alone.
TEST(Nicknames, DrawsPickTheCapitalsAndTheDecoration) {
    using namespace NicknameGenerator;
    EXPECT_EQ(DecorateName("Kalor", 0.05f), "KaLoR");
    EXPECT_EQ(DecorateName("Kalor", 0.2f), "KaloR");
    EXPECT_EQ(DecorateName("Kalor", 0.4f), "KAlOR");
    EXPECT_EQ(DecorateName("Kalor", 0.9f), "Kalor");
    // An empty name is returned as it is, even for a draw that would capitalise letters.
    EXPECT_EQ(DecorateName("", 0.05f), "");

    // The draw settles the kind of decoration: the same text on both sides, a prefix, an ending,
    // or nothing. The loops accept any entry of the matching table, so the tables can grow without
    // changing the test.
    const std::string framed = DecorateAdditional("Kalor", 0.2f);
    bool isFrame = false;
    for (auto s : symmetricPrefAndEnd) isFrame |= framed == std::string(s) + "Kalor" + std::string(s);
    EXPECT_TRUE(isFrame) << framed;
    const std::string prefixed = DecorateAdditional("Kalor", 0.3f);
    bool isPrefix = false;
    for (auto s : prefix) isPrefix |= prefixed == std::string(s) + "Kalor";
    EXPECT_TRUE(isPrefix) << prefixed;
    const std::string ended = DecorateAdditional("Kalor", 0.6f);
    bool isEnding = false;
    for (auto s : ending) isEnding |= ended == "Kalor" + std::string(s);
    EXPECT_TRUE(isEnding) << ended;
    EXPECT_EQ(DecorateAdditional("Kalor", 0.9f), "Kalor");

    std::set<std::string> names;
    for (int i = 0; i < 50; ++i) names.insert(GenerateNickname());
    // No fixture seeds the generator for this test, so a few repeated names are tolerated.
    EXPECT_GT(names.size(), 40u);
}

}  // namespace
