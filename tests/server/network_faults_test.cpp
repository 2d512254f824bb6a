/** @file network_faults_test.cpp What a real network does wrong: bad frames, huge, split and cut answers, silence. */
#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>

#include "network_fixture.h"
#include "server/network_responses.h"

using nlohmann::json;
using namespace testing_support;

namespace {

std::shared_ptr<Request> TimeRequest() {
    return std::make_shared<RequestGetParameters>("1", std::vector<std::string>{});
}

class NetworkFaultsTest : public NetworkTest {
protected:
    /// Times the request out on the engine clock; true when it ended with that error.
    bool TimesOut(const std::shared_ptr<RequestHandler>& handler) {
        engine().Tick(static_cast<float>(manager().timeoutSeconds));
        return handler->IsFinished() && handler->error == "request timeout" && !handler->GetResult();
    }
};

}  // namespace

TEST_F(NetworkFaultsTest, FramesOfTheWrongShapeAreIgnoredAndTheRealAnswerStillArrives) {
    // Each bad frame carries a marker that stands for save data: it must never reach the log.
    struct Case {
        const char* name;
        std::function<std::string(const json& request)> bad;
        bool logged;
    };
    const Case cases[] = {
        {"not JSON", [](const json&) { return std::string("{\"save\":\"SECRET\""); }, true},
        {"not an object", [](const json&) { return std::string("[\"SECRET\"]"); }, true},
        {"rid of the wrong type", [](const json& r) { return json{{"@rid", std::to_string(r["@rid"].get<int>())}, {"x", "SECRET"}}.dump(); }, true},
        {"rid matching nothing", [](const json& r) { return json{{"@rid", r["@rid"].get<int>() + 1000}, {"x", "SECRET"}}.dump(); }, false},
    };
    // One server for every case: a connection to a server that has just gone could still look open.
    std::atomic<const Case*> current{nullptr};
    ScriptedServer server([&current](const auto& connection, const std::string& frame) {
        connection->Send((*current).bad(json::parse(frame)));
        connection->Send(AnswerTo(frame, {{"params", {{"game_version", "7"}}}}));
    });
    UseServer(server.Url());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Console::Clear();
        current = &c;
        auto handler = manager().Queue(TimeRequest());
        ASSERT_TRUE(Pump([&] { return handler->IsFinished(); }));
        auto answer = handler->GetResult<ResponseGetParameters>();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->params["game_version"], "7");
        // The bad frame came first, so it was handled by now.
        EXPECT_EQ(LogCount("ignored a frame"), c.logged ? 1 : 0);
        EXPECT_EQ(LogCount("SECRET"), 0);
    }
}

TEST_F(NetworkFaultsTest, AnAnswerSplitIntoFramesAndDelayedIsReadWhole) {
    ScriptedServer server([](const auto& connection, const std::string& frame) {
        connection->SendInTwoFrames(AnswerTo(frame, {{"params", {{"config_1", std::string(5000, 'c')}}}}),
                                    std::chrono::milliseconds(30));
    });
    UseServer(server.Url());
    auto handler = manager().Queue(TimeRequest());
    ASSERT_TRUE(Pump([&] { return handler->IsFinished(); }));
    auto answer = handler->GetResult<ResponseGetParameters>();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->params["config_1"].size(), 5000u);
}

TEST_F(NetworkFaultsTest, ABrokenAnswerTimesOutAndTheNextRequestSucceedsOnANewConnection) {
    struct Case {
        const char* name;
        std::function<void(const std::shared_ptr<ScriptedConnection>&, const std::string&)> breakIt;
        bool dropsConnection;
    };
    const Case cases[] = {
        {"closes mid-answer", [](const auto& c, const std::string& f) { c->SendHalfThenDrop(AnswerTo(f)); }, true},
        {"answer over the size cap",
         [](const auto& c, const std::string& f) { c->Send(AnswerTo(f, {{"pad", std::string(200000, 'x')}})); }, true},
        {"accepts and never answers", [](const auto&, const std::string&) {}, false},
    };
    std::atomic<const Case*> current{nullptr};
    std::atomic<int> seen{0};
    ScriptedServer server([&](const auto& connection, const std::string& frame) {
        if (seen++ == 0) return (*current).breakIt(connection, frame);
        connection->Send(AnswerTo(frame));
    });
    manager().socketOptions.maxMessageBytes = 64 * 1024;
    UseServer(server.Url());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        current = &c;
        seen = 0;
        auto broken = manager().Queue(TimeRequest());
        ASSERT_TRUE(Pump([&] { return seen == 1; }));
        if (c.dropsConnection) {
            // Closed, or already replaced by a new connection between two looks.
            const int sockets = LogCount("Socket creating");
            ASSERT_TRUE(Pump([&] { return !manager().IsSocketOpen() || LogCount("Socket creating") > sockets; }));
        }
        EXPECT_TRUE(TimesOut(broken));

        auto next = manager().Queue(TimeRequest());
        ASSERT_TRUE(Pump([&] { return next->IsFinished(); }));
        EXPECT_TRUE(next->GetResult<Response>());
        EXPECT_EQ(next->error, "");
    }
}

TEST_F(NetworkFaultsTest, TheFrameLoopIsNeverHeldUpByTheNetwork) {
    // A server that takes the connection and never completes the WebSocket handshake.
    boost::asio::io_context context;
    boost::asio::ip::tcp::acceptor acceptor(context, {boost::asio::ip::make_address("127.0.0.1"), 0});
    UseServer("ws://127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()) + "/");
    auto handler = manager().Queue(TimeRequest());
    // A blocking call would hold a frame for the seconds of a connect or handshake time-out.
    auto longest = std::chrono::steady_clock::duration::zero();
    for (int i = 0; i < manager().timeoutSeconds * 2; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        engine().Tick(0.5f);
        longest = std::max(longest, std::chrono::steady_clock::now() - begin);
    }
    EXPECT_LT(longest, std::chrono::milliseconds(250));
    EXPECT_EQ(handler->error, "socket timeout");
}

TEST_F(NetworkFaultsTest, PlainWebSocketIsOnlyForThisMachine) {
    UseServer("ws://192.0.2.1:80/");
    auto handler = manager().Queue(TimeRequest());
    ASSERT_TRUE(Pump([&] { return LogCount("plain ws:// is only for a server on this machine") > 0; }));
    EXPECT_FALSE(handler->IsFinished());
}
