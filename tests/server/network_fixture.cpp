/** @file network_fixture.cpp Servers on free loopback ports and the network test fixture. */
#include "network_fixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "config/configurations.h"
#include "core/event_manager.h"
#include "core/routine_utils.h"
#include "engine/main_thread_queue.h"
#include "engine/ui/controls.h"
#include "platform/social_sign_in.h"
#include "services/game_social_account_utils.h"
#include "ui/dialog_controller.h"

namespace testing_support {

// Starts game servers on loopback, in this process or as a child, and builds an engine whose
// network manager talks to them. A test points the manager at a server's URL, queues requests and
// calls Pump, which ticks the engine until a condition holds. OnlineNetworkTest puts a signed-in
// shell, a UI and a small configuration on top, through GlobalData and the sign-in singleton. That
// state is global, so the destructors put it back for the next test.
LocalGameServer::LocalGameServer(std::string database, std::uint16_t port, std::map<std::string, std::string> params)
    : server_([&] {
          game_server::ServerOptions options;
          options.port = port;
          options.database = std::move(database);
          options.params = std::move(params);
          // The callback holds its own reference to the log, which can be made here because
          // frames_ is declared before server_ and so already exists.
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
    // argv points into the strings of args, so args must not change from here on; execv needs the
    // closing null pointer.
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
        // Reached only if execv failed. _exit skips the exit handlers and stdio buffers inherited
        // from the test process; the parent then reads end of file instead of a port.
        _exit(127);
    }
    // The parent must give up its own write end, or the read below would never see end of file
    // when the child dies without printing a line.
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
    // WUNTRACED makes waitpid return for a stopped child too; without it the call would wait for
    // the child to exit.
    waitpid(pid_, &status, WUNTRACED);
}

void ServerProcess::Thaw() const {
    if (pid_ > 0) kill(pid_, SIGCONT);
}

// SIGKILL also ends a process that Freeze has stopped. Waiting reaps it, and pid_ = -1 turns later
// calls, such as the one from the destructor, into no-ops that cannot signal a reused pid.
void ServerProcess::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}
#endif

// The envelope is written after the copy, so "@rid" and "@type" in members are overwritten, while
// a "@status" given there is kept. A request with "@rid" 5 and no extra members is answered with
// "@rid" 5, its own "@type" and "@status" 0. A request that is not JSON or lacks either field
// throws.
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
        // The condition was checked just before, so one that came true during the last frame still
        // counts even when that frame overran the budget.
        if (last > end) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        const auto now = std::chrono::steady_clock::now();
        engine().Tick(std::chrono::duration<float>(now - last).count());
        // Taken before the tick, so the time the tick itself needs is counted in the next frame's
        // length and none is lost.
        last = now;
    }
    return true;
}

// No frame runs here, so what was posted stays in the queue until the test ticks the engine
// itself.
bool NetworkTest::WaitForPosted(std::chrono::milliseconds budget) {
    const auto end = std::chrono::steady_clock::now() + budget;
    while (engine::MainThreadQueue::Pending() == 0) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void NetworkTest::SignInOnline(const std::string& url) {
    UseServer(url);
    auto& application = engine().CreateObject("ApplicationManager").AddComponent<ApplicationShell>();
    application.SetEnabled(false);  // its start sequence is not under test
    application.isOnline = true;
    GameSocialAccountUtils::SetSocialPlatform(SocialNetworkType::GOOGLE_PLAY);
    platform::SocialSignIn::Instance().SetAvailableAccount("g-1");
    platform::SocialSignIn::Instance().SignIn(SignInInteractivity::NoPrompt, [](bool) {});
    Frames(2);
    GlobalData::UserProfile = std::make_shared<UserData>();
    GlobalData::UserProfile->UserProfileData->Nickname = "Racer";
}

int NetworkTest::LogCount(const std::string& text) const {
    int count = 0;
    // Counts entries, not occurrences: an entry that holds the text twice adds one.
    for (const auto& entry : Console::GetFullConsoleLog()) count += entry.Text.find(text) != std::string::npos;
    return count;
}

NetworkErrors::NetworkErrors() {
    // The handler captures this, so it must be gone before the object is. The key (this, 0) lets
    // the destructor remove it with an empty handler in place of the original lambda.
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
// With nullopt no account is available to the silent sign-in; SignOut and the fixture's destructor
// use it that way.
void SignIn(std::optional<std::string> account) {
    platform::SocialSignIn::Instance().SetAvailableAccount(std::move(account));
    platform::SocialSignIn::Instance().SignIn(SignInInteractivity::NoPrompt, [](bool) {});
}

// The car's "carClass" names the entry in "CarClasses", and AddCar uses the id "m1", so these ids
// have to change together.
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
    application = &engine().CreateObject("ApplicationManager").AddComponent<ApplicationShell>();
    application->SetEnabled(false);  // its start sequence is not under test
    application->isOnline = true;
    ui = &engine().CreateObject("UiController").AddComponent<UiController>();
    GameSocialAccountUtils::SetSocialPlatform(SocialNetworkType::GOOGLE_PLAY);
    SignIn("g-1");
    GlobalData::Configurations = Configurations::Load(kConfiguration);
    GlobalData::UserProfile = std::make_shared<UserData>();
    User().UserProfileData->Nickname = "Racer";
    User().UserProfileData->Flag = "flag_se";
    // Run last, so that the first frames of the shell and the UI already find the configuration
    // and the profile.
    Frames(2);
}

// Runs before the base destructors, while the engine can still tick the two frames that follow the
// sign-out.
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
    // Cached under "cog" before the car joins the profile, so no reader finds it there without a
    // rating.
    car->AddCacheValue("cog", cog);
    User().Cars.push_back(car);
    return car;
}

void OnlineNetworkTest::SignOut() {
    SignIn(std::nullopt);
    Frames(2);
}

// The flag is shared with the wrapped routine, so it stays valid whichever of the test and the
// routine lets go first.
std::shared_ptr<bool> OnlineNetworkTest::Run(engine::Routine routine) {
    auto ended = std::make_shared<bool>(false);
    RoutineUtils::Start(RoutineUtils::Then(std::move(routine), [ended] { *ended = true; }));
    return ended;
}

std::vector<std::string> OnlineNetworkTest::OpenDialogs() const {
    std::vector<std::string> names;
    // Children that have no DialogController, or whose dialog is closed, are skipped.
    for (engine::GameObject* child : ui->AlwaysOverlayParent()->children())
        if (auto* dialog = child->GetComponent<DialogController>(); dialog && dialog->IsOpened())
            names.push_back(child->name());
    return names;
}

bool OnlineNetworkTest::Press(const std::string& dialog, const std::string& button) {
    auto children = ui->AlwaysOverlayParent()->children();
    // Walks from the newest child back, so with two open dialogs of one name the later one gets
    // the press.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* controller = (*it)->GetComponent<DialogController>();
        if ((*it)->name() != dialog || !controller || !controller->IsOpened()) continue;
        for (engine::GameObject* child : (*it)->children())
            if (child->name() == button)
                if (auto* control = child->GetComponent<engine::ui::Button>()) {
                    control->OnSubmit();
                    // Returns at once, since the press may have closed the dialog or changed the
                    // children being walked.
                    return true;
                }
        // The newest match decides: if it lacks the button, an older dialog of the same name is
        // not tried.
        return false;
    }
    return false;
}

}  // namespace testing_support
