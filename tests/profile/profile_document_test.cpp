/** @file profile_document_test.cpp The profile as a JSON document: order, nulls, defaults and refusals. */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/console_capture.h"
#include "profile/serialize_extensions.h"
#include "profile/user_data.h"
#include "sample_profile.h"

namespace {

using SerializeExtensions::Deserialize;
using SerializeExtensions::Json;
using SerializeExtensions::Serialize;
using testing_support::SampleSave;

// Gives the keys in the order in which the document holds them, which the order checks below rely
// on.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// Dereferences the result unchecked, so the text must be valid JSON.
Json Parsed(const std::string& text) { return *SerializeExtensions::ParseDocument(text); }

TEST(ProfileDocument, RoundTripGivesTheSameRecords) {
    const UserSaveData original = SampleSave();
    const std::string text = Serialize(original);
    const auto read = Deserialize<UserSaveData>(text);
    ASSERT_TRUE(read);
    // Equal text proves that reading loses nothing that was written. It would also hold if the
    // writer left a field out, so single values are checked below as well.
    EXPECT_EQ(Serialize(*read), text);

    const DataModel::ProfileData& p = *read->UserProfileData;
    EXPECT_EQ(p.Nickname, "Grüße 🚗");
    EXPECT_EQ(p.IsIAPOffers, false);
    EXPECT_EQ(p.Created, testing_support::Utc(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(p.Created.Kind, DateTimeKind::Utc);
    EXPECT_EQ(p.UtcOffset, original.UserProfileData->UtcOffset);
    // The largest 32-bit int must pass unchanged.
    EXPECT_EQ(p.Resources.at("gold"), 2147483647);
    EXPECT_EQ(p.LastRaceMapTokenData->track, "track_7");
    EXPECT_EQ(p.PvpSlots.at(0).carData->Model, "rival");
    EXPECT_EQ(p.PvpSlots.at(0).rate, (DataModel::Constants::ResourceItem{"silver", 300}));
    EXPECT_FALSE(p.TimeSlotsTasks.at(0).Cars.has_value());
    // A null inside a list keeps its place as an entry without a value.
    EXPECT_EQ(p.ChampionshipLastUCardsSet->at(1), std::nullopt);
    // NaN is unequal to itself, so it needs isnan instead of a comparison.
    EXPECT_TRUE(std::isnan(p.TrackRecord.at(0).Time));
    EXPECT_TRUE(std::isinf(p.Achievements.at(0).Progress));
    EXPECT_EQ(p.Boosters.at(0).UsedInDay, 0.25f);
    const DataModel::CarData& car = *read->Cars->at(0);
    EXPECT_EQ(car.Id, original.Cars->at(0)->Id);
    EXPECT_EQ(car.UpgradeCards, original.Cars->at(0)->UpgradeCards);
    EXPECT_EQ(car.Vinyls, original.Cars->at(0)->Vinyls);
    EXPECT_EQ(car.Materials, original.Cars->at(0)->Materials);
    EXPECT_EQ(car.ExternalParts, original.Cars->at(0)->ExternalParts);
}

TEST(ProfileDocument, CompactWithKeysInDeclarationOrder) {
    const std::string text = Serialize(SampleSave());
    // Compact means no line breaks and no space after a colon or comma. The searches cover the
    // whole text, so the sample's own strings must not contain these sequences either.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find("\": "), std::string::npos);
    EXPECT_EQ(text.find(", "), std::string::npos);
    const Json doc = Parsed(text);
    EXPECT_EQ(Keys(doc), (std::vector<std::string>{"UserProfileData", "Cars"}));
    const Json& p = doc["UserProfileData"];
    const std::vector<std::string> keys = Keys(p);
    // Adding or removing a saved profile field changes this count, and the checks on the first,
    // fifth and last key notice a shift in the order.
    ASSERT_EQ(keys.size(), 140u);
    EXPECT_EQ(keys.front(), "IsAcceptPrivacyPolicy");
    EXPECT_EQ(keys[4], "Analytics");
    EXPECT_EQ(keys.back(), "LastViewedRewardedVideoDate");
    EXPECT_EQ(Keys(doc["Cars"][0]),
              (std::vector<std::string>{"Id", "IsActive", "Model", "Nickname", "Health", "Fuel", "LastFuelUpdate",
                                        "FinishCount", "Stars", "SlotLevels", "UpgradeCards", "ExternalParts",
                                        "Materials", "Skills", "Vinyls", "StanceId"}));
    // A derived record writes its own fields before its base's.
    EXPECT_EQ(Keys(p["CarUpgradeCards"][0]), (std::vector<std::string>{"CarModels", "LastLevel", "Id", "Level"}));
    EXPECT_EQ(Keys(p["CrateSlots"][0]), (std::vector<std::string>{"Id", "StartTime", "IsProcess", "slotIndex", "IsOpen"}));
    // The final price is computed, not stored, yet it is written, after the item's own fields.
    EXPECT_EQ(Keys(p["LeagueMarket"]["Items"][0]).back(), "PriceFinal");
    EXPECT_EQ(p["LeagueMarket"]["Items"][0]["PriceFinal"], 12);
    EXPECT_EQ(Keys(p["Analytics"]), (std::vector<std::string>{"RaceResults", "ActiveCars", "SilverUsingCounter",
                                                               "GoldUsingCounter", "CardPartUpgradeCounter",
                                                               "CardPartUpgradeMoneyCounter"}));
    EXPECT_EQ(Keys(p["RaceMapTokens"][0]),
              (std::vector<std::string>{"sectorID", "markerIndex", "raceOrigin", "complexityType", "track"}));
    EXPECT_EQ(Keys(p["PvpSlots"][0]), (std::vector<std::string>{"slot", "carData", "name", "playerID", "avatar", "flag",
                                                                "level", "pvp_points", "raceType", "rate"}));
    EXPECT_EQ(p["PvpSlots"][0]["rate"].dump(), R"({"Id":"silver","Amount":300})");
}

TEST(ProfileDocument, ValueForms) {
    const Json doc = Parsed(Serialize(SampleSave()));
    const Json& p = doc["UserProfileData"];
    const Json& car = doc["Cars"][0];
    EXPECT_EQ(p["IdDebug"], nullptr);
    EXPECT_EQ(p["IsIAPOffers"], false);
    EXPECT_EQ(p["PvpLastSlot"], nullptr);
    EXPECT_EQ(p["Created"], "2024-02-29T23:59:59Z");
    // A negative offset has one sign in front that covers the whole span, minus five and a half
    // hours.
    EXPECT_EQ(p["UtcOffset"], "-05:30:00");
    // A date that was never set is written as the minimum instant, not as null.
    EXPECT_EQ(p["StartTimePromoCar"], "0001-01-01T00:00:00Z");
    // Enumerations are written as their numbers, so renumbering a stage would change the meaning
    // of existing saves.
    EXPECT_EQ(p["TutorialProgress"], 96100);
    EXPECT_EQ(p["InterstitialAds"]["Group"], 4);
    // The resources come out in alphabetical order of their names, and negative amounts are kept.
    EXPECT_EQ(p["Resources"].dump(), R"({"fuel":-3,"gold":2147483647,"silver":1500})");
    // JSON has no number for NaN or infinity, so both are written as strings.
    EXPECT_EQ(p["TrackRecord"][0]["Time"], "NaN");
    EXPECT_EQ(p["Achievements"][0]["Progress"], "Infinity");
    EXPECT_EQ(p["TimeSlotsTasks"][0]["Cars"], nullptr);
    // Empty card slots stay in the list as null, because the position of a card tells its slot.
    EXPECT_EQ(car["UpgradeCards"].dump(), R"(["card_a",null,"card_c",null,null,"card_f"])");
    EXPECT_EQ(car["Materials"][0]["PaintColors"][1].dump(), R"({"r":10,"g":20,"b":30,"a":0})");
    // Floats in their shortest form.
    EXPECT_EQ(car["Vinyls"][0]["X"].dump(), "0.1");
    EXPECT_EQ(car["Vinyls"][0]["Scale"].dump(), "1.5");
    EXPECT_EQ(car["Vinyls"][0]["Angle"].dump(), "1e-07");
    EXPECT_EQ(car["Health"], 87);
    // This list belongs to the running session and must not get into the save.
    EXPECT_FALSE(p["Analytics"].contains("CurrentSessionRaceResults"));
}

TEST(ProfileDocument, OpenSlotReadsAsNotOpeningWhateverTheOrder) {
    // A slot cannot be open and opening at once, so an open one clears IsProcess. Both key orders
    // are tried, because a reader that applied the rule while setting IsOpen would let a later
    // IsProcess bring it back.
    for (const char* slot : {R"({"Id":"c","IsProcess":true,"IsOpen":true})", R"({"IsOpen":true,"IsProcess":true})"}) {
        const auto read = Deserialize<DataModel::CrateSlotData>(slot);
        ASSERT_TRUE(read) << slot;
        EXPECT_TRUE(read->IsOpen()) << slot;
        EXPECT_FALSE(read->IsProcess) << slot;
    }
    const auto opening = Deserialize<DataModel::CrateSlotData>(R"({"IsProcess":true,"IsOpen":false})");
    EXPECT_TRUE(opening->IsProcess);
}

TEST(ProfileDocument, ExtraKeysAreIgnoredAndMissingKeysKeepDefaults) {
    // Version and Future are keys that no record knows; they are skipped, the second with its
    // nested content.
    const auto read = Deserialize<UserSaveData>(
        R"({"Version":3,"UserProfileData":{"Nickname":"Ann","Future":{"a":[1,2]},"IsIAPOffers":true,)"
        R"("LeagueMarket":{"Items":[{"PriceAmount":35,"PriceDiscount":0.5,"PriceFinal":999}]}},"Cars":[{}]})");
    ASSERT_TRUE(read);
    const DataModel::ProfileData& p = *read->UserProfileData;
    EXPECT_EQ(p.Nickname, "Ann");
    EXPECT_EQ(p.IsIAPOffers, true);
    EXPECT_EQ(p.raceLeagueCupsValue, -1);
    EXPECT_EQ(p.TutorialProgress, TutorialStage::FIRST_RACE);
    EXPECT_EQ(p.CrateQuest.QuestNextIndex, 1);
    // The 999 in the document is ignored and the price is worked out again: half of 35 is 17.5,
    // which gives 18.
    EXPECT_EQ(p.LeagueMarket.Items.at(0).PriceFinal(), 18);
    ASSERT_EQ(read->Cars->size(), 1u);
    EXPECT_EQ(read->Cars->at(0)->SlotLevels[5], 1);
    // A car without an Id in the document still has one after reading.
    EXPECT_FALSE(read->Cars->at(0)->Id.empty());
}

TEST(ProfileDocument, NullsAndAbsentRoots) {
    const auto read = Deserialize<UserSaveData>(
        R"({"UserProfileData":{"IdRelease":null,"Nickname":null,"Boosters":null,"Bank":null,"LastRaceMapTokenData":null},"Cars":null})");
    ASSERT_TRUE(read);
    // A null car list stays apart from an empty one, whereas a null list of boosters below simply
    // becomes empty.
    EXPECT_FALSE(read->Cars.has_value());
    const DataModel::ProfileData& p = *read->UserProfileData;
    EXPECT_FALSE(p.IdRelease.has_value());
    // Where the record has a default in place of null, a null keeps it.
    EXPECT_EQ(p.Nickname, "NewPlayer");
    EXPECT_TRUE(p.Boosters.empty());
    EXPECT_EQ(p.LastRaceMapTokenData, nullptr);

    // An empty object is a valid document: reading succeeds and both roots are absent, which
    // callers must check before using them.
    const auto empty = Deserialize<UserSaveData>("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->UserProfileData, nullptr);
    EXPECT_FALSE(empty->Cars.has_value());
}

TEST(ProfileDocument, WrongShapesFailNamingTheField) {
    struct Case {
        std::string document;
        std::string error;  // part of the message
    };
    // Each message gives the path to the value, with list positions and map keys, as in
    // Boosters[1].UsedInDay. Numbers are never cut to fit: 1.5 is no int, 3000000000 is above
    // 2147483647, 300 is above a byte's 255 and 1e300 is beyond a float. A null is refused for an
    // int, and a date must exist and have no fraction of a second. The last row nests 200 deep,
    // over the limit of 64.
    const std::vector<Case> cases = {
        {R"({"UserProfileData":{"SessionNum":"3"}})", "UserProfileData.SessionNum: expected an int, got string"},
        {R"({"UserProfileData":{"SessionNum":1.5}})", "UserProfileData.SessionNum: expected an int, got 1.5"},
        {R"({"UserProfileData":{"SessionNum":3000000000}})", "UserProfileData.SessionNum: 3000000000 does not fit"},
        {R"({"UserProfileData":{"SessionNum":null}})", "UserProfileData.SessionNum: expected an int, got null"},
        {R"({"UserProfileData":{"IsAcceptPrivacyPolicy":1}})", "IsAcceptPrivacyPolicy: expected true or false"},
        {R"({"UserProfileData":{"Created":"2024-02-30T00:00:00Z"}})", "UserProfileData.Created: expected a date-time"},
        {R"({"UserProfileData":{"Updated":"2024-01-01T00:00:00.123Z"}})", "UserProfileData.Updated: expected a date-time"},
        {R"({"UserProfileData":{"UtcOffset":"3 hours"}})", "UserProfileData.UtcOffset: expected a time-span"},
        {R"({"UserProfileData":{"Resources":{"gold":"many"}}})", R"(UserProfileData.Resources["gold"]: expected an int)"},
        {R"({"UserProfileData":{"Boosters":[{},{"UsedInDay":1e300}]}})", "UserProfileData.Boosters[1].UsedInDay: 1e+300 does not fit a float"},
        {R"({"UserProfileData":{"Boosters":{}}})", "UserProfileData.Boosters: expected a list, got object"},
        {R"({"UserProfileData":{"CrateSlots":[null]}})", "UserProfileData.CrateSlots[0]: expected an object, got null"},
        {R"({"Cars":[{"SlotLevels":[1,2]}]})", "Cars[0].SlotLevels: expected 6 entries, got 2"},
        {R"({"Cars":[{"Materials":[{"PaintColors":[{"r":300}]}]}]})", "Cars[0].Materials[0].PaintColors[0].r: 300 is not a byte"},
        {R"({"Cars":[{"Vinyls":[{"X":"left"}]}]})", "Cars[0].Vinyls[0].X: expected a number, got string"},
        {R"({"Cars":[{"Model":7}]})", "Cars[0].Model: expected a string, got number"},
        {R"({"Cars":{"0":{}}})", "Cars: expected a list, got object"},
        {R"([1,2,3])", "expected an object, got array"},
        {R"({"UserProfileData":{"Nickname":"Ann"})", "parse error"},
        {"", "parse error"},
        {std::string(200, '[') + std::string(200, ']'), "nests deeper than 64 levels"},
    };
    const testing_support::ConsoleCapture console;
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Deserialize<UserSaveData>(c.document, &error)) << c.document;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.document << "\n  gave: " << error;
    }
    const auto errors = console.Errors();
    // Each refused document logs exactly one error, with the same opening words.
    ASSERT_EQ(errors.size(), cases.size());
    for (const std::string& e : errors) EXPECT_EQ(e.rfind("[SerializeExtensions] Cannot read the document: ", 0), 0u) << e;
}

TEST(ProfileDocument, BracketsInsideTextDoNotCountAsNesting) {
    // 200 brackets would exceed the nesting limit if those inside a string counted. The escaped
    // quote between them must not be taken for the end of the string, or the 100 braces after it
    // would count.
    const std::string nickname = std::string(100, '[') + "\\\"" + std::string(100, '{');
    const auto read = Deserialize<DataModel::ProfileData>(R"({"Nickname":")" + nickname + R"("})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Nickname, std::string(100, '[') + "\"" + std::string(100, '{'));
}

TEST(ProfileDocument, InvalidUtf8IsWrittenAsReplacementNotRefused) {
    DataModel::ProfileData p;
    // The byte 0xff never occurs in valid UTF-8. It is written as U+FFFD, whose three bytes are EF
    // BF BD, so one bad name cannot stop the whole profile from being saved.
    p.Nickname = "bad\xff";
    const auto read = Deserialize<DataModel::ProfileData>(Serialize(p));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Nickname, "bad\xEF\xBF\xBD");
}

TEST(ProfileDocument, IndentedOnRequest) {
    // The second argument asks for line breaks and an indent of two spaces; without it the text is
    // compact.
    const std::string text = Serialize(DataModel::SocialAccountsData{}, true);
    EXPECT_EQ(text.substr(0, 20), "{\n  \"GPGsId\": null,\n");
}

}  // namespace
