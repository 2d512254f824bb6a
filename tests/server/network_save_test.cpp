/** @file network_save_test.cpp The server's save slot: written by one client, read by another, refused when unreadable. */
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "network_fixture.h"
#include "platform/social_sign_in.h"
#include "server/network_utils.h"
#include "state/global_data.h"

using nlohmann::json;
using namespace testing_support;

namespace {

// Sends saves through a local game server and reads them back, to check what a load reports for a
// good, an empty and an unreadable slot. The constructor starts the server on a new database and
// signs the player in; the destructor takes back the profile and the sign-in, which are shared by
// the whole process. A load yields three values: whether the server answered, the profile if there
// was one, and whether the slot held something that could not be read. Await steps the engine
// until a task completes, and NewClient swaps the manager so that nothing is carried over by the
// old connection.
class NetworkSaveTest : public NetworkTest {
protected:
    NetworkSaveTest() : server((data.path() / "state.sqlite").string()) {
        SignInOnline(server.Url());
    }
    ~NetworkSaveTest() override {
        GlobalData::UserProfile.reset();
        platform::SocialSignIn::Instance().SetAvailableAccount(std::nullopt);
        // With no account available, a sign-in without a prompt leaves the player signed out; the
        // frames after it let that take effect.
        platform::SocialSignIn::Instance().SignIn(SignInInteractivity::NoPrompt, [](bool) {});
        Frames(2);
    }
    template <typename T>
    T Await(const NetworkTaskPtr<T>& task) {
        // EXPECT, because ASSERT returns without a value and cannot be used in a function that
        // returns one.
        EXPECT_TRUE(Pump([&] { return task->IsCompleted(); }));
        return task->Result();
    }
    /// A new manager, as another client with its own connection would have.
    void NewClient() {
        engine().Destroy(manager().gameObject());
        Frames(1);
        auto& object = engine().CreateObject("NetworkManager");
        object.AddComponent<NetworkManager>();
        Frames(1);
        // The addresses belong to the component, so the new manager has to be given them again.
        UseServer(server.Url());
    }
    // Looked up at each call, since NewClient replaces the instance.
    NetworkManager& manager() { return *NetworkManager::Instance(); }
    void UseServer(const std::string& url) { manager().urlDebug = manager().urlRelease = url; }

    // Declared before `server`, so the folder exists before the database is opened and outlasts
    // the server.
    TempFolder data;
    LocalGameServer server;
};

}  // namespace

TEST_F(NetworkSaveTest, ASaveWrittenByOneClientIsReadByAnotherWithTheSameUid) {
    ASSERT_TRUE(Await(NetworkUtils::SaveToServer()));
    // Read after the save, which is what brought the authentication about.
    const std::string uid = manager().AuthenticatedWithUid();
    ASSERT_FALSE(uid.empty());

    NewClient();
    // A fresh profile with nothing but the uid, so the nickname checked below can only have come
    // from the server.
    GlobalData::UserProfile = std::make_shared<UserData>();
    GlobalData::UserProfile->UserProfileData->IdRelease = uid;
    auto [ok, profile, unreadable] = Await(NetworkUtils::LoadFromServer(""));
    ASSERT_TRUE(ok);
    ASSERT_TRUE(profile);
    EXPECT_FALSE(unreadable);
    EXPECT_EQ(profile->UserProfileData->Nickname, "Racer");
    EXPECT_EQ(manager().AuthenticatedWithUid(), uid);
    EXPECT_EQ(LogCount("[NetworkUtils] Save from server successfully loaded"), 1);
}

TEST_F(NetworkSaveTest, AnEmptySlotIsSuccessWithoutAProfile) {
    auto [ok, profile, unreadable] = Await(NetworkUtils::LoadFromServer(""));
    EXPECT_TRUE(ok);
    EXPECT_FALSE(profile);
    EXPECT_FALSE(unreadable) << "an empty slot is no error";
}

// An unreadable slot holds no save, told apart from an empty one; its text, a player's save, is never logged.
TEST_F(NetworkSaveTest, AnUnreadableSlotHoldsNoSaveIsToldApartAndIsLoggedByItsSizeAndReportedAsCorrupted) {
    std::vector<std::string> reports;
    // Keyed by owner and number, so the removal at the end can match it with an empty function.
    EventManager::AddEventListener(LogAppBasicEvent::ID, Events::EventHandler::Keyed(this, 0, [&](Events::Event& e) {
        reports.push_back(static_cast<LogAppBasicEvent&>(e).Parameters["error_info"]);
    }));
    struct Case {
        json slot;
        std::string content;
        // The length of a string without its quotes, or of any other value as compact JSON:
        // {"nick":"Sekrit"} is 17 characters.
        std::string size;
    };
    for (const auto& [bad, content, size] : {Case{json("not base64 at all!"), "not base64", "18 bytes"},
                                             Case{json("bm90IGpzb24="), "bm90IGpzb24", "12 bytes"},
                                             Case{json{{"nick", "Sekrit"}}, "Sekrit", "17 bytes"}}) {
        SCOPED_TRACE(bad.dump());
        reports.clear();
        Console::Clear();
        // Writes the slot directly, as SaveToServer would put a readable save there.
        auto set = manager().Queue(std::make_shared<RequestSetPlayerParam>(json{{"save_data", bad}}));
        ASSERT_TRUE(Pump([&] { return set->IsFinished(); }));
        auto [ok, profile, unreadable] = Await(NetworkUtils::LoadFromServer(""));
        engine().Tick(0);
        EXPECT_TRUE(ok) << "answered: the slot holds no save";
        EXPECT_FALSE(profile);
        EXPECT_TRUE(unreadable);
        EXPECT_EQ(reports, std::vector<std::string>{"LOAD_SAVE_REQUEST:save file is corrupted"});
        EXPECT_EQ(LogCount("[NetworkUtils] Save from server didn't load"), 1);
        EXPECT_EQ(LogCount(size), 1) << "the slot's size is logged";
        EXPECT_EQ(LogCount(content), 0) << "the slot's content is not";
    }
    EventManager::RemoveEventListener(LogAppBasicEvent::ID, Events::EventHandler::Keyed(this, 0, {}));
}

TEST_F(NetworkSaveTest, SavingWhileNotSignedInQueuesNothing) {
    platform::SocialSignIn::Instance().SetAvailableAccount(std::nullopt);
    platform::SocialSignIn::Instance().SignIn(SignInInteractivity::NoPrompt, [](bool) {});
    Frames(2);
    auto task = NetworkUtils::SaveToServer();
    // Complete on return, with no frame run: the refusal comes before anything is queued.
    ASSERT_TRUE(task->IsCompleted());
    EXPECT_FALSE(task->Result());
    EXPECT_EQ(manager().QueuedCount(), 0u);
    EXPECT_EQ(LogCount("[NetworkUtils] Save to server request while not authenticated "), 1);
}
