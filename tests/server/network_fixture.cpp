/** @file network_fixture.cpp Scripted WebSocket server and the network test fixture. */
#include "network_fixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <set>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "config/configurations.h"
#include "core/event_manager.h"
#include "core/routine_utils.h"
#include "engine/main_thread_queue.h"
#include "engine/ui/controls.h"
#include "platform/social_sign_in.h"
#include "services/game_social_account_utils.h"
#include "ui/dialog_controller.h"

namespace testing_support {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;

LocalGameServer::LocalGameServer(std::string database, std::uint16_t port, std::map<std::string, std::string> params)
    : server_([&] {
          game_server::ServerOptions options;
          options.port = port;
          options.database = std::move(database);
          options.params = std::move(params);
          options.onFrame = [frames = frames_](const std::string& frame) { frames->Add(frame); };
          return options;
      }()) {
    server_.Start();
}

#ifdef NIGHTLANE_GAME_SERVER
ServerProcess::ServerProcess(const std::string& database, std::uint16_t port,
                             const std::map<std::string, std::string>& params) {
    // Everything the child needs is made before the fork: nothing may allocate between fork and exec.
    std::vector<std::string> args{NIGHTLANE_GAME_SERVER, "--port", std::to_string(port), "--db", database};
    for (const auto& [key, value] : params) {
        args.push_back("--param");
        args.push_back(key + "=" + value);
    }
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execv(argv[0], argv.data());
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

void ServerProcess::Freeze() const {
    if (pid_ <= 0) return;
    kill(pid_, SIGSTOP);
    int status = 0;
    waitpid(pid_, &status, WUNTRACED);
}

void ServerProcess::Thaw() const {
    if (pid_ > 0) kill(pid_, SIGCONT);
}

void ServerProcess::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}
#endif

namespace {

class Connection final : public ScriptedConnection, public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, ScriptedServer::Reply& reply, FrameLog& frames)
        : ws_(std::move(socket)), timer_(ws_.get_executor()), reply_(reply), frames_(frames) {}

    void Run() {
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().set_option(tcp::no_delay(true), ignored);
        ws_.read_message_max(64u << 20);
        ws_.async_accept([self = shared_from_this()](beast::error_code ec) {
            if (!ec) self->Read();
        });
    }

    void Send(std::string text) override {
        Queue([text = std::move(text)](Connection& c, std::function<void()> done) {
            c.ws_.async_write(net::buffer(text), [done](beast::error_code, std::size_t) { done(); });
        });
    }

    void SendInTwoFrames(std::string text, std::chrono::milliseconds pause) override {
        Queue([text = std::move(text), pause](Connection& c, std::function<void()> done) {
            auto half = std::make_shared<std::string>(text.substr(0, text.size() / 2));
            auto rest = std::make_shared<std::string>(text.substr(text.size() / 2));
            c.ws_.async_write_some(false, net::buffer(*half), [&c, half, rest, pause, done](beast::error_code ec, std::size_t) {
                if (ec) return done();
                c.timer_.expires_after(pause);
                c.timer_.async_wait([&c, rest, done](beast::error_code) {
                    c.ws_.async_write_some(true, net::buffer(*rest), [rest, done](beast::error_code, std::size_t) { done(); });
                });
            });
        });
    }

    void SendHalfThenDrop(std::string text) override {
        Queue([text = std::move(text)](Connection& c, std::function<void()> done) {
            auto half = std::make_shared<std::string>(text.substr(0, text.size() / 2));
            c.ws_.async_write_some(false, net::buffer(*half), [&c, half, done](beast::error_code, std::size_t) {
                c.Drop();
                done();
            });
        });
    }

