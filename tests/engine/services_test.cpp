/** @file services_test.cpp Resources by path, preferences, the main-thread queue and the log. */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "common/engine_fixture.h"
#include "engine/file_utils.h"
#include "engine/main_thread_queue.h"

namespace {

using testing_support::EngineTest;

TEST(ResourcesPathTest, RefusesPathsLeavingTheFolder) {
    struct Case {
        const char* path;
        bool safe;
    };
    // Any backslash, leading slash or ".." segment is refused. In "a..b/c" the dots are part of a
    // name, so a plain search for ".." would wrongly reject it.
    for (const Case& c : {Case{"Ui/Screens/Map", true}, Case{"Sprites/outofimage", true}, Case{"../etc/passwd", false},
                          Case{"Ui/../../x", false}, Case{"/etc/passwd", false}, Case{"Ui\\Screens", false},
                          Case{"a..b/c", true}}) {
        EXPECT_EQ(engine::Resources::IsSafePath(c.path), c.safe) << c.path;
    }
}

TEST(ResourcesTest, LoadsFilesAndRegisteredAssetsByPath) {
    testing_support::TempFolder root;
    std::filesystem::create_directories(root.path() / "Texts");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the load below reads it.
    std::ofstream(root.path() / "Texts" / "hello.txt") << "hi";
    engine::Resources resources(root.path());
    // Paths carry no extension; the requested type decides which files match. That is why the same
    // path yields a text but no texture, and why the asset's name is just "hello".
    auto text = resources.Load<engine::TextAsset>("Texts/hello");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "hi");
    EXPECT_EQ(text->name, "hello");
    EXPECT_FALSE(resources.Load<engine::Texture2D>("Texts/hello"));  // no picture of that name
    EXPECT_FALSE(resources.Load<engine::TextAsset>("../hello"));

    resources.RegisterTemplate("Ui/Screens/Test", [](engine::GameObject&) {});
    EXPECT_TRUE(resources.Load<engine::Template>("Ui/Screens/Test"));
    // A registered asset is matched by type as well as by path, so a wrong type gives null rather
    // than a miscast object.
    EXPECT_FALSE(resources.Load<engine::TextAsset>("Ui/Screens/Test"));  // registered as another type
}

TEST(ResourcesTest, FurtherRootsAreSearchedAfterTheFirst) {
    testing_support::TempFolder first, second;
    for (const auto* root : {&first, &second}) std::filesystem::create_directories(root->path() / "Configs");
    std::ofstream(first.path() / "Configs" / "Both.txt") << "first";
    std::ofstream(second.path() / "Configs" / "Both.txt") << "second";
    std::ofstream(second.path() / "Configs" / "Made.txt") << "made";
    engine::Resources resources(first.path());
    resources.AddRoot(second.path());
    // "Both" exists under the two roots and the earlier root wins. "Made" is found only because
    // the search goes on to the second root.
    EXPECT_EQ(resources.Load<engine::TextAsset>("Configs/Both")->text, "first");
    EXPECT_EQ(resources.Load<engine::TextAsset>("Configs/Made")->text, "made");
    EXPECT_FALSE(resources.Load<engine::TextAsset>("../Configs/Made"));

    // An engine searches the folder the build makes its resources in unless told otherwise.
    engine::Paths paths{first.path(), first.path()};
    EXPECT_EQ(paths.generatedResourcesPath, engine::Paths::DefaultGeneratedResourcesPath());
    // The folder has to be set before the engine is constructed from these paths.
    paths.generatedResourcesPath = second.path();
    engine::Engine engine(paths);
    EXPECT_EQ(engine.resources().Load<engine::TextAsset>("Configs/Made")->text, "made");
}

