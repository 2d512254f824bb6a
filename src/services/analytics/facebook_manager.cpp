/** @file facebook_manager.cpp Facebook app events and the local user's login over the stand-ins. */
#include "services/analytics/facebook_manager.h"

#include <utility>

#include "core/console.h"
#include "engine/log.h"
#include "platform/analytics_services.h"
#include "platform/social_sign_in.h"
#include "services/analytics/tracking_adapter_utils.h"
#include "services/tracking_events.h"

namespace {
using Json = nlohmann::ordered_json;

// Reports tracked events to Facebook and runs the local user's login through SocialSignIn.
// UserRequestLogin stores a finish callback and starts the sign-in, OnLoginResult takes the
// result, and UserRequestInfo then delivers the name before the picture, whose arrival ends the
// login. Bus handlers drop records until Initialize has run. Login callbacks capture a handle
// instead of a raw pointer, as they may fire after this object is gone.
void Send(const std::string& method, Json arguments) {
    engine::Log::Info(std::string("[Facebook] ") + method + " " + arguments.dump());
    platform::AnalyticsServices::Instance().Record(FacebookManager::kService, method, std::move(arguments));
}

std::string Bracket() {
    std::string bracket = "[";
    bracket += FacebookManager::kName;
    bracket += ']';
    return bracket;
}
}  // namespace

bool FacebookManager::IsUserLoggedIn() const {
    // Asks the sign-in service directly, so the answer does not depend on whether LocalUserId has
    // been filled.
    return platform::SocialSignIn::Instance().IsSignedInTo(SocialNetworkType::FACEBOOK);
}

void FacebookManager::Initialize() {
    if (!initialized_) {
        Send("Init", Json::object());
        initialized_ = true;
    }
    // Init is sent once, but ActivateApp goes out on every call, so each resume is reported as an
    // activation.
    Send("ActivateApp", Json::object());
    TrackingAdapterUtils::LogInitialized(kName, initialized_);
}

void FacebookManager::UserRequestLogin(std::function<void()> onFinished) {
    // There is one slot for the callback: a new request replaces one that is still waiting.
    onLocalUserDetailsFetchFinished = std::move(onFinished);
    Send("LogInWithReadPermissions", Json{{"permissions", Json::array({"public_profile", "email"})}});
    auto self = GetHandle<FacebookManager>();
    platform::SocialSignIn::Instance().SignInTo(SocialNetworkType::FACEBOOK, [self](bool loggedIn) {
        // Get returns null once the manager no longer exists, and the login result is then
        // ignored.
        if (auto* manager = self.Get()) manager->OnLoginResult(loggedIn);
    });
}

void FacebookManager::OnLoginResult(bool loggedIn) {
    auto finish = [this] {
        // The slot is emptied before the call, so the callback runs at most once and may itself
        // start a new login without losing the callback it stores.
        if (auto callback = std::exchange(onLocalUserDetailsFetchFinished, nullptr)) callback();
    };
    if (!loggedIn) {
        Console::Log(Bracket() + "  User cancelled login", ConsoleChannelType::Default);
        // A failed attempt also clears the details left by an earlier successful login.
        LocalUserId.reset();
        LocalUserName.reset();
        LocalUserPic.reset();
        finish();
        return;
    }
    LocalUserId = platform::SocialSignIn::Instance().AccountIdOf(SocialNetworkType::FACEBOOK);
    Console::Log(Bracket() + " local user login success ", ConsoleChannelType::Default);
    auto self = GetHandle<FacebookManager>();
    // The name lambda only stores its value; finishing is left to the picture lambda because it is
    // called last.
    UserRequestInfo(
        LocalUserId.value_or(""),
        [self](const std::optional<std::string>& name) {
            if (auto* manager = self.Get()) manager->LocalUserName = name;
        },
        [self](std::shared_ptr<engine::Texture2D> picture) {
            auto* manager = self.Get();
            if (!manager) return;
            manager->LocalUserPic = std::move(picture);
            // Runs for a null picture too, so a login without a photo still finishes. By now the
            // name and picture fields are set.
            if (auto callback = std::exchange(manager->onLocalUserDetailsFetchFinished, nullptr)) callback();
        });
}

