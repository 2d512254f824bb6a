/** @file resource_rules_test.cpp Resource amounts: starting amounts, bounds, the change announcement, packs and recharge limits. */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/configurations.h"
#include "core/event_manager.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"

using namespace UserProfileExtensions;
using namespace std::chrono;

namespace {

// Checks how resource amounts are created, changed, announced and recharged. The fixture registers
// a listener with the global EventManager that copies each change event into a list. Tests place
// amounts straight into the profile's map, call the resource functions, then compare the map with
// the recorded copies. Global configurations are cleared before and after each test, so the
// starting amounts seen here hold with no configuration loaded, and the recharge test loads its
// own rows.
struct Seen {
    const ProfileResourcesChangedEvent* object;
    std::string id;
    int previous;
    int current;
    std::string source;
    std::string arg;
    friend bool operator==(const Seen&, const Seen&) = default;
};

class ResourceRules : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalData::Configurations.reset();
        EventManager::AddEventListener(ProfileResourcesChangedEvent::ID, Listener());
    }
    void TearDown() override {
        // This handler is a new object, not the one added in SetUp. The key, made of the fixture's
        // address and 0, is what pairs the two. If it stayed registered, the next event would call
        // into a destroyed fixture.
        EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID, Listener());
        GlobalData::Configurations.reset();
    }
    Events::EventHandler Listener() {
        return Events::EventHandler::Keyed(this, 0, [this](Events::Event& e) {
            auto& r = static_cast<ProfileResourcesChangedEvent&>(e);
            // The values are copied out at once because the event object is reused; the address is
            // kept to prove that reuse.
            seen.push_back({&r, r.ResourceId(), r.Previous(), r.Current(), r.Source(), r.ResourceArg()});
        });
    }
    // Indexing this map with a missing name creates an entry of 0, not of the starting amount.
    // Tests that need the starting amount go through GetResource.
    std::map<std::string, int>& Held() { return user.UserProfileData->Resources; }

    UserData user;
    std::vector<Seen> seen;
};

TEST_F(ResourceRules, MissingEntriesStartAtTheirStartingAmount) {
    EXPECT_EQ(GetResource(user, "gold"), 100);
    EXPECT_EQ(GetResource(user, "silver"), 1000);
    EXPECT_EQ(GetResource(user, "xp"), 0);
    // Reading a missing entry stores it, so three questions leave three entries, including the one
    // at 0.
    EXPECT_EQ(Held(), (std::map<std::string, int>{{"gold", 100}, {"silver", 1000}, {"xp", 0}}));
    EXPECT_TRUE(seen.empty());  // creating an entry is no change
}

TEST_F(ResourceRules, ChangesStayInBoundsAndAnnounceOnlyRealChanges) {
    struct Case {
        const char* name;
        std::optional<int> held;  // none: no entry yet
        int amount;
        int stored;
        bool announced;
    };
    // Amounts stop at 0 and INT_MAX. From INT_MAX - 47 a gain of 100 would overflow an int and is
    // cut to the 47 that fit. INT_MIN has no positive counterpart in int, so the removal must not
    // negate it there.
    const Case cases[] = {
        {"gain on a missing gold entry", std::nullopt, 5, 105, true},
        {"nothing added", 50, 0, 50, false},
        {"removal beyond the amount", 30, -50, 0, true},
        {"removal from nothing", 0, -10, 0, false},
        {"gain beyond the room left", INT_MAX - 47, 100, INT_MAX, true},
        {"gain at the maximum", INT_MAX, 1, INT_MAX, false},
        {"largest removal", 10, INT_MIN, 0, true},
        {"largest gain from nothing", 0, INT_MAX, INT_MAX, true},
    };
    for (const Case& c : cases) {
        Held().clear();
        seen.clear();
        if (c.held) Held()["gold"] = *c.held;
        // For the row without an entry this creates gold at 100, which makes 100 the expected
        // previous amount and 105 the result. The call itself announces nothing.
        const int before = GetResource(user, "gold");
        AddResource(user, "gold", c.amount, "test", "arg");
        EXPECT_EQ(Held()["gold"], c.stored) << c.name;
        // Stops the test here if the count is wrong, since the lines below read the first event.
        ASSERT_EQ(seen.size(), c.announced ? 1u : 0u) << c.name;
        if (c.announced) {
            EXPECT_EQ(seen[0].previous, before) << c.name;
            EXPECT_EQ(seen[0].current, c.stored) << c.name;
            EXPECT_EQ(seen[0].source, "test");
            EXPECT_EQ(seen[0].arg, "arg");
        }
    }
}

