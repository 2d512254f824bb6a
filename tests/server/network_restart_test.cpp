/** @file network_restart_test.cpp The game server killed and started again under a client with work queued and in flight. */
#include <gtest/gtest.h>

#include "network_fixture.h"
#include "server/network_responses.h"

using nlohmann::json;
using namespace testing_support;
using Params = std::map<std::string, std::string>;


TEST_F(NetworkTest, AKilledServerSettlesEverythingAndTheClientCarriesOnAfterItsRestart) {
    TempFolder folder;
    const std::string database = (folder.path() / "state.sqlite").string();
    auto server = std::make_unique<ServerProcess>(database, 0, Params{{"game_version", "4"}});
    const std::uint16_t port = server->Port();
    UseServer("ws://127.0.0.1:" + std::to_string(port) + "/");

    // A player stores a save, so the restart has something to keep.
    auto save = manager().Queue(std::make_shared<RequestSetPlayerParam>(json{{"save_data", "c2F2ZQ=="}}));
    ASSERT_TRUE(Pump([&] { return save->IsFinished(); }));
    ASSERT_EQ(save->GetResult<Response>()->status, 0);
    const std::string uid = manager().AuthenticatedWithUid();

    // Frozen, the server takes the next request and never answers it; then it dies.
    server->Freeze();
    auto inFlight = manager().Queue(std::make_shared<RequestGetParameters>("1", std::vector<std::string>{}));
    auto queued = manager().Queue(std::make_shared<RequestGetParameters>("1", std::vector<std::string>{}));
    engine().Tick(1.0f / 60);
    ASSERT_EQ(manager().InProgressCount(), 1u);
    server->Kill();
    ASSERT_TRUE(Pump([&] { return !manager().IsSocketOpen(); }));

    for (int i = 0; i < manager().timeoutSeconds && !(inFlight->IsFinished() && queued->IsFinished()); ++i)
        engine().Tick(1.0f);
    EXPECT_EQ(inFlight->error, "request timeout");
    EXPECT_EQ(queued->error, "socket timeout");

    server = std::make_unique<ServerProcess>(database, port, Params{{"game_version", "4"}});
    auto auth = manager().Queue(std::make_shared<RequestAuth>(uid, std::nullopt, SocialNetworkType::NONE));
    auto load = manager().Queue(std::make_shared<RequestGetPlayerParam>(std::vector<std::string>{"save_data"}));
    ASSERT_TRUE(Pump([&] { return load->IsFinished(); }));
    EXPECT_EQ(auth->GetResult<ResponseAuth>()->uid, uid);
    auto answer = load->GetResult<ResponseGetPlayerParam>();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->params["save_data"], "c2F2ZQ==");
}
