/** @file autorace_fixture.h The career test configuration with tour tiers, series missions, prices and the UI of the hub. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "career/career_fixture.h"
#include "career/career_templates.h"
#include "config/configurations.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "profile/user_profile_extensions_resources.h"
#include "ui/ui_controller.h"

namespace autorace_test {

// Builds a complete configuration in memory and a test base that runs the hub's UI on top of it.
// MakeConfiguration assembles a JSON document and passes it through the real loader, so tests work
// on data parsed the usual way. The fixture installs the result globally, and its helpers then
// read and change the profile or look up dialogs and texts among the engine's objects.
inline nlohmann::json Resource(const std::string& id, const std::string& price = "") {
    return {{"id", id}, {"type", "currency"}, {"price", price}, {"image", "res_" + id},
            {"imageBackground", "bg_" + id}, {"fontColor", "FFFFFF"}};
}

/// Tiers at the given minimums (VIP prizes "gold:N" by index), missions "silver:100 x n" for
/// crowd races in chapter 1 (five) and chapter 2 (four, drift prizes empty), the ticket at
/// `ticketPrice`, and the pack constants.
inline std::shared_ptr<Configurations> MakeConfiguration(const std::vector<int>& tiers = {0, 100, 250},
                                                         const std::string& ticketPrice = "gold:10") {
    nlohmann::json cars = nlohmann::json::array();
    for (int i = 0; i < 5; ++i) {
        // The last argument rises by 40 a car, from 100 to 260. Prizes rise as well: car_2 gets
        // silver:2400 and five of bp_car_2.
        nlohmann::json car = career_test::Car("car_" + std::to_string(i), 1, 100.0f + 40.0f * i);
        car["tourPrizes"] = {"silver:" + std::to_string(800 * (i + 1)), "bp_car_" + std::to_string(i) + ":5"};
        cars.push_back(car);
    }
    cars.push_back(career_test::Car("d_c", 0, 100));
    nlohmann::json rewards = nlohmann::json::array();
    // Indexes start at 1 while the VIP amount uses the position from 0, so the default tiers give
    // no VIP prize, then gold:1, then gold:2.
    for (std::size_t i = 0; i < tiers.size(); ++i)
        rewards.push_back({{"index", i + 1}, {"racingPointsMin", tiers[i]}, {"prizeVip", i == 0 ? "" : "gold:" + std::to_string(i)}});
    nlohmann::json missions = nlohmann::json::array();
    for (int n = 1; n <= 5; ++n)
        missions.push_back({{"chapter", 1}, {"n", n}, {"racePrize", "silver:" + std::to_string(100 * n)},
                            {"timestrialPrize", "silver:1"}, {"dragPrize", "silver:2"}, {"driftPrize", "gold:3"},
                            {"donutsPrize", "silver:4"}});
    // The numbers carry on across the chapters, so chapter 2 starts at mission 6 with silver:600.
    // The prizes left out here leave those race kinds without an entry.
    for (int n = 6; n <= 9; ++n)
        missions.push_back({{"chapter", 2}, {"n", n}, {"racePrize", "silver:" + std::to_string(100 * n)}, {"driftPrize", ""}});
    nlohmann::json league1 = career_test::League(1, 0);
    league1["carXPwin"] = 30;
    // Each currency and blueprint named in a prize above is also listed under Resources. A new
    // prize id should be added there too.
    nlohmann::json doc{
        {"Cars", cars},
        {"CarClasses", {{{"id", "D"}, {"name", "class_d"}, {"icon", "class_d"}}}},
        {"League", {league1, career_test::League(2, 500)}},
        {"CarTechLevels", {{{"index", 1}, {"cogMin", 0}, {"racingPointsPerWin", 12}}}},
        {"CarRacingRewards", rewards},
        {"SeriesMissions", missions},
        {"Resources", {Resource("silver"), Resource("gold"), Resource("autopilot_ticket", ticketPrice),
                       Resource("carXP"), Resource("series_rating_points"), Resource("bp_car_0"), Resource("bp_car_1"),
                       Resource("bp_car_2"), Resource("bp_car_3"), Resource("bp_car_4")}},
        {"Levels", {{{"index", 1}, {"minExp", 0}}, {{"index", 2}, {"minExp", 100}}}},
    };
    auto config = Configurations::Load(doc.dump());
    // Set after loading, because the document has no section for them. The values are strings,
    // also where they stand for numbers or a list.
    config->Constants_dic["discountPackForAlertDialog"] = "10";
    config->Constants_dic["resourcesPackForAlertDialog"] = "3";
    config->Constants_dic["advtAutopilotPerView"] = "1";
    config->Constants_dic["autorace_chances"] = "7,10";
    return config;
}

/// The hub's UI in a running engine, over the career configuration above.
class AutoraceTest : public career_test::CareerTest {
protected:
    // The base constructor has already run, so this replaces the configuration that was in place
    // before, and does so ahead of creating the UI.
    AutoraceTest() {
        GlobalData::Configurations = MakeConfiguration();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        CareerTemplates::Register();
    }

    int Amount(const std::string& id) { return UserProfileExtensions::GetResource(*user, id); }
    // Sets the amount rather than adding to it: giving 5 twice leaves 5.
    void Give(const std::string& id, int amount) { UserProfileExtensions::SetResource(Profile(), id, amount); }
    // Finds the active car's record or adds one. The reference points into the profile's vector,
    // so it must not be kept across another insertion.
    DataModel::SeriesCarRewardData& Record() {
        for (auto& record : Profile().SeriesCarRewards)
            if (record.CarModel == Profile().ActiveCarModel) return record;
        DataModel::SeriesCarRewardData record;
        record.CarModel = Profile().ActiveCarModel;
        Profile().SeriesCarRewards.push_back(record);
        return Profile().SeriesCarRewards.back();
    }
    /// The dialog of that name now open, or none.
    template <typename T = DialogController>
    T* Dialog(const std::string& name) {
        // Keeps what follows the last slash. Without a slash, rfind gives npos and adding 1 wraps
        // to 0, so the whole name is used.
        const std::string leaf = name.substr(name.rfind('/') + 1);
        // Objects waiting to be destroyed are still listed, so they are passed over and a dialog
        // just closed does not count as open.
        for (engine::GameObject* object : engine().AllObjects())
            if (object->name() == leaf && !object->IsPendingDestroy())
                if (auto* dialog = object->GetComponent<T>()) return dialog;
        return nullptr;
    }
    // Searches depth first and starts with the root itself, so the first match in child order wins
    // when names repeat.
    static engine::GameObject* Child(engine::GameObject& root, const std::string& name) {
        if (root.name() == name) return &root;
        for (engine::GameObject* child : root.children())
            if (auto* found = Child(*child, name)) return found;
        return nullptr;
    }
    // A missing object, an object without a text and an empty text all give an empty string, so a
    // test that expects emptiness cannot tell them apart.
    static std::string TextOf(engine::GameObject& root, const std::string& name) {
        engine::GameObject* object = Child(root, name);
        auto* text = object ? object->GetComponentInChildren<engine::ui::Text>() : nullptr;
        return text ? text->text : std::string();
    }

    UiController* ui = nullptr;
};

}  // namespace autorace_test