TEST_F(ResourceRules, OneEventObjectIsRefilledForEveryChange) {
    AddResource(user, "gold", 5, "first", "na");
    RemoveResource(user, DataModel::Constants::ResourceItem("silver", 300), "second", "shop");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].object, seen[1].object);
    // Silver had no entry, so the removal starts from 1000 and leaves 700.
    EXPECT_EQ(seen[1], (Seen{seen[0].object, "silver", 1000, 700, "second", "shop"}));
    // What the first listener saw is gone from the object: listeners must copy.
    EXPECT_EQ(seen[0].object->ResourceId(), "silver");
}

TEST_F(ResourceRules, ListsChangeInOrderWithOneEventEach) {
    // Gold goes from 100 to 110 and then to 90. Merging the two gold items would lose the middle
    // step and its event.
    AddResources(user, {{"gold", 10}, {"xp", 40}, {"gold", -20}}, "reward", "race");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].id, "gold");
    EXPECT_EQ(seen[1].id, "xp");
    EXPECT_EQ(seen[2].previous, 110);
    EXPECT_EQ(seen[2].current, 90);
    // Here the source and argument come before the list, unlike in AddResources. Removing 50 of
    // the 40 xp stops at 0.
    RemoveResources(user, "buy", "na", {{"gold", 90}, {"xp", 50}});
    EXPECT_EQ(Held()["gold"], 0);
    EXPECT_EQ(Held()["xp"], 0);
}

TEST_F(ResourceRules, SetResourceKeepsZeroAsTheFloorAndSaysNa) {
    SetResource(*user.UserProfileData, "gold", 100);  // the starting amount: no change
    EXPECT_TRUE(seen.empty());
    // The event reports the stored 0, not the requested -5.
    SetResource(*user.UserProfileData, "gold", -5);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (Seen{seen[0].object, "gold", 100, 0, "na", "na"}));
    SetResource(*user.UserProfileData, "fuel", 2147483647);
    EXPECT_EQ(Held()["fuel"], INT_MAX);
}

