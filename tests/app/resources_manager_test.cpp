/** @file resources_manager_test.cpp Asset loads by pattern: placeholder, warnings, cache and unsafe paths. */
#include <gtest/gtest.h>

#include <fstream>

#include "common/engine_fixture.h"
#include "config/configurations.h"
#include "core/cache_manager.h"
#include "core/console.h"
#include "core/resources_manager.h"
#include "state/global_data.h"

namespace {

// Each test gets its own resource folder with two sprites and an empty log and cache, so warnings
// can be counted exactly.
class ResourcesManagerTest : public testing_support::EngineTest {
protected:
    ResourcesManagerTest() {
        // The flag is global, so the destructor sets it back for the tests that follow.
        GlobalData::IsDebugLog = true;
        Console::Clear();
        // The cache is static as well. An entry left by an earlier test could hide a load, and
        // with it the warning a test expects.
        CacheManager::Clear();
        engine().resources().SetRoot(root.path());
        std::filesystem::create_directories(root.path() / "Sprites");
        std::filesystem::create_directories(root.path() / "Ui" / "Screens");
        // The content is not a real picture. These tests depend on whether the file is there, not
        // on its pixels.
        std::ofstream(root.path() / "Sprites" / "outofimage.png") << "png";
        std::ofstream(root.path() / "Sprites" / "car.png") << "png";
    }
    ~ResourcesManagerTest() override {
        GlobalData::IsDebugLog = false;
        CacheManager::Clear();
    }
    // Texts come back in the order they were logged, repeats included, so a test can check both
    // the wording and how often a warning was given.
    std::vector<std::string> Warnings() {
        std::vector<std::string> texts;
        for (auto& e : Console::GetFullConsoleLog())
            if (e.LogType == ConsoleLogType::Warning) texts.push_back(e.Text);
        return texts;
    }
    testing_support::TempFolder root;
};

TEST_F(ResourcesManagerTest, ToPathFillsArgumentsOnlyWhenGiven) {
    EXPECT_EQ(ResourcesManager::ToPath("Ui/Screens/{0}", {"Map"}), "Ui/Screens/Map");
    // With no arguments the text is left as it stands, so "{0}" stays in the path and a ready path
    // can pass through the same function.
    EXPECT_EQ(ResourcesManager::ToPath("Ui/Screens/{0}"), "Ui/Screens/{0}");
    EXPECT_EQ(ResourcesManager::ToPath("Cars/{0}/{1}", {"c1", "body"}), "Cars/c1/body");
}

TEST_F(ResourcesManagerTest, MissingSpriteGivesPlaceholderSilentlyOtherTypesWarn) {
    auto sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {"nothing"});
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "outofimage");
    EXPECT_TRUE(ResourcesManager::Load<engine::Sprite>(""));  // empty pattern: the placeholder
    EXPECT_TRUE(Warnings().empty());
    // Only sprites have a placeholder. A missing texture gives null and one warning with its path.
    EXPECT_FALSE(ResourcesManager::Load<engine::Texture2D>("Textures/none"));
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"Loading from resources failed, path: Textures/none"}));
}

// This machine has no pictures: a car list asked for the configuration's class and rating icons
// on every fill, and each warned.
TEST_F(ResourcesManagerTest, APictureTheConfigurationNamesIsItsPlaceholderAndAnUnknownOneWarnsOnce) {
    // With the general placeholder gone, a sprite returned below can only be there because the
    // configuration names the picture.
    std::filesystem::remove(root.path() / "Sprites" / "outofimage.png");
    GlobalData::Configurations = Configurations::Deserialize(
        R"({"CarClasses": [{"id": "D", "icon": "class_D"}], "CarTechLevels": [{"index": 1, "cogImg": "cog_1"}],
            "Resources": [{"id": "fuel", "imageType": ""}]})");
    ASSERT_TRUE(GlobalData::Configurations);
    // Three fills of three names make nine loads without a warning. The empty name counts as known
    // too, since the resource "fuel" has an empty imageType.
    for (int fill = 0; fill < 3; ++fill)
        for (const std::string name : {"class_D", "cog_1", ""}) {
            auto sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {name});
            ASSERT_TRUE(sprite) << "'" << name << "'";
            // The placeholder carries the name asked for, not "outofimage".
            EXPECT_EQ(sprite->name, name);
        }
    EXPECT_TRUE(Warnings().empty());
    // Six failed loads leave two warnings. Taking the two names in turn shows that every failed
    // path is remembered, not just the latest.
    for (int fill = 0; fill < 3; ++fill) {
        EXPECT_FALSE(ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {"nowhere_named_1"}));
        EXPECT_FALSE(ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {"nowhere_named_2"}));
    }
    EXPECT_EQ(Warnings(), (std::vector<std::string>{"Loading from resources failed, path: Sprites/nowhere_named_1",
                                                    "Loading from resources failed, path: Sprites/nowhere_named_2"}));
    // The configuration is global, and its picture names would change what a missing sprite gives
    // in later tests.
    GlobalData::Configurations.reset();
}

