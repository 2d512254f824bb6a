/** @file startup_scene.cpp Builder of the start-up scene. */
#include "app/startup_scene.h"
#include "debug_build_settings.h"

#include "app/application_shell.h"
#include "app/game_templates.h"
#include "audio/audio_controller.h"
#include "car/look/places/menu_scene.h"
#include "car/look/places/prerender_car_place_controller.h"
#include "career/career_templates.h"
#include "career/user_shedulled_updates_manager.h"
#include "debug/debug_templates.h"
#include "debug/test_scenes.h"
#include "competition/arena/garage_arena_template.h"
#include "garage/car_claim_template.h"
#include "garage/screens/car_selection_donuts_template.h"
#include "garage/screens/car_upgrade_cards_template.h"
#include "garage/screens/garage_templates.h"
#include "garage/screens/showcase_controller.h"
#include "garage/screens/showcase_leaderboard_controller.h"
#include "garage/screens/star_templates.h"
#include "garage/screens/testdrive_template.h"
#include "garage/state/car_context_manager.h"
#include "garage/tutorial_dialog_links.h"
#include "economy/market/bank_store_manager.h"
#include "services/ads/app_lovin_ads_manager.h"
#include "platform/store_service.h"
#include "race/kinds/free_ride_scene.h"
#include "race/screens/brake/brake_templates.h"
#include "race/screens/cutscenes/camera_black_out.h"
#include "race/screens/donuts/donuts_templates.h"
#include "race/screens/free_ride/free_ride_screen_template.h"
#include "server/network_manager.h"
#include "server/server_address.h"
#include "services/rate_us_templates.h"
#include "services/analytics/apps_flyer_manager.h"
#include "services/analytics/facebook_manager.h"
#include "services/analytics/orvane_service_manager.h"
#include "services/analytics/tapjoy_manager.h"
#include "services/apple_play_store_manager.h"
#include "services/dev_to_dev_manager.h"
#include "services/sign_in_with_apple_manager.h"
#include "services/tarvo_notification_manager.h"
#include "services/tracking_manager.h"
#include "state/localization_manager.h"
#include "styling/styling_templates.h"
#include "tutorial/tutorial_templates.h"
#include "ui/ui_controller.h"

namespace StartupScene {

// Puts the game's templates and the start-up scene's builder in place. The templates are
// registered as soon as `Register` is called, while the manager objects come into being only when
// the engine runs the builder for `kName`. The builder makes the application manager first, adds
// its components in a fixed order, then gives the network, update and car managers objects of
// their own and ends with the UI. `RegisterGame` runs `Register` first and adds the other scenes
// and templates.
void Register(engine::Engine& engine) {
    GameTemplates::Install();
    // The first run's screens and dialogs, in place of the framework's stand-ins.
    CarClaimTemplate::Register();
    GarageTemplates::Register();
    GarageArenaTemplate::Register();
    CarUpgradeCardsTemplate::Register();
    ShowcaseLeaderboardController::RegisterTemplate();
    ShowcaseController::RegisterTemplate();
    TestdriveTemplate::Register();
    StarTemplates::Register();
    CarSelectionDonutsTemplate::Register();
    TutorialTemplates::Register();
    TutorialDialogLinks::Install();
    StylingTemplates::Register();
    RateUsTemplates::Register();
#if NIGHTLANE_DEBUG_TOOLS
    // The tools compile only when NIGHTLANE_DEBUG_TOOLS is non-zero. An undefined macro counts as
    // 0 in `#if`, so without a definition these calls drop out with no error.
    DebugTemplates::Register();
    DebugTemplates::RegisterScenes(engine);
    // Gets only the start-up scene's name: the scene itself is registered just below.
    TestScenes::Register(engine, kName);
#endif
    // The lambda captures nothing, so whatever it reads, such as `showDebugMenu` and the server
    // address, has the value of the moment the scene is built, not of registration.
    engine.RegisterScene(kName, [](engine::Engine& e, engine::Scene&) {
        auto& manager = e.CreateObject("ApplicationManager");
        // Keeps the object across scene loads, and with it every component added below, including
        // the audio sources that `AudioController` adds to its own object.
        e.DontDestroyOnLoad(manager);
        // Online only when a game server is configured; with none the game runs offline.
        auto& shell = manager.AddComponent<ApplicationShell>();
        shell.isOnline = ServerAddress::Get().has_value();
        // Copied once per build of the scene: a command line option must set the namespace's
        // variable before then, and a later change does not reach this shell.
        shell.showDebugMenu = showDebugMenu;
        // Wakes before the settings are applied at start: waking resets the language.
        auto& localization = manager.AddComponent<LocalizationManager>();
        // Assigned after `AddComponent` has returned, so code that runs inside that call does not
        // see the text yet.
        localization.SystemMessages = e.resources().Load<engine::TextAsset>(LocalizationManager::SYSTEM_MESSAGES_PATH);
        manager.AddComponent<AudioController>();
        manager.AddComponent<TrackingManager>();
        // The adapters hear the tracking bus in the order they are added.
        manager.AddComponent<DevToDevManager>();
        manager.AddComponent<AppsFlyerManager>();
        manager.AddComponent<FacebookManager>();
        manager.AddComponent<OrvaneServiceManager>();
        manager.AddComponent<TapjoyManager>();
        manager.AddComponent<ApplePlayStoreManager>();
        manager.AddComponent<SignInWithAppleManager>();
        manager.AddComponent<AppLovinAdsManager>();
        manager.AddComponent<TarvoNotificationManager>();
        manager.AddComponent<StoreService>();
        manager.AddComponent<BankStoreManager>();
        // The managers from here to the car contexts sit on separate objects, and each object
        // needs its own `DontDestroyOnLoad` call.
        auto& network = e.CreateObject("NetworkManager");
        e.DontDestroyOnLoad(network);
        network.AddComponent<NetworkManager>();
        auto& updates = e.CreateObject("UserShedulledUpdatesManager");
        e.DontDestroyOnLoad(updates);
        updates.AddComponent<UserShedulledUpdatesManager>();
        auto& cars = e.CreateObject("CarContextManager");
        e.DontDestroyOnLoad(cars);
        cars.AddComponent<CarContextManager>();
        PrerenderCarPlaceController::Create(e);
        CameraBlackOut::CreateUiCamera();
        auto& ui = e.CreateObject("UiController");
        ui.AddComponent<UiController>();
    });
}

// Includes `Register`, so a caller uses one or the other: calling both would register the start-up
// scene and its templates twice.
void RegisterGame(engine::Engine& engine) {
    Register(engine);
    MenuScene::Register(engine);
    CareerTemplates::RegisterMenuScene(engine);
    CareerTemplates::Register();
    FreeRideScene::Register(engine);
    FreeRideScreenTemplate::Register();
    DonutsTemplates::Register();
    BrakeTemplates::Register(engine);
}

}  // namespace StartupScene
