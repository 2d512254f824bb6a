/** @file network_manager_test.cpp The request queue over a real socket: order, identifiers, authentication, time-outs. */
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "network_fixture.h"
#include "profile/user_data.h"
#include "server/network_responses.h"
#include "state/global_data.h"

using nlohmann::json;
using namespace testing_support;

namespace {

// Runs the request manager's queue against scripted servers, a local game server and a port where
// nothing listens. A typical test queues requests, steps the engine until a condition holds, then
// compares the handlers, the manager's counters and the frames the server logged. The manager
// moves on when the engine ticks, while scripted replies run on the server's thread, so state
// shared between the two is locked, atomic or posted. Time-outs are counted in tick time, so a
// test can pass one without waiting for it. A time request goes out as it is; a slot request makes
// the manager authenticate first.
std::shared_ptr<Request> ManagerTimeRequest() {
    return std::make_shared<RequestGetParameters>("1", std::vector<std::string>{});
}

std::shared_ptr<Request> SlotRequest() {
    return std::make_shared<RequestGetPlayerParam>(std::vector<std::string>{"save_data"});
}

/// Answers that the test lets go when it chooses.
struct HeldAnswers {
    // Covers `held` alone; `holding` is atomic because the test clears it while the server's
    // thread may be reading it.
    std::mutex mutex;
    // Each text is built when its frame arrives, so it keeps that request's identifier however
    // late it is sent.
    std::vector<std::pair<std::shared_ptr<ScriptedConnection>, std::string>> held;
    std::atomic<bool> holding{true};
};

class NetworkManagerTest : public NetworkTest {
protected:
    static void CountSave(Events::Event&) { ++saves; }
    // Static, so it outlives a test: a test that counts saves sets it to zero first.
    static inline int saves = 0;
    TempFolder serverData;
};

}  // namespace

TEST_F(NetworkManagerTest, TwoQueuedRequestsGoOutOneAfterTheOther) {
    ScriptedServer server([](const auto& connection, const std::string& frame) { connection->Send(AnswerTo(frame)); });
    UseServer(server.Url());
    auto first = manager().Queue(ManagerTimeRequest());
    auto second = manager().Queue(ManagerTimeRequest());

    ASSERT_TRUE(Pump([&] { return manager().InProgressCount() == 1; }));
    // Identifiers count up from 2 here, one for each request sent.
    EXPECT_EQ(first->Request()->rid, 2);
    EXPECT_EQ(manager().QueuedCount(), 1u);

    // The frame that matches the first answer settles it; the second goes out on the next one.
    ASSERT_TRUE(Pump([&] { return first->IsFinished(); }));
    EXPECT_EQ(manager().InProgressCount(), 0u);
    EXPECT_EQ(manager().QueuedCount(), 1u);
    engine().Tick(1.0f / 60);
    EXPECT_EQ(manager().QueuedCount(), 0u);
    EXPECT_EQ(second->Request()->rid, 3);

    ASSERT_TRUE(Pump([&] { return second->IsFinished(); }));
    EXPECT_EQ(json::parse(*first->GetResult())["@rid"], 2);
    EXPECT_EQ(json::parse(*second->GetResult())["@rid"], 3);
    // Two requests, two frames: time requests bring no authentication with them.
    EXPECT_EQ(server.frames().Count(), 2u);
}

TEST_F(NetworkManagerTest, InternalAuthenticationGoesFirstWithTheNextIdentifier) {
    LocalGameServer server((serverData.path() / "state.sqlite").string());
    UseServer(server.Url());
    auto slot = manager().Queue(SlotRequest());

    ASSERT_TRUE(Pump([&] { return manager().IsAuthenticated(); }));
    EXPECT_EQ(manager().QueuedCount(), 1u) << "the queued request waits for the frame after the answer";
    engine().Tick(1.0f / 60);
    EXPECT_EQ(manager().QueuedCount(), 0u);
    ASSERT_TRUE(Pump([&] { return slot->IsFinished(); }));

    const auto frames = server.frames().Frames();
    ASSERT_EQ(frames.size(), 2u);
    const json auth = json::parse(frames[0]);
    EXPECT_EQ(auth["@type"], "AuthRequest");
    EXPECT_EQ(auth["@rid"], 2);
    EXPECT_TRUE(auth["uid"].is_null()) << "no profile: the server gives a new player id";
    const json get = json::parse(frames[1]);
    EXPECT_EQ(get["@type"], "GetSlotRequest");
    // The slot request was queued before the authentication was made, yet has the later number:
    // identifiers follow the order of sending, not of queueing.
    EXPECT_EQ(get["@rid"], 3);

    auto answer = slot->GetResult<ResponseGetPlayerParam>();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 0);
    EXPECT_TRUE(answer->params.empty());
    EXPECT_EQ(LogCount("[NetworkManager] internal auth request with authId: "), 1);
}

