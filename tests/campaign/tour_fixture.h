/** @file tour_fixture.h A configuration of two chapters and their missions, the fuel and its price, and a profile owning one car. */
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "career/career_fixture.h"
#include "config/configurations.h"
#include "engine/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "profile/user_profile_extensions_resources.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace tour_test {

/// A mission with `rivals` filled rival slots; cogs are whole numbers unless given.
inline nlohmann::json Mission(int chapter, int number, int silver, int rivals, const std::string& firstTime = "silver:1000") {
    nlohmann::json row{{"chapter", chapter}, {"number", number}, {"trackId", "track_1"}, {"raceType", "race"},
                       {"goal", {"place:1"}}, {"rewardFirstTime", firstTime}, {"silver", silver},
                       {"title", "tour_" + std::to_string(chapter) + "_" + std::to_string(number) + "_title"},
                       {"desc", "tour_desc"}, {"raceTypeImg", "mode_race"}, {"prerender", "CrowdRaces2"}};
    // All three slots get both keys, and those past `rivals` hold empty strings. Mission(1, 2,
    // 600, 2) thus carries the cogs "100", "200" and "", which together with the player make three
    // cars.
    for (int r = 1; r <= 3; ++r) {
        const std::string slot = "rival" + std::to_string(r);
        row[slot] = r <= rivals ? "bot_01" : "";
        row[slot + "cog"] = r <= rivals ? std::to_string(100 * r) : "";
    }
    return row;
}

// Builds the whole configuration as one JSON document. With `fuelRecharges` false the recharge
// table is an empty array rather than a missing key.
inline std::shared_ptr<Configurations> MakeConfiguration(bool fuelRecharges = true) {
    nlohmann::json cars = nlohmann::json::array();
    // The last argument runs 100, 140, 180, so the three cars differ by it.
    for (int i = 0; i < 3; ++i) cars.push_back(career_test::Car("car_" + std::to_string(i), 1, 100.0f + 40.0f * i));
    nlohmann::json tour = nlohmann::json::array();
    // Chapter 1 has one, two and three rivals in its three missions, hence two, three and four
    // cars. The screen tests rely on these counts and silver amounts, so a change here moves their
    // expected lists.
    tour.push_back(Mission(1, 1, 500, 1));
    tour.push_back(Mission(1, 2, 600, 2));
    tour.push_back(Mission(1, 3, 700, 3));
    tour.push_back(Mission(2, 1, 800, 1));
    tour.push_back(Mission(2, 2, 900, 1));
    tour.push_back(Mission(3, 1, 1000, 1));
    // The chapters screen test looks for "mission 4-1" in the log and still expects three chapter
    // items; a TourChapters row for chapter 4 would break both.
    tour.push_back(Mission(4, 1, 1000, 1));  // no chapter row
    // In nlohmann's braced lists, a list whose elements are all pairs led by a string becomes an
    // object and other lists become arrays. The extra brace level around one-row tables such as
    // Levels keeps them arrays.
    nlohmann::json doc{
        {"Cars", cars},
        {"CarClasses", {{{"id", "D"}, {"name", "class_d"}, {"icon", "class_d"}}}},
        {"League", {career_test::League(1, 0), career_test::League(2, 500)}},
        {"Levels", {{{"index", 1}, {"minExp", 0}}}},
        {"Resources",
         {{{"id", "silver"}, {"type", "currency"}, {"image", "silver"}},
          {{"id", "gold"}, {"type", "currency"}, {"image", "gold"}},
          {{"id", "fuel"}, {"type", "resource"}, {"price", "gold:2"}, {"image", "fuel"}},
          {{"id", "crate_gold"}, {"type", "crate"}, {"image", "crate_gold"}},
          {{"id", "bp_car_0"}, {"type", "blueprint"}},
          {{"id", "bp_car_1"}, {"type", "blueprint"}},
          {{"id", "bp_car_2"}, {"type", "blueprint"}}}},
        {"ResourcesRecharge", fuelRecharges ? nlohmann::json{{{"resource", "fuel"}, {"regen", 600}, {"maxAmount", 10}}}
                                            : nlohmann::json::array()},
        {"LeagueCrates", {{{"leagueIndex", 1}, {"type", "gold"}, {"id", "league1_gold"}, {"resourceId", "crate_gold"}}}},
        {"TourChapters",
         {{{"chapter", 1}, {"title", "tour_chapter_1"}, {"mainImage", "tour_chapter_1"}},
          {{"chapter", 2}, {"title", "tour_chapter_2"}, {"mainImage", "tour_chapter_2"}},
          {{"chapter", 3}, {"title", "tour_chapter_3"}, {"mainImage", "tour_chapter_3"}}}},
        {"Tour", tour},
        {"Localization",
         {{{"id", "tour_details_place"}, {"eng", "Place {0}"}},
          {{"id", "opening"}, {"eng", "opening"}},
          {{"id", "completed"}, {"eng", "completed"}},
          {{"id", "tour_splash_ch_mission"}, {"eng", "Chapter {0}, mission {1}"}}}},
    };
    // Dumping to text sends the rows through the same Load call that takes a configuration as a
    // string, instead of filling the structs by hand.
    return Configurations::Load(doc.dump());
}

/// The tour configuration, a UI controller with the game's templates and a splash controller.
class TourTest : public career_test::CareerTest {
protected:
    // GoogleTest builds a new fixture for each test, so the global configuration is replaced and
    // both controllers are created anew every time.
    TourTest() {
        GlobalData::Configurations = MakeConfiguration();
        engine().CreateObject("SplashScreenController").AddComponent<SplashScreenController>();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
    }

    // Depth-first search that tests the object before its children. An inactive match is passed
    // over and the search goes on, so a hidden namesake does not mask a shown one; null means none
    // was found.
    static engine::GameObject* Named(engine::GameObject& object, const std::string& name) {
        if (object.name() == name && object.activeInHierarchy()) return &object;
        for (engine::GameObject* child : object.children())
            if (engine::GameObject* found = Named(*child, name)) return found;
        return nullptr;
    }
    int Resource(const std::string& id) { return UserProfileExtensions::GetResource(*user, id); }
    // Books the difference to the present amount: holding 3 and asking for 10 adds 7, holding 10
    // and asking for 3 adds -7.
    void SetResource(const std::string& id, int amount) {
        UserProfileExtensions::AddResource(*user, id, amount - Resource(id), "test", "");
    }
    // The reference points into the global configuration and must not outlive it. An unknown
    // mission throws, so a typo in a test fails at once.
    const TourConfig& MissionRow(int chapter, int number) const {
        for (const auto& row : GlobalData::Configurations->Tour)
            if (row.chapter == chapter && row.number == number) return row;
        throw std::runtime_error("no such mission");
    }
    const TourChapterConfig& ChapterRow(int chapter) const {
        for (const auto& row : GlobalData::Configurations->TourChapters)
            if (row.chapter == chapter) return row;
        throw std::runtime_error("no such chapter");
    }
    /// Frames until the condition holds; false after `limit` frames.
    template <typename Condition>
    bool FramesUntil(Condition condition, int limit = 300) {
        // The condition is tested before each frame, so one that already holds costs no frames.
        // The check after the loop covers the last frame: with a limit of 300 there are up to 301
        // checks.
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }

    // Points at the component created in the constructor; the fixture does not own it.
    UiController* ui = nullptr;
};

}  // namespace tour_test