TEST_F(ResourceRules, PacksMultiplyInSixtyFourBits) {
    Held()["silver"] = 900;
    const DataModel::Constants::ResourceItem price("silver", 300);
    // Three packs cost exactly 900, and an equal amount is enough; four cost 1200.
    EXPECT_TRUE(IsEnoughResources(user, price, 3));
    EXPECT_FALSE(IsEnoughResources(user, price, 4));
    // 1.5e9 x 2 wraps to a negative number in 32 bits, which every amount would "reach".
    const DataModel::Constants::ResourceItem huge("silver", 1'500'000'000);
    EXPECT_FALSE(IsEnoughResources(user, huge, 2));
    // Both the multiplied price and the subtraction need the wide type: 900 less 3,000,000,000
    // must end at 0.
    RemoveResources(user, {huge}, "buy", "na", 2);
    EXPECT_EQ(Held()["silver"], 0);

    Held()["gold"] = 50;
    // The pack count applies to each item, so gold loses 40 of its 50.
    RemoveResources(user, {{"gold", 20}, {"silver", 1}}, "buy", "na", 2);
    EXPECT_EQ(Held()["gold"], 10);
    // An empty price list is affordable at a count of 5, as nothing can fall short.
    EXPECT_TRUE(IsEnoughResources(user, std::vector<DataModel::Constants::ResourceItem>{}, 5));
    // The 10 gold would do, but xp stands at its starting 0, and one short item fails the whole
    // list.
    EXPECT_FALSE(IsEnoughResources(user, {{"gold", 5}, {"xp", 1}}));
    // Asking creates the entry with its starting amount.
    Held().erase("gold");
    EXPECT_TRUE(IsEnoughResources(user, DataModel::Constants::ResourceItem("gold", 100)));
    EXPECT_EQ(Held()["gold"], 100);
}

TEST_F(ResourceRules, RechargeLimitsAndTimersComeFromTheFirstRowOfTheResource) {
    // The second fuel row must be ignored. Restore hours are named by constant ids, so the
    // Constants rows have to be loaded with them.
    GlobalData::Configurations = Configurations::Load(nlohmann::json{
        {"ResourcesRecharge",
         {{{"resource", "fuel"}, {"maxAmount", 10}, {"regen", 600}},
          {{"resource", "fuel"}, {"maxAmount", 99}},
          {{"resource", "pvp_ticket"}, {"maxAmount", 3}, {"restore", {"h6", "h18"}}}}},
        {"Constants", {{{"id", "h6"}, {"value", "6"}}, {{"id", "h18"}, {"value", "18"}}}}}
                                                            .dump());
    EXPECT_EQ(GetRechargableResourceMax(user, "fuel"), 10);
    // A resource without a row has the limit 0.
    EXPECT_EQ(GetRechargableResourceMax(user, "gold"), 0);

    const auto now = sys_days{2025y / 5 / 10} + 20h;
    Held()["fuel"] = 4;
    user.UserProfileData->ResourcesTimers["fuel"] = DateTime::FromTimePoint(now - 5min);
    // One unit takes 600 seconds, and five of those ten minutes have passed since the timer was
    // set.
    EXPECT_EQ(GetResourceCooldownTimer(user, "fuel", now), now + 5min);
    Held()["fuel"] = 10;
    // At the limit the answer is a time long past, so a caller sees no wait. This differs from a
    // resource with no row, which gives no time at all.
    EXPECT_EQ(GetResourceCooldownTimer(user, "fuel", now), now - days(10));

    // The restore hours are the player's: 20:00 UTC is 23:00 at +3, so the next one is 06:00 there.
    user.UserProfileData->UtcOffset = TimeSpan::FromHours(3);
    Held()["pvp_ticket"] = 0;
    user.UserProfileData->ResourcesTimers["pvp_ticket"] = DateTime::FromTimePoint(now - 1h);
    // 06:00 on 11 May at +3 is 03:00 UTC.
    EXPECT_EQ(GetResourceCooldownTimer(user, "pvp_ticket", now), sys_days{2025y / 5 / 11} + 3h);
    EXPECT_EQ(GetResourceCooldownTimer(user, "gold", now), std::nullopt);
}

TEST_F(ResourceRules, ActiveCarIsTheCachedOneOnlyWhileItMatches) {
    auto a = std::make_shared<DataModel::CarData>();
    a->Model = "hatch_gt";
    auto b = std::make_shared<DataModel::CarData>();
    b->Model = "coupe_84";
    auto b2 = std::make_shared<DataModel::CarData>();
    b2->Model = "coupe_84";
    user.Cars = {a, b, b2};
    EXPECT_EQ(GetActiveCar(user), nullptr);
    user.UserProfileData->ActiveCarModel = "coupe_84";
    // Two cars share this model; with no cached car the first in the list is returned.
    EXPECT_EQ(GetActiveCar(user), b);
    user.lastActiveCar = b2;
    // A cached car whose model matches wins, even though b stands before it in the list.
    EXPECT_EQ(GetActiveCar(user), b2);
    user.lastActiveCar = a;  // stale cache: the list decides, and the cache is left alone
    EXPECT_EQ(GetActiveCar(user), b);
    EXPECT_EQ(user.lastActiveCar, a);
}

}  // namespace
