/** @file network_fixture.h Servers on free loopback ports and an engine with a network manager, for the server tests. */
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/application_shell.h"
#include "common/engine_fixture.h"
#include "core/console.h"
#include "engine/routine.h"
#include "game_server.h"
#include "network_fixture_scripted_server.h"
#include "profile/car_data.h"
#include "profile/user_data.h"
#include "server/network_manager.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"
#include "ui/ui_controller.h"

namespace testing_support {

/// The project's game server in this process, on a free port, with its state in `database`.
class LocalGameServer {
public:
    explicit LocalGameServer(std::string database, std::uint16_t port = 0,
                             std::map<std::string, std::string> params = {});
    ~LocalGameServer() { server_.Stop(); }
    std::string Url() const { return "ws://127.0.0.1:" + std::to_string(server_.Port()) + "/"; }
    std::uint16_t Port() const { return server_.Port(); }
    void Stop() { server_.Stop(); }
    FrameLog& frames() { return *frames_; }

private:
    std::shared_ptr<FrameLog> frames_ = std::make_shared<FrameLog>();
    game_server::GameServer server_;
};

/// The game server program as a process of its own, so a test can stall it (a stopped process
/// still takes connections and never answers), let it go on, or kill it.
class ServerProcess {
public:
    ServerProcess(const std::string& database, std::uint16_t port, const std::map<std::string, std::string>& params);
    ~ServerProcess() { Kill(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    /// Returns once the process is stopped: a stop signal takes effect some time after it is sent.
    void Freeze() const;
    void Thaw() const;
    void Kill();
    std::uint16_t Port() const { return port_; }
    std::string Url() const { return "ws://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int pid_ = -1;
    std::uint16_t port_ = 0;
};

/// Echoes the envelope of each request as an answer with the given extra members.
std::string AnswerTo(const std::string& request, const nlohmann::json& members = nlohmann::json::object());

/// An engine with a network manager; the in-game log is on and empty.
class NetworkTest : public EngineTest {
protected:
    NetworkTest();
    ~NetworkTest() override;

    /// Points the manager at a server.
    void UseServer(const std::string& url) { manager().urlDebug = manager().urlRelease = url; }
    /// Points the manager at `url` with an online shell (its start sequence off) signed in to
    /// account "g-1", and a profile named "Racer".
    void SignInOnline(const std::string& url);
    NetworkManager& manager() { return *manager_; }

    /// Frames until the condition holds, each as long as the real time it took, so that the
    /// engine's time-outs keep pace with the network; false when `budget` of real time passed first.
    /// The budget is generous: it only ends a test that has already failed, and a loaded machine
    /// may take seconds to schedule the network thread.
    bool Pump(const std::function<bool()>& condition,
              std::chrono::milliseconds budget = std::chrono::milliseconds(60000));
    /// Waits (without frames) for the network thread to have handed something to the main loop.
    bool WaitForPosted(std::chrono::milliseconds budget = std::chrono::milliseconds(20000));
    /// Log entries containing the text.
    int LogCount(const std::string& text) const;

private:
    NetworkManager* manager_ = nullptr;
};

/// Analytics reports of failed server operations, as dispatched on the bus while it lives.
class NetworkErrors {
public:
    NetworkErrors();
    ~NetworkErrors();
    NetworkErrors(const NetworkErrors&) = delete;
    NetworkErrors& operator=(const NetworkErrors&) = delete;
    /// The "error_info" of each report, in order.
    std::vector<std::string> Infos() const;
    std::vector<LogAppBasicEvent> reports;
};

/// Online and signed in, with a UI for the error dialogs, a small configuration (season 7, one
/// car class) and a profile without cars.
class OnlineNetworkTest : public NetworkTest {
protected:
    OnlineNetworkTest();
    ~OnlineNetworkTest() override;

    UserData& User() { return *GlobalData::UserProfile; }
    /// A car of model "m1" (class "cls_a") whose rating is cached.
    std::shared_ptr<DataModel::CarData> AddCar(int cog, const std::string& nickname = "KX77");
    void SignOut();

    /// Runs the routine on the shared runner; the flag turns true once it has ended.
    std::shared_ptr<bool> Run(engine::Routine routine);
    /// Names of the dialogs open above the screens, oldest first.
    std::vector<std::string> OpenDialogs() const;
    /// Presses a button of the newest open dialog of that name; false when there is none.
    bool Press(const std::string& dialog, const std::string& button);

    ApplicationManager* application = nullptr;
    UiController* ui = nullptr;
};

}  // namespace testing_support