void FacebookManager::UserRequestInfo(const std::string& id, NameCallback onName, PictureCallback onPicture) {
    if (id.empty()) return;
    Send("GraphRequest", Json{{"query", "/" + id + "?fields=name,picture"}});
    const auto local = platform::SocialSignIn::Instance().AccountIdOf(SocialNetworkType::FACEBOOK);
    // Details can be given only for the signed-in account. Another id gets a null picture and no
    // name call, so callers should wait on the picture callback.
    if (!local || *local != id) {
        Console::Log(Bracket() + "  request details error unknown user", ConsoleChannelType::Default);
        if (onPicture) onPicture(nullptr);
        return;
    }
    Console::Log(Bracket() + "  request details success", ConsoleChannelType::Default);
    if (onName) onName(*local);
    // The stand-in's users have no picture: the download fails.
    if (onPicture) onPicture(nullptr);
}

void FacebookManager::UserLogOut() {
    Send("LogOut", Json::object());
    platform::SocialSignIn::Instance().SignOutOf(SocialNetworkType::FACEBOOK);
    // The cached details are cleared with the session so that they do not outlive the account they
    // describe.
    LocalUserId.reset();
    LocalUserName.reset();
    LocalUserPic.reset();
}

void FacebookManager::OnEnable() {
    // The order init, basic, purchase is fixed by Attach, and OnDisable has to repeat the same
    // bindings to remove them.
    TrackingAdapterUtils::Attach(Events::EventHandler::Bind(this, &FacebookManager::OnInit),
                                 Events::EventHandler::Bind(this, &FacebookManager::OnBasic),
                                 Events::EventHandler::Bind(this, &FacebookManager::OnPurchase));
}

void FacebookManager::OnDisable() {
    TrackingAdapterUtils::Detach(Events::EventHandler::Bind(this, &FacebookManager::OnInit),
                                 Events::EventHandler::Bind(this, &FacebookManager::OnBasic),
                                 Events::EventHandler::Bind(this, &FacebookManager::OnPurchase));
}

void FacebookManager::OnDestroy() {
    // Drops the texture reference and any waiting login callback, which is discarded without being
    // run, before the base class tears down.
    LocalUserPic.reset();
    onLocalUserDetailsFetchFinished = nullptr;
    Singleton<FacebookManager>::OnDestroy();
}

void FacebookManager::OnApplicationPause(bool paused) {
    // Pausing does nothing; resuming sends ActivateApp again and, if it has not happened yet,
    // Init.
    if (!paused) Initialize();
}

void FacebookManager::OnInit(Events::Event&) { Initialize(); }

void FacebookManager::OnBasic(Events::Event& e) {
    auto* tracked = dynamic_cast<TrackingBasicEvent*>(&e);
    // Records that come before Initialize are lost, since nothing stores them for later.
    if (!tracked || !initialized_) return;
    // Parameters keep their JSON types here: a number 5 is sent as 5, not as the text "5".
    Send("LogAppEvent", Json{{"name", tracked->Data.Name}, {"parameters", TrackingAdapterUtils::ObjectParameters(tracked->Data)}});
    Console::Log(Bracket() + " " + tracked->Data.Name, ConsoleChannelType::Integration);
}

void FacebookManager::OnPurchase(Events::Event& e) {
    auto* tracked = dynamic_cast<TrackingPurchaseEvent*>(&e);
    if (!tracked || !initialized_) return;
    const auto& data = tracked->Data;
    // Price goes out as the stored value, while the console line below uses its text form.
    Send("LogPurchase", Json{{"price", data.Product.Price}, {"currency", data.Product.Currency},
                             {"parameters", TrackingAdapterUtils::ObjectParameters(data)}});
    Console::Log(Bracket() + " " + data.Name + ", currency: " + data.Product.Currency + ", revenue: " +
                     TrackingParameter{"", data.Product.Price}.ValueText() + ", quantity: " +
                     TrackingAdapterUtils::Text(data, "packagename"),
                 ConsoleChannelType::Integration);
}