    void Drop() override {
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

private:
    using Write = std::function<void(Connection&, std::function<void()> done)>;

    // Writes one after another: a WebSocket stream takes one write at a time.
    void Queue(Write write) {
        writes_.push_back(std::move(write));
        if (writes_.size() == 1) Next();
    }
    void Next() {
        writes_.front()(*this, [self = shared_from_this()] {
            self->writes_.pop_front();
            if (!self->writes_.empty()) self->Next();
        });
    }

    void Read() {
        ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) return;
            std::string frame = beast::buffers_to_string(self->buffer_.data());
            self->buffer_.consume(self->buffer_.size());
            self->frames_.Add(frame);
            self->reply_(self, frame);
            self->Read();
        });
    }

    websocket::stream<beast::tcp_stream> ws_;
    net::steady_timer timer_;
    ScriptedServer::Reply& reply_;
    FrameLog& frames_;
    beast::flat_buffer buffer_;
    std::deque<Write> writes_;
};

}  // namespace

struct ScriptedServer::Impl {
    net::io_context context;
    tcp::acceptor acceptor{context, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0)};
    Reply reply;
    std::vector<std::weak_ptr<Connection>> connections;
    std::thread thread;

    void Accept(FrameLog& frames) {
        acceptor.async_accept([this, &frames](beast::error_code ec, tcp::socket socket) {
            if (ec) return;
            auto connection = std::make_shared<Connection>(std::move(socket), reply, frames);
            connections.push_back(connection);
            connection->Run();
            Accept(frames);
        });
    }
};

ScriptedServer::ScriptedServer(Reply reply) : impl_(std::make_unique<Impl>()) {
    impl_->reply = std::move(reply);
    impl_->Accept(frames_);
    impl_->thread = std::thread([this] { impl_->context.run(); });
}

ScriptedServer::~ScriptedServer() {
    net::post(impl_->context, [this] {
        beast::error_code ignored;
        impl_->acceptor.close(ignored);
        for (auto& weak : impl_->connections)
            if (auto c = weak.lock()) c->Drop();
        impl_->context.stop();
    });
    impl_->thread.join();
}

std::string ScriptedServer::Url() const {
    return "ws://127.0.0.1:" + std::to_string(impl_->acceptor.local_endpoint().port()) + "/";
}

void ScriptedServer::Post(std::function<void()> action) { net::post(impl_->context, std::move(action)); }

std::uint16_t ClosedPort() {
    net::io_context context;
    tcp::acceptor acceptor(context, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0));
    return acceptor.local_endpoint().port();
}

std::string AnswerTo(const std::string& request, const nlohmann::json& members) {
    const auto sent = nlohmann::json::parse(request);
    nlohmann::json answer = members;
    answer["@rid"] = sent.at("@rid");
    answer["@type"] = sent.at("@type");
    if (!answer.contains("@status")) answer["@status"] = 0;
    return answer.dump();
}

NetworkTest::NetworkTest() {
    GlobalData::IsDebugLog = true;
    Console::Clear();
    auto& object = engine().CreateObject("NetworkManager");
    manager_ = &object.AddComponent<NetworkManager>();
    Frames(1);  // Start
}

NetworkTest::~NetworkTest() {
    GlobalData::IsDebugLog = false;
    Console::Clear();
}

bool NetworkTest::Pump(const std::function<bool()>& condition, std::chrono::milliseconds budget) {
    auto last = std::chrono::steady_clock::now();
    const auto end = last + budget;
    while (!condition()) {
        if (last > end) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        const auto now = std::chrono::steady_clock::now();
        engine().Tick(std::chrono::duration<float>(now - last).count());
        last = now;
    }
    return true;
}