TEST_F(NetworkManagerTest, FailedAuthenticationsEndTheWaitingRequestAfterAFewAttempts) {
    ScriptedServer server([](const auto& connection, const std::string& frame) {
        // Status 1 for every frame means no authentication succeeds, so the slot request never
        // leaves the queue.
        connection->Send(AnswerTo(frame, {{"@status", 1}, {"@error", "refused"}}));
    });
    UseServer(server.Url());
    auto slot = manager().Queue(SlotRequest());

    ASSERT_TRUE(Pump([&] { return slot->IsFinished(); }));
    EXPECT_EQ(slot->error, "authentication failed");
    EXPECT_FALSE(slot->GetResult());
    const auto frames = server.frames().Frames();
    // The waiting request adds no frame of its own: the attempts are all the server sees.
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(NetworkManager::kMaxAuthenticationAttempts));
    for (const auto& frame : frames) EXPECT_EQ(json::parse(frame)["@type"], "AuthRequest");
    EXPECT_EQ(LogCount("[NetworkManager] Authentication error: "), NetworkManager::kMaxAuthenticationAttempts);
    EXPECT_EQ(LogCount("giving up GetSlotRequest"), 1);

    // The next request starts afresh.
    auto next = manager().Queue(SlotRequest());
    // `frames` is the copy taken earlier, so a larger count means a frame sent for the new
    // request. That it is an authentication shows the earlier failures are no longer held against
    // the queue.
    ASSERT_TRUE(Pump([&] { return server.frames().Count() > frames.size(); }));
    EXPECT_EQ(json::parse(server.frames().Frames().back())["@type"], "AuthRequest");
}

TEST_F(NetworkManagerTest, AUidTheServerLostIsDroppedAndTheProfileBoundToTheNewPlayer) {
    LocalGameServer server((serverData.path() / "state.sqlite").string());
    UseServer(server.Url());
    GlobalData::UserProfile = std::make_shared<UserData>();
    // The database is new, so the server cannot know this uid.
    GlobalData::UserProfile->UserProfileData->IdRelease = "forgotten-by-the-server";
    saves = 0;
    // Registered before the request is queued, because the save is raised while the authentication
    // is being settled.
    EventManager::AddEventListener("SAVE_GAME", Events::EventHandler::Function(&CountSave));
    auto slot = manager().Queue(SlotRequest());

    ASSERT_TRUE(Pump([&] { return slot->IsFinished(); }));
    // Removal finds the listener by an equal handler, so it is built from the same function.
    EventManager::RemoveEventListener("SAVE_GAME", Events::EventHandler::Function(&CountSave));
    EXPECT_TRUE(slot->error.empty()) << slot->error;
    auto answer = slot->GetResult<ResponseGetPlayerParam>();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 0);
    const auto frames = server.frames().Frames();
    ASSERT_EQ(frames.size(), 3u) << "the lost uid once, then a new player, then the request";
    EXPECT_EQ(json::parse(frames[0])["uid"], "forgotten-by-the-server");
    EXPECT_EQ(json::parse(frames[1])["@type"], "AuthRequest");
    EXPECT_TRUE(json::parse(frames[1])["uid"].is_null());
    EXPECT_EQ(json::parse(frames[2])["@type"], "GetSlotRequest");
    ASSERT_TRUE(manager().IsAuthenticated());
    EXPECT_NE(manager().AuthenticatedWithUid(), "forgotten-by-the-server");
    EXPECT_EQ(GlobalData::UserProfile->UserProfileData->IdRelease.value_or(""), manager().AuthenticatedWithUid())
        << "the profile is bound to the new player";
    EXPECT_EQ(saves, 1) << "and the binding is saved";
    // A lost uid is not counted as a failed authentication; the manager simply asks again without
    // one.
    EXPECT_EQ(LogCount("[NetworkManager] Authentication error"), 0);

    // The next session's authentication goes with the new uid, which the server knows.
    manager().SetNotAuthenticated();
    auto next = manager().Queue(SlotRequest());
    ASSERT_TRUE(Pump([&] { return next->IsFinished(); }));
    EXPECT_TRUE(next->error.empty()) << next->error;
    const auto later = server.frames().Frames();
    // Three frames from before, then the new authentication at index 3 and its slot request at
    // index 4.
    ASSERT_EQ(later.size(), 5u);
    EXPECT_EQ(json::parse(later[3])["uid"], GlobalData::UserProfile->UserProfileData->IdRelease.value_or(""));
    // The profile is global; left in place, it would give its uid to the authentication of later
    // tests.
    GlobalData::UserProfile.reset();
}

