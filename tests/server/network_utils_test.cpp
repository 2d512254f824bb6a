/** @file network_utils_test.cpp Server operations against the project's game server, and their failure reports. */
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "network_fixture.h"
#include "server/network_constants.h"
#include "server/network_utils.h"

using nlohmann::json;
using namespace testing_support;

namespace {

// Each test gets its own server on a state file in its own temporary folder, so accounts created
// by one test are unknown to the next.
class NetworkUtilsTest : public NetworkTest {
protected:
    NetworkUtilsTest()
        : server((data.path() / "state.sqlite").string(), 0,
                 {{"game_version", "3"}, {"config_version_1", "12"}, {"config_key_1", "k"}, {"config_1", "QUJD"}}) {
        UseServer(server.Url());
    }
    // Runs frames until the task completes. A wait that gives up only records a failure, and the
    // result is still read. It returns by value, so a caller's const reference keeps the copy
    // alive to the end of its scope.
    template <typename T>
    T Await(const NetworkTaskPtr<T>& task) {
        EXPECT_TRUE(Pump([&] { return task->IsCompleted(); }));
        return task->Result();
    }
    // Must stay declared before the server: the server's state path is built from it, and members
    // are destroyed in reverse order, so the folder outlasts the server.
    TempFolder data;
    LocalGameServer server;
};

}  // namespace

TEST_F(NetworkUtilsTest, GameParametersAndConfiguration) {
    const auto& requirements = Await(NetworkUtils::LoadGameRequirements());
    ASSERT_TRUE(requirements);
    EXPECT_EQ(requirements->status, 0);
    EXPECT_EQ(requirements->params.at("game_version"), "3");
    EXPECT_EQ(requirements->params.at("config_version_1"), "12");
    EXPECT_EQ(requirements->params.at("config_key_1"), "k");
    EXPECT_GT(requirements->timestamp, 1600000000);
    EXPECT_EQ(LogCount("[NetworkUtils] Checking client and configuration version "), 1);

    const auto& config = Await(NetworkUtils::LoadGameConfig());
    ASSERT_TRUE(config);
    EXPECT_EQ(config->params.at("config_1"), "QUJD");
}

TEST_F(NetworkUtilsTest, AuthenticationWithANewAndAKnownUid) {
    const auto& created = Await(NetworkUtils::Authenticate(std::nullopt));
    ASSERT_TRUE(created);
    ASSERT_EQ(created->status, 0);
    ASSERT_FALSE(created->uid.empty());
    EXPECT_EQ(manager().AuthenticatedWithUid(), created->uid);

    const std::string uid = created->uid;
    const auto& known = Await(NetworkUtils::Authenticate(uid));
    ASSERT_TRUE(known);
    EXPECT_EQ(known->uid, uid);

    // Created after the two successful logins and before the failing one, so the single report
    // counted below belongs to the stale uid.
    NetworkErrors errors;
    const auto& stale = Await(NetworkUtils::Authenticate(std::string("nobody")));
    ASSERT_TRUE(stale) << "the answer comes back whatever its status; the caller checks it";
    EXPECT_EQ(stale->status, NetworkConstants::RESPONSE_STATUS_PLAYER_ID_NOT_FOUND);
    // The refused uid also ends the login that the earlier calls had established.
    EXPECT_FALSE(manager().IsAuthenticated());
    engine().Tick(0);
    ASSERT_EQ(errors.reports.size(), 1u);
    EXPECT_EQ(errors.reports[0].Parameters.at("error_info"), "AUTHENTICATE:server bad response, status 2");
    EXPECT_EQ(LogCount("[NetworkUtils] Server returned error player id not found"), 1);
}

TEST_F(NetworkUtilsTest, NoAnswerIsReportedWithTheNetworkState) {
    server.Stop();
    NetworkErrors errors;
    auto task = NetworkUtils::LoadGameRequirements();
    // Steps engine time in whole seconds, one step more than the timeout: a limit of 10 would
    // allow 11 ticks. It stops early once the task completes.
    for (int i = 0; i <= manager().timeoutSeconds && !task->IsCompleted(); ++i) engine().Tick(1.0f);
    engine().Tick(0);
    ASSERT_TRUE(task->IsCompleted());
    EXPECT_FALSE(task->Result());
    ASSERT_EQ(errors.reports.size(), 1u);
    const auto& report = errors.reports[0];
    EXPECT_EQ(report.Parameters.at("error_info"), "CHECK_VERSION_REQUEST:server no response ");
    // Reachability describes the device's network, so it still reads as connected although the
    // server is stopped.
    EXPECT_EQ(report.ArgumentParameters.at("internet_status"), "ReachableViaLocalAreaNetwork");
    EXPECT_EQ(report.ArgumentParameters.at("error"), "socket timeout");
    EXPECT_EQ(LogCount("[NetworkUtils] Server timeout"), 1);
}