bool NetworkTest::WaitForPosted(std::chrono::milliseconds budget) {
    const auto end = std::chrono::steady_clock::now() + budget;
    while (engine::MainThreadQueue::Pending() == 0) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

int NetworkTest::LogCount(const std::string& text) const {
    int count = 0;
    for (const auto& entry : Console::GetFullConsoleLog()) count += entry.Text.find(text) != std::string::npos;
    return count;
}

NetworkErrors::NetworkErrors() {
    EventManager::AddEventListener(LogAppBasicEvent::ID, Events::EventHandler::Keyed(this, 0, [this](Events::Event& e) {
        auto& basic = static_cast<LogAppBasicEvent&>(e);
        if (basic.EventType == LogAppEventType::NetworkError) reports.push_back(basic);
    }));
}

NetworkErrors::~NetworkErrors() {
    EventManager::RemoveEventListener(LogAppBasicEvent::ID, Events::EventHandler::Keyed(this, 0, {}));
}

std::vector<std::string> NetworkErrors::Infos() const {
    std::vector<std::string> infos;
    for (const auto& report : reports) infos.push_back(report.Parameters.at("error_info"));
    return infos;
}

namespace {
void SignIn(std::optional<std::string> account) {
    platform::SocialSignIn::Instance().SetAvailableAccount(std::move(account));
    platform::SocialSignIn::Instance().SignIn(SignInInteractivity::NoPrompt, [](bool) {});
}

constexpr const char* kConfiguration = R"({
    "Constants": [
        {"id": "currentSeasonNumber", "value": "7"},
        {"id": "season_null_day", "value": "01.01.2024"},
        {"id": "season_start_time", "value": "0"},
        {"id": "season_duration_weeks", "value": "1"},
        {"id": "dayStartHour", "value": "4"},
        {"id": "championship_refresh_time", "value": "4"}
    ],
    "Cars": [{"id": "m1", "carClass": "cls_a"}],
    "CarClasses": [{"id": "cls_a"}]
})";
}  // namespace

OnlineNetworkTest::OnlineNetworkTest() {
    application = &engine().CreateObject("ApplicationManager").AddComponent<ApplicationManager>();
    application->SetEnabled(false);  // its start sequence is not under test
    application->isOnline = true;
    ui = &engine().CreateObject("UiController").AddComponent<UiController>();
    GameSocialAccountUtils::SetSocialPlatform(SocialNetworkType::GOOGLE_PLAY);
    SignIn("g-1");
    GlobalData::Configurations = Configurations::Load(kConfiguration);
    GlobalData::UserProfile = std::make_shared<UserData>();
    User().UserProfileData->Nickname = "Racer";
    User().UserProfileData->Flag = "flag_se";
    Frames(2);
}

OnlineNetworkTest::~OnlineNetworkTest() {
    GlobalData::UserProfile.reset();
    GlobalData::Configurations.reset();
    SignIn(std::nullopt);
    Frames(2);
}

std::shared_ptr<DataModel::CarData> OnlineNetworkTest::AddCar(int cog, const std::string& nickname) {
    auto car = std::make_shared<DataModel::CarData>();
    car->Model = "m1";
    car->Nickname = nickname;
    car->AddCacheValue("cog", cog);
    User().Cars.push_back(car);
    return car;
}

void OnlineNetworkTest::SignOut() {
    SignIn(std::nullopt);
    Frames(2);
}

std::shared_ptr<bool> OnlineNetworkTest::Run(engine::Routine routine) {
    auto ended = std::make_shared<bool>(false);
    RoutineUtils::Start(RoutineUtils::Then(std::move(routine), [ended] { *ended = true; }));
    return ended;
}

std::vector<std::string> OnlineNetworkTest::OpenDialogs() const {
    std::vector<std::string> names;
    for (engine::GameObject* child : ui->AlwaysOverlayParent()->children())
        if (auto* dialog = child->GetComponent<DialogController>(); dialog && dialog->IsOpened())
            names.push_back(child->name());
    return names;
}

bool OnlineNetworkTest::Press(const std::string& dialog, const std::string& button) {
    auto children = ui->AlwaysOverlayParent()->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* controller = (*it)->GetComponent<DialogController>();
        if ((*it)->name() != dialog || !controller || !controller->IsOpened()) continue;
        for (engine::GameObject* child : (*it)->children())
            if (child->name() == button)
                if (auto* control = child->GetComponent<engine::ui::Button>()) {
                    control->OnSubmit();
                    return true;
                }
        return false;
    }
    return false;
}

}  // namespace testing_support
