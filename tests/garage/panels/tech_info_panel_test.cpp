/** @file tech_info_panel_test.cpp The technical panel's header, its single and comparison modes, and its combo markers. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/resources_manager.h"
#include "engine/ui/data_binding.h"
#include "garage/cards/u_card_combo_panel.h"
#include "garage/panels/tech_info_panel.h"
#include "garage/state/car_context_manager.h"
#include "profile/base64.h"
#include "profile/security_utils.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/global_settings.h"

namespace {

using Color = engine::ui::Color;
using Stem = TechInfoPanelContext::Stem;

// Four distinct colours, so an equality check can tell the default text from the default bar, and
// a gain from a loss.
constexpr Color kText{0.1f, 0.1f, 0.1f, 1}, kBar{0.2f, 0.2f, 0.2f, 1}, kUp{0, 1, 0, 1}, kDown{1, 0, 0, 1};

// Puts one TechInfoPanel on an object that already carries a DataContext with a
// TechInfoPanelContext. Settings and configurations are loaded before that object exists, and the
// tests read the results through panel->context.
class TechPanel : public testing_support::GlobalsTest {
protected:
    TechPanel() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        auto& object = engine().CreateObject("Tech");
        object.AddComponent<engine::ui::DataContext>(std::make_shared<TechInfoPanelContext>());
        panel = &object.AddComponent<TechInfoPanel>();
        panel->colorTextDefault = kText;
        panel->colorProgressDefault = kBar;
        panel->colorPositive = kUp;
        panel->colorNegative = kDown;
        // A frame runs here, before any test reads panel->context.
        Frames(1);
    }
    // The profile sits in a static and would otherwise outlive the fixture.
    ~TechPanel() override { GlobalData::UserProfile.reset(); }

    /// The built-in configuration with `change` made to its document.
    static void LoadChanged(const std::function<void(nlohmann::json&)>& change) {
        // The asset is Base64 text over encrypted JSON, so it is decoded and decrypted before
        // parsing. The edited document goes to Configurations::Load as plain JSON text.
        const auto asset = ResourcesManager::Load<engine::TextAsset>(GlobalSettings::PATH_CONFIG_INBUILD);
        const auto bytes = Base64::Decode(asset->text);
        auto document = nlohmann::json::parse(*SecurityUtils::Decrypt(*bytes, SecurityUtils::ConfigPassPhrase(), nullptr));
        change(document);
        // Replaces the global configuration. Car() looks in Cars_dic on each call, so a record
        // made after this comes from the changed row.
        GlobalData::Configurations = Configurations::Load(document.dump());
    }
    /// The first car's gain per star set to `percent` for its second star.
    static void SecondStarGains(int percent) {
        // The array is indexed by stars minus one: entry 0 belongs to one star and `percent` to
        // two. With 10, Car(2) is stronger than Car(1) by its stars alone.
        LoadChanged([percent](nlohmann::json& d) {
            for (auto& row : d["Cars"])
                if (row["id"] == "hatch_gt") row["skillsMultPerStar"] = {0, percent, 20, 30, 40, 50};
        });
    }
    // Tests hold Car(1) and Car(2) side by side, so two calls have to give separate records.
    std::shared_ptr<DataModel::CarData> Car(int stars) {
        auto car = ConfigurationsExtensions::ToCarData(*GlobalData::Configurations->Cars_dic.at("hatch_gt"));
        car->Stars = stars;
        return car;
    }
    // Pointers into the live context, so a list taken once shows later updates too. The rating is
    // not a Stem and is checked on its own.
    std::vector<Stem*> Stems() {
        TechInfoPanelContext& c = *panel->context;
        return {&c.Acceleration, &c.MaxSpeed, &c.Gearbox, &c.Grip, &c.Control, &c.NitroAcceleration, &c.NitroGeneration,
                &c.NitroTime, &c.Collision};
    }
    // Stores the new object's handle in the panel's slot and returns the object, so a test can
    // read the active state that UpdateCombo leaves on it.
    engine::GameObject& Marker(engine::Handle<engine::GameObject>& slot, const std::string& name) {
        auto& object = engine().CreateObject(name);
        slot = object.GetHandle();
        return object;
    }

    // Points at the component on the "Tech" object; the fixture does not own it.
    TechInfoPanel* panel = nullptr;
};

TEST_F(TechPanel, ARecordAgainstItselfChangesNothingAndTheStarsFollowTheRecord) {
    const auto car = Car(0);
    // The first record is the one displayed, the second the one it is measured against. The same
    // car on both sides leaves no difference to colour.
    panel->UpdateContext(*car, *car);
    const TechInfoPanelContext& c = *panel->context;
    for (Stem* stem : Stems()) {
        EXPECT_FLOAT_EQ(stem->Add.Get(), 0);
        EXPECT_EQ(stem->ColorProgress.Get(), kBar);
        EXPECT_EQ(stem->ColorValue.Get(), kText);
    }
    EXPECT_EQ(c.CogTextColor.Get(), kText);
    EXPECT_EQ(c.CogText.Get(), std::to_string(c.Cog.Get()));
    EXPECT_GT(c.Cog.Get(), 0);
    EXPECT_GE(c.CogMax.Get(), c.Cog.Get());
    const Color black{0, 0, 0, 1};
    // With no stars, all five take the unlit colour.
    for (const auto* star : {&c.Star1Color, &c.Star2Color, &c.Star3Color, &c.Star4Color, &c.Star5Color}) EXPECT_EQ(star->Get(), black);

    // With three stars the third takes the rating's own colour, while the fourth and fifth stay
    // black.
    panel->UpdateContext(*Car(3));
    EXPECT_NE(c.CogColor.Get(), black);
    EXPECT_EQ(c.Star3Color.Get(), c.CogColor.Get());
    EXPECT_EQ(c.Star4Color.Get(), black);
    EXPECT_EQ(c.Star5Color.Get(), black);
}

TEST_F(TechPanel, ValuesEqualAfterRoundingAreUnchanged) {
    // A twin of the first car whose grip differs in the fourth digit.
    LoadChanged([](nlohmann::json& d) {
        // `row` is a copy, so the first car's own row keeps its id and grip. The break after
        // push_back matters, because growing the array can invalidate the loop's iterators.
        for (auto row : d["Cars"])
            if (row["id"] == "hatch_gt") {
                row["id"] = "hatch_twin";
                row["traction"] = {0.8012, 0.83};
                d["Cars"].push_back(row);
                break;
            }
    });
    const auto before = Car(1);
    auto after = ConfigurationsExtensions::ToCarData(*GlobalData::Configurations->Cars_dic.at("hatch_twin"));
    // Equal stars keep the per-star gain out of the comparison, leaving grip as the difference
    // under test.
    after->Stars = 1;
    panel->UpdateContext(*after, *before);
    const TechInfoPanelContext& c = *panel->context;
    // Comparing unrounded figures would colour Grip here; the colours must follow the rounded
    // ones.
    for (const Stem* stem : {&c.MaxSpeed, &c.Grip, &c.Control, &c.Collision}) {
        EXPECT_FLOAT_EQ(stem->Add.Get(), 0);
        EXPECT_EQ(stem->ColorValue.Get(), kText);
        EXPECT_EQ(stem->ColorProgress.Get(), kBar);
    }
    EXPECT_FLOAT_EQ(c.MaxSpeed.Value.Get(), 180);
}

TEST_F(TechPanel, AShorterGearShiftIsBetterAndTheMainBarCarriesTheBetterLength) {
    SecondStarGains(10);
    const auto slow = Car(1), fast = Car(2);
    TechInfoPanelContext& c = *panel->context;
    panel->UpdateContext(*slow);
    // Single-mode lengths are taken first, because the comparison below overwrites Progress.
    const float slowBar = c.Gearbox.Progress.Get(), slowSpeed = c.MaxSpeed.Progress.Get();
    panel->UpdateContext(*fast, *slow);
    // The shift time falls below 0.5 and is still coloured as a gain: for Gearbox a smaller value
    // is the better one, unlike MaxSpeed.
    EXPECT_LT(c.Gearbox.Value.Get(), 0.5f);
    EXPECT_EQ(c.Gearbox.ColorValue.Get(), kUp);
    EXPECT_EQ(c.MaxSpeed.ColorValue.Get(), kUp);
    EXPECT_FLOAT_EQ(c.MaxSpeed.Add.Get(), slowSpeed) << "the overlay keeps the current length";
    EXPECT_GT(c.MaxSpeed.Progress.Get(), slowSpeed);
    EXPECT_EQ(c.CogTextColor.Get(), kUp);
    EXPECT_EQ(c.Gearbox.ColorProgressAdd.Get(), kBar);

    // The same pair swapped, so each gain turns into a loss. The main bar still holds the longer
    // speed length and the overlay the shorter, as in the first comparison; the colours carry the
    // direction.
    panel->UpdateContext(*slow, *fast);
    EXPECT_EQ(c.Gearbox.ColorValue.Get(), kDown);
    EXPECT_EQ(c.Gearbox.ColorProgress.Get(), kDown);
    EXPECT_EQ(c.CogTextColor.Get(), kDown);
    EXPECT_FLOAT_EQ(c.MaxSpeed.Add.Get(), slowSpeed) << "the worse length in the overlay";
    EXPECT_GT(c.MaxSpeed.Progress.Get(), slowSpeed) << "the main bar keeps the current record's";
    (void)slowBar;

    // The one-record call resets Add and the lengths but does not touch the colours, so the loss
    // colour from the comparison stays.
    panel->UpdateContext(*slow);
    for (Stem* stem : Stems()) EXPECT_FLOAT_EQ(stem->Add.Get(), 0) << "single mode clears the overlays";
    EXPECT_EQ(c.Gearbox.ColorValue.Get(), kDown) << "and keeps the colours";
    EXPECT_FLOAT_EQ(c.Gearbox.Progress.Get(), slowBar);
}

TEST_F(TechPanel, AGripAndNitroComboLightsGripAccelerationAndNitroAccelerationOfTheChosenSet) {
    auto& comboObject = engine().CreateObject("Combo");
    auto& combo = comboObject.AddComponent<UCardComboPanel>();
    std::vector<engine::GameObject*> active, unactive;
    // The order matters: the checks below pick markers by index, 0 for acceleration, 3 for grip
    // and 4 for nitro acceleration.
    active.push_back(&Marker(panel->comboMarkersAccelerationActive, "AccOn"));
    active.push_back(&Marker(panel->comboMarkersMaxSpeedActive, "SpeedOn"));
    active.push_back(&Marker(panel->comboMarkersGearboxActive, "GearOn"));
    active.push_back(&Marker(panel->comboMarkersGripActive, "GripOn"));
    active.push_back(&Marker(panel->comboMarkersNitroAccActive, "NitroOn"));
    unactive.push_back(&Marker(panel->comboMarkersAccelerationUnactive, "AccOff"));
    unactive.push_back(&Marker(panel->comboMarkersGripUnactive, "GripOff"));
    auto car = Car(1);
    // Without a combo panel the markers keep their state.
    panel->UpdateCombo(*car);
    for (auto* marker : active) EXPECT_TRUE(marker->activeSelf());
    panel->comboPanel = combo.GetHandle<UCardComboPanel>();
    // One combo row, for this model at exactly one star. It names only traction and nitroPower,
    // yet three markers light, because nitroPower counts for both acceleration and nitro
    // acceleration.
    LoadChanged([](nlohmann::json& d) {
        d["CarUpgradeCardsCombo"] = {{{"model", "hatch_gt"}, {"stars", 1}, {"effect", 5}, {"parameters", {"traction", "nitroPower"}}, {"combo", {"vortex:2"}}}};
    });
    // The flag is set by hand, so no cards have to be installed. It picks which of the two marker
    // sets is lit.
    combo.isComboActive = true;
    panel->UpdateCombo(*car);
    EXPECT_TRUE(active[0]->activeSelf());
    EXPECT_FALSE(active[1]->activeSelf());
    EXPECT_FALSE(active[2]->activeSelf());
    EXPECT_TRUE(active[3]->activeSelf());
    EXPECT_TRUE(active[4]->activeSelf());
    // The sets exclude each other: while the active one is lit, the other is dark.
    for (auto* marker : unactive) EXPECT_FALSE(marker->activeSelf());
    combo.isComboActive = false;
    panel->UpdateCombo(*car);
    for (auto* marker : active) EXPECT_FALSE(marker->activeSelf());
    for (auto* marker : unactive) EXPECT_TRUE(marker->activeSelf());
    car->Stars = 2;  // no row at these stars
    panel->UpdateCombo(*car);
    // The flag is still false, but without a matching row even the unactive markers go dark.
    for (auto* marker : unactive) EXPECT_FALSE(marker->activeSelf());
}

TEST_F(TechPanel, AModelIsLookedUpInTheCarStateListAndAnUnknownOneChangesNothing) {
    auto& manager = engine().CreateObject("CarContextManager").AddComponent<CarContextManager>();
    Frames(1);
    // The list is created before its properties are updated; the lookup by model further down
    // depends on both.
    manager.CreateListCars();
    manager.UpdatePropertiesAllCars();
    TechInfoPanelContext& c = *panel->context;
    // An unknown model and an empty one both leave the rating at its initial 0.
    panel->UpdateContext(std::string("nowhere"));
    panel->UpdateContext(std::string());
    EXPECT_EQ(c.Cog.Get(), 0);
    // The fixture adds no car to the profile, so these figures cannot come from an owned one.
    panel->UpdateContext(std::string("apex_one"));
    EXPECT_GT(c.Cog.Get(), 0) << "an unowned car shows its showcase record";
    EXPECT_GT(c.MaxSpeed.Value.Get(), 0);
}

}  // namespace