TEST_F(NetworkManagerTest, AnAnswerAfterItsTimeOutIsDropped) {
    auto held = std::make_shared<HeldAnswers>();
    ScriptedServer server([held](const auto& connection, const std::string& frame) {
        // The "late" mark tells the answers apart: true for one held back, false for one sent at
        // once.
        if (!held->holding) return connection->Send(AnswerTo(frame, {{"late", false}}));
        std::lock_guard lock(held->mutex);
        held->held.emplace_back(connection, AnswerTo(frame, {{"late", true}}));
    });
    UseServer(server.Url());
    auto late = manager().Queue(ManagerTimeRequest());
    // The request has to be with the server before time jumps, so that it is the answer that runs
    // out of time and not the socket.
    ASSERT_TRUE(Pump([&] { return server.frames().Count() == 1; }));

    // One tick as long as the whole time-out ends the request at once.
    engine().Tick(static_cast<float>(manager().timeoutSeconds));
    ASSERT_TRUE(late->IsFinished());
    EXPECT_EQ(late->error, "request timeout");
    EXPECT_EQ(manager().InProgressCount(), 0u);

    held->holding = false;
    // Sent from the server's thread and before the next request is queued, so the stale answer
    // goes ahead of the fresh one.
    server.Post([held] {
        std::lock_guard lock(held->mutex);
        for (auto& [connection, text] : held->held) connection->Send(text);
        held->held.clear();  // connections must not outlive their server
    });
    ASSERT_TRUE(WaitForPosted());
    auto next = manager().Queue(ManagerTimeRequest());
    ASSERT_TRUE(Pump([&] { return next->IsFinished(); }));
    EXPECT_FALSE(late->GetResult());
    const json answer = json::parse(*next->GetResult());
    // The late answer carries identifier 2 and must not settle request 3, though that is the one
    // in flight.
    EXPECT_EQ(answer["@rid"], 3);
    EXPECT_EQ(answer["late"], false);
}

TEST_F(NetworkManagerTest, ASocketThatNeverOpensFailsTheQueueEveryTimeOut) {
    UseServer("ws://127.0.0.1:" + std::to_string(ClosedPort()) + "/");
    auto first = manager().Queue(ManagerTimeRequest());
    auto second = manager().Queue(SlotRequest());
    // Counting from 1 stops one second short: with a time-out of 10 this makes nine ticks, and the
    // tick after the check is the tenth.
    for (int second_ = 1; second_ < manager().timeoutSeconds; ++second_) engine().Tick(1.0f);
    EXPECT_FALSE(first->IsFinished());
    engine().Tick(1.0f);
    // Both kinds end alike, since neither the time request nor the slot request's authentication
    // can go out without a socket.
    for (const auto& handler : {first, second}) {
        EXPECT_TRUE(handler->IsFinished());
        EXPECT_EQ(handler->error, "socket timeout");
        EXPECT_FALSE(handler->GetResult());
    }

    // The countdown starts again for what is queued next.
    auto third = manager().Queue(ManagerTimeRequest());
    for (int second_ = 1; second_ < manager().timeoutSeconds; ++second_) engine().Tick(1.0f);
    EXPECT_FALSE(third->IsFinished());
    engine().Tick(1.0f);
    EXPECT_EQ(third->error, "socket timeout");
}

TEST_F(NetworkManagerTest, CleaningAndQuittingSettleEveryWaiter) {
    // A server that reads and never answers keeps the first request in flight and the second
    // queued behind it.
    ScriptedServer server([](const auto&, const std::string&) {});
    UseServer(server.Url());
    auto inFlight = manager().Queue(ManagerTimeRequest());
    auto queued = manager().Queue(ManagerTimeRequest());
    ASSERT_TRUE(Pump([&] { return manager().InProgressCount() == 1; }));
    bool continued = false;
    queued->ContinueWith([&] { continued = true; });

    manager().CleanPendingRequests();
    // Both are finished as soon as the call returns; the continuation is checked only after a
    // further tick.
    for (const auto& handler : {inFlight, queued}) {
        EXPECT_TRUE(handler->IsFinished());
        EXPECT_EQ(handler->error, "cancelled");
    }
    engine().Tick(1.0f / 60);
    EXPECT_TRUE(continued);

    auto atQuit = manager().Queue(ManagerTimeRequest());
    // Quitting settles the request within the call: no tick follows before the checks.
    engine().SendApplicationQuit();
    EXPECT_TRUE(atQuit->IsFinished());
    EXPECT_EQ(atQuit->error, "cancelled");
}

TEST_F(NetworkManagerTest, AnIdleManagerLeavesTheSocketAlone) {
    UseServer("ws://127.0.0.1:" + std::to_string(ClosedPort()) + "/");
    Frames(30);
    EXPECT_EQ(LogCount("[NetworkManager] Socket creating"), 0);
    // True although no socket was ever created, so this call does not tell whether a socket is
    // open.
    EXPECT_TRUE(manager().IsNetworkConnected());
}
