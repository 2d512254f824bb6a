/** @file server_address_test.cpp Where the server address comes from, and which one wins. */
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/engine_fixture.h"
#include "server/network_manager.h"
#include "server/server_address.h"

using testing_support::EngineTest;

// Checks which server address wins when several are set: the command line beats the environment
// variable, which beats the stored setting, and none at all means offline. The variable and the
// command-line value belong to the whole process, so the destructor clears both, and each test
// first unsets a variable inherited from the shell.
class ServerAddressTest : public EngineTest {
protected:
    ~ServerAddressTest() override {
        ServerAddress::ClearCommandLineValue();
        unsetenv(ServerAddress::kEnvironmentVariable);
    }
};

TEST_F(ServerAddressTest, CommandLineThenEnvironmentThenSettings) {
    unsetenv(ServerAddress::kEnvironmentVariable);
    EXPECT_FALSE(ServerAddress::Get()) << "nothing set: offline";

    // Sources are added from weakest to strongest and earlier ones stay set, so each new answer
    // proves precedence.
    engine().preferences().SetString(ServerAddress::kSettingKey, "ws://127.0.0.1:1/");
    EXPECT_EQ(ServerAddress::Get(), "ws://127.0.0.1:1/");
    setenv(ServerAddress::kEnvironmentVariable, "ws://127.0.0.1:2/", 1);
    EXPECT_EQ(ServerAddress::Get(), "ws://127.0.0.1:2/");
    std::string error;
    ASSERT_TRUE(ServerAddress::SetCommandLineValue("wss://play.example.org/", error));
    EXPECT_EQ(ServerAddress::Get(), "wss://play.example.org/");

    // Created last, because the manager takes its addresses as it is added; no frame runs before
    // the checks.
    auto& manager = engine().CreateObject("NetworkManager").AddComponent<NetworkManager>();
    EXPECT_EQ(manager.urlRelease, "wss://play.example.org/");
    EXPECT_EQ(manager.urlDebug, "wss://play.example.org/");
}

TEST_F(ServerAddressTest, CommandLineRefusesWhatIsNotAWebSocketAddress) {
    unsetenv(ServerAddress::kEnvironmentVariable);
    std::string error;
    EXPECT_FALSE(ServerAddress::SetCommandLineValue("http://127.0.0.1/", error));
    EXPECT_NE(error.find("--server"), std::string::npos);
    // A refused value is not kept, so there is still no address.
    EXPECT_FALSE(ServerAddress::Get());
}