TEST_F(ResourcesManagerTest, CachedMissWarnsOnceUntilCleared) {
    const std::string warning = "Loading from resources failed! Resource path URI: <b><i>\"Ui/Screens/None\"</i></b>";
    EXPECT_FALSE(ResourcesManager::LoadCache<engine::Template>("Ui/Screens/{0}", {"None"}));
    // The second call finds the remembered miss and stays silent. Clearing the cache forgets it,
    // so the third call, with the path written out, warns again and brings the count to 2.
    EXPECT_FALSE(ResourcesManager::LoadCache<engine::Template>("Ui/Screens/{0}", {"None"}));
    EXPECT_EQ(Warnings(), std::vector<std::string>{warning});
    CacheManager::Clear();
    EXPECT_FALSE(ResourcesManager::LoadCache<engine::Template>("Ui/Screens/None"));
    EXPECT_EQ(Warnings().size(), 2u);
    EXPECT_FALSE(ResourcesManager::LoadCache<engine::Template>(""));
    // An empty path gives null and leaves no entry behind under the empty key.
    EXPECT_FALSE(CacheManager::ContainsKey(""));
}

TEST_F(ResourcesManagerTest, CacheReturnsTheSameAssetAndPullEmptiesTheEntry) {
    auto first = ResourcesManager::LoadCache<engine::Sprite>("Sprites/car");
    // Comparing the shared pointers proves that it is the same object, not an equal copy.
    EXPECT_EQ(ResourcesManager::LoadCache<engine::Sprite>("Sprites/car"), first);
    // An entry keeps its type: asking for it as another one throws instead of giving null.
    EXPECT_THROW(CacheManager::GetObject<engine::TextAsset>("Sprites/car"), std::runtime_error);
    auto other = std::make_shared<engine::Sprite>();
    // Adding under a key already in use replaces the entry, as the pull below shows. The pull
    // hands the asset over and removes the key.
    CacheManager::AddObject("Sprites/car", other);
    EXPECT_EQ(CacheManager::PullObject<engine::Sprite>("Sprites/car"), other);
    EXPECT_FALSE(CacheManager::ContainsKey("Sprites/car"));
}

TEST_F(ResourcesManagerTest, FilledValuesCannotLeaveTheResourcesFolder) {
    std::ofstream(root.path() / "secret.txt") << "x";
    // Each value tries to climb out of the folder named in the pattern, by slash, by backslash or
    // from inside a subfolder.
    for (const char* argument : {"../secret", "..", "a/../../secret", "..\\secret"}) {
        EXPECT_FALSE(ResourcesManager::Load<engine::TextAsset>("Ui/Screens/{0}", {argument})) << argument;
        EXPECT_FALSE(ResourcesManager::LoadCache<engine::TextAsset>("Ui/Screens/{0}", {argument})) << argument;
    }
    EXPECT_FALSE(ResourcesManager::Load<engine::TextAsset>("../secret"));
    EXPECT_FALSE(ResourcesManager::Load<engine::TextAsset>("Ui/{0}", {"Screens/x"}));  // separator smuggled in
    // Four arguments through two loaders make eight warnings, and the two single loads make ten.
    // Every refusal is reported.
    EXPECT_EQ(Warnings().size(), 10u);
}

TEST_F(ResourcesManagerTest, TemplatesInstantiateUnderParentAndMissingOnesGiveNone) {
    struct Marker : engine::Component {};
    // The function is run on the new object each time the template is instantiated, so the marker
    // found later proves that it ran.
    engine().resources().RegisterTemplate("Ui/Panels/Top", [](engine::GameObject& o) {
        o.transform().localPosition = {1, 2, 3};
        o.AddComponent<Marker>();
    });
    auto& parent = engine().CreateObject("parent");
    parent.transform().localPosition = {10, 0, 0};
    Marker* marker = ResourcesManager::InstantiateTemplate<Marker>(&parent, "Ui/Panels/{0}", {"Top"});
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->gameObject().parent(), &parent);
    // The template's own position is kept as the local one. The parent at {10, 0, 0} moves the
    // object in the world but does not change this value.
    EXPECT_EQ(marker->gameObject().transform().localPosition, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(ResourcesManager::InstantiateTemplate(nullptr, "Ui/Panels/None"), nullptr);
    // A missing template gives null through the cached way too, and the null parent here and below
    // is a valid argument.
    EXPECT_EQ(ResourcesManager::InstantiateCachedTemplate(nullptr, "Ui/Panels/None"), nullptr);
    EXPECT_NE(ResourcesManager::InstantiateCachedTemplate<Marker>(nullptr, "Ui/Panels/Top"), nullptr);
}

TEST_F(ResourcesManagerTest, AsyncLoadCompletesAfterItsPoll) {
    auto task = ResourcesManager::LoadAsync<engine::Sprite>("Sprites/car");
    // Even for a file that exists, the task is not complete on return. The result arrives while
    // frames run, so a caller must wait for IsCompleted before reading it.
    EXPECT_FALSE(task->IsCompleted);
    Frames(4);
    ASSERT_TRUE(task->IsCompleted);
    EXPECT_TRUE(task->Result);
    auto missing = ResourcesManager::LoadAsync<engine::Texture2D>("Textures/none");
    Frames(4);
    // A failed load still completes, with an empty result. Code waiting for the task would
    // otherwise never go on.
    EXPECT_TRUE(missing->IsCompleted);
    EXPECT_FALSE(missing->Result);
}

}  // namespace
