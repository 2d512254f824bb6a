/** @file network_restart_test.cpp The game server killed and started again under a client with work queued and in flight. */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "network_fixture.h"
#include "server/network_responses.h"

using nlohmann::json;
using namespace testing_support;

namespace {

/// The game server program as a process of its own.
class ServerProcess {
public:
    ServerProcess(const std::string& database, std::uint16_t port) {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        const std::string portText = std::to_string(port);  // nothing may allocate between fork and exec
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execl(NIGHTLANE_GAME_SERVER, NIGHTLANE_GAME_SERVER, "--port", portText.c_str(), "--db", database.c_str(),
                  "--param", "game_version=4", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        // "listening on ws://127.0.0.1:PORT/"
        std::string line;
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
        close(out[0]);
        const auto colon = line.rfind(':');
        if (colon == std::string::npos) throw std::runtime_error("game server did not start: " + line);
        port_ = static_cast<std::uint16_t>(std::stoi(line.substr(colon + 1)));
    }
    ~ServerProcess() { Kill(); }
    /// Returns once the process is stopped: a stop signal takes effect some time after it is sent.
    void Freeze() const {
        if (pid_ <= 0) return;
        kill(pid_, SIGSTOP);
        int status = 0;
        waitpid(pid_, &status, WUNTRACED);
    }
    void Kill() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    std::uint16_t Port() const { return port_; }

private:
    pid_t pid_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace

TEST_F(NetworkTest, AKilledServerSettlesEverythingAndTheClientCarriesOnAfterItsRestart) {
    TempFolder folder;
    const std::string database = (folder.path() / "state.sqlite").string();
    auto server = std::make_unique<ServerProcess>(database, 0);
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

    server = std::make_unique<ServerProcess>(database, port);
    auto auth = manager().Queue(std::make_shared<RequestAuth>(uid, std::nullopt, SocialNetworkType::NONE));
    auto load = manager().Queue(std::make_shared<RequestGetPlayerParam>(std::vector<std::string>{"save_data"}));
    ASSERT_TRUE(Pump([&] { return load->IsFinished(); }));
    EXPECT_EQ(auth->GetResult<ResponseAuth>()->uid, uid);
    auto answer = load->GetResult<ResponseGetPlayerParam>();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->params["save_data"], "c2F2ZQ==");
}