TEST(ResourcesTest, LoadAllTakesEachAssetDirectlyUnderTheFolderOnceInNameOrder) {
    testing_support::TempFolder first, second;
    for (const auto* root : {&first, &second}) std::filesystem::create_directories(root->path() / "Packs" / "Deeper");
    std::ofstream(first.path() / "Packs" / "b.json") << "first b";
    std::ofstream(second.path() / "Packs" / "b.json") << "second b";
    std::ofstream(second.path() / "Packs" / "a.json") << "a";
    std::ofstream(first.path() / "Packs" / "Deeper" / "c.json") << "deeper";
    std::ofstream(first.path() / "Packs" / "picture.png") << "not text";
    engine::Resources resources(first.path());
    resources.AddRoot(second.path());
    auto made = std::make_shared<engine::TextAsset>();
    made->text = "registered";
    resources.Register("Packs/ab", made);
    resources.Register("Packs/Deeper/d", std::make_shared<engine::TextAsset>());

    std::vector<std::string> texts;
    for (const auto& asset : resources.LoadAll<engine::TextAsset>("Packs")) texts.push_back(asset->text);
    // Files from both roots and registered assets are merged and sorted by name: a, ab, b. The b
    // of the first root hides the second's, and the entries under Deeper are left out whether they
    // are files or registered.
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "registered", "first b"}));
    EXPECT_TRUE(resources.LoadAll<engine::TextAsset>("Missing").empty());
    EXPECT_TRUE(resources.LoadAll<engine::TextAsset>("../Packs").empty());
    // The picture is listed for its type alone, as its content here is plain text.
    EXPECT_EQ(resources.LoadAll<engine::Texture2D>("Packs").size(), 1u);
}

TEST_F(EngineTest, PreferencesSurviveARestart) {
    engine().preferences().SetInt("StorageWriteAsked", 1);
    engine().preferences().SetString("name", "x");
    // Only what reached the data folder is left after a restart, so the reads below prove the
    // values were stored and not just held in memory.
    Restart();
    EXPECT_EQ(engine().preferences().GetInt("StorageWriteAsked"), 1);
    EXPECT_EQ(engine().preferences().GetString("name"), "x");
    EXPECT_EQ(engine().preferences().GetInt("absent", 7), 7);
}

TEST_F(EngineTest, DamagedPreferencesStartEmpty) {
    // A file that does not parse is treated as having no entries instead of stopping the start.
    // The later write and restart show that it is then replaced by a readable one.
    std::ofstream(dataFolder() / "preferences.json") << "{not json";
    Restart();
    EXPECT_FALSE(engine().preferences().HasKey("x"));
    engine().preferences().SetInt("x", 2);
    Restart();
    EXPECT_EQ(engine().preferences().GetInt("x"), 2);
}

TEST_F(EngineTest, ActionsPostedFromOtherThreadsRunOnTheNextFrame) {
    std::atomic<int> ran{0};
    std::thread worker([&] {
        // Post only queues the action. The actions refer to a local counter, so they have to run
        // before this test returns, which the frame below takes care of.
        for (int i = 0; i < 100; ++i) engine::MainThreadQueue::Post([&] { ran++; });
        EXPECT_FALSE(engine::MainThreadQueue::IsMainThread());
    });
    worker.join();
    // After the join all 100 posts have been made, so a count of 0 shows that none ran on the
    // worker thread. One frame then empties the whole queue.
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(engine::MainThreadQueue::IsMainThread());
    Frames(1);
    EXPECT_EQ(ran, 100);
}

TEST(LogTest, ThreadedCallbacksSeeEveryEntryUntilRemoved) {
    engine::Log::SetSink(nullptr);
    // The callback is entered from both logging threads, possibly at the same time, so the counter
    // has to be atomic.
    std::atomic<int> seen{0};
    auto id = engine::Log::AddThreadedCallback([&](const std::string&, const std::string&, engine::LogType) { seen++; });
    std::thread a([] {
        for (int i = 0; i < 500; ++i) engine::Log::Info("a");
    });
    for (int i = 0; i < 500; ++i) engine::Log::Warning("b");
    // The join comes before the removal, or entries still being logged by the thread would be
    // missed. 500 from each thread make 1000, and the entry logged after the removal adds nothing.
    a.join();
    engine::Log::RemoveThreadedCallback(id);
    engine::Log::Info("after");
    EXPECT_EQ(seen, 1000);
}

TEST(FileUtilsTest, AtomicWriteReplacesWholeFile) {
    testing_support::TempFolder folder;
    // The folder "sub" does not exist yet, so the write has to create it.
    const auto file = folder.path() / "sub" / "f";
    ASSERT_TRUE(engine::WriteFileAtomic(file, "first"));
    ASSERT_TRUE(engine::WriteFileAtomic(file, "second"));
    EXPECT_EQ(engine::ReadFile(file).value_or(""), "second");
    // The temporary file beside the target must be gone once the write has succeeded.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
    // A missing file gives an empty optional, which keeps it apart from a file that exists but has
    // no content.
    EXPECT_FALSE(engine::ReadFile(folder.path() / "missing"));
}

}  // namespace
