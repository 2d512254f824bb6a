/** @file car_data_extensions_test.cpp A car's look taken from another car, its digest, its plate text and tuning points. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "config/configurations.h"
#include "core/hash_md5.h"
#include "profile/car_data_extensions.h"
#include "profile/car_data_extensions_look.h"
#include "profile/tuning_utils.h"
#include "state/global_data.h"

using namespace CarDataExtensions;
using DataModel::CarData;
using DataModel::ExternalPartType;

namespace {

// The look replaces what the target had, while its Id, nickname and stars stay its own.
TEST(CarLook, CopyTakesTheLookAndDropsPartsOfNoKnownType) {
    CarData source;
    source.Model = "coupe";
    source.StanceId = "sport";
    // The cast makes a part whose type value is not one the copy accepts. It sits between two good
    // parts, so the test also shows that the rest keep their order: frame_000 moves from index 2
    // to 1.
    source.ExternalParts = {{"glass_001", ExternalPartType::glass}, {"x", static_cast<ExternalPartType>(2)},
                            {"frame_000", ExternalPartType::frame}};
    source.Materials = {{DataModel::MaterialType::body, DataModel::PaintType::Chrome, {"GoldChrome"}}};
    source.Vinyls.resize(2);
    CarData target;
    target.Model = "hatch";
    target.Nickname = "KEEP1";
    target.Stars = 3;
    const std::string id = target.Id;
    CopyVisuals(target, source);
    EXPECT_EQ(target.Model, "coupe");
    EXPECT_EQ(target.StanceId, "sport");
    ASSERT_EQ(target.ExternalParts.size(), 2u);
    EXPECT_EQ(target.ExternalParts[1].PartId, "frame_000");
    EXPECT_EQ(target.Materials, source.Materials);
    EXPECT_EQ(target.Vinyls.size(), 2u);
    EXPECT_EQ(target.Id, id);
    EXPECT_EQ(target.Nickname, "KEEP1");
    EXPECT_EQ(target.Stars, 3);
    EXPECT_EQ(source.ExternalParts.size(), 3u);  // the source keeps its own lists
    // Changing the target's list afterwards must not reach the source, so the lists have to be
    // separate copies.
    target.ExternalParts.clear();
    EXPECT_EQ(source.ExternalParts.size(), 3u);
}

TEST(CarLook, PlateTextKeepsConsonantsAndDigits) {
    struct Case {
        std::optional<std::string> nickname;
        std::string plate;
    };
    // The letters a, e, i, o, u, v and y go in either case, as do spaces, punctuation and
    // non-ASCII letters, and the result stops at nine characters. "Viper" loses V, i and e and
    // becomes "pr". A missing nickname becomes an empty text, not a missing one.
    for (const Case& c : {Case{"Viper", "pr"}, Case{"AEIOUVY aeiouvy", ""}, Case{"bcdfghjklmnpqrstwxz", "bcdfghjkl"},
                          Case{"R4z0r_X!", "R4z0rX"}, Case{"1234567890", "123456789"}, Case{"", ""},
                          Case{std::nullopt, ""}, Case{"Ж9б", "9"}}) {
        CarData car;
        car.Nickname = c.nickname;
        FixNickname(car);
        EXPECT_EQ(car.Nickname, c.plate) << c.nickname.value_or("(none)");
    }
}

TEST(CarLook, DigestCoversTheLookAndThePlateOnly) {
    CarData car;
    car.StanceId = "s1";
    car.Nickname = "Rcr77";
    // With no parts, materials or vinyls the three lists give "[][][]", followed by the quoted
    // stance and plate. A missing nickname is written as a bare null, so it digests differently
    // from an empty one.
    EXPECT_EQ(GetVisualsMD5Hash(car), HashMD5::Md5Sum(R"([][][]"s1""Rcr77")")) << "the five JSON texts joined";
    CarData plain;
    plain.StanceId = "s1";
    EXPECT_EQ(GetVisualsMD5Hash(plain), HashMD5::Md5Sum(R"([][][]"s1"null)"));

    car.ExternalParts = {{"disk_001", ExternalPartType::disk}};
    car.Materials = {{DataModel::MaterialType::body, DataModel::PaintType::Metallic, {"Red"}}};
    const std::string look = GetVisualsMD5Hash(car);
    CarData same = CarData::Copy(car);
    same.Fuel = 3;
    same.FinishCount = 900;
    same.UpgradeCards[0] = "uc_engine";
    EXPECT_EQ(GetVisualsMD5Hash(same), look) << "progress, fuel and cards are no part of the look";
    // Applies one change to a fresh copy of the car, so the changes below do not add up and each
    // must alter the digest by itself.
    auto changed = [&](auto change) {
        CarData other = CarData::Copy(car);
        change(other);
        return GetVisualsMD5Hash(other) != look;
    };
    EXPECT_TRUE(changed([](CarData& c) { c.Materials[0].Paints = {"Blue"}; }));
    EXPECT_TRUE(changed([](CarData& c) { c.ExternalParts[0].PartId = "disk_002"; }));
    EXPECT_TRUE(changed([](CarData& c) { c.Vinyls.resize(1); }));
    EXPECT_TRUE(changed([](CarData& c) { c.StanceId = "s2"; }));
    EXPECT_TRUE(changed([](CarData& c) { c.Nickname = "Rcr78"; }));
}

TEST(Tuning, PointsRecordedForTheModel) {
    DataModel::ProfileData profile;
    EXPECT_EQ(TuningUtils::GetTuningPoints(profile, "hatch"), 0);
    // The model is listed twice and the first record counts, 17 and not 99. With no record at all
    // the answer above is 0.
    profile.CarTunings = {{"coupe", 4}, {"hatch", 17}, {"hatch", 99}};
    EXPECT_EQ(TuningUtils::GetTuningPoints(profile, "hatch"), 17);
}

}  // namespace
