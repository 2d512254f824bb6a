/** @file preferences_debug_controller.h The debug panel: the password gate and the testers' actions. */
#pragma once

#include <memory>
#include <string>

#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/dropdown.h"
#include "engine/component.h"

class PreferencesDebugContext;
struct DateTime;

/// Every action but the gate and the logger switch acts only in the debug mode: the template
/// hides them otherwise, and the handlers check it too. A part of the profile dialog's debug tab,
/// not a dialog of its own, so the profile dialog's Close stays the way back.
class PreferencesDebugController : public engine::Component {
public:
    static constexpr const char* kTemplate = "PreferencesDebug";

    engine::Handle<engine::ui::Dropdown> resourcesDropdown;
    engine::Handle<engine::ui::InputField> amountField;
    engine::Handle<engine::ui::InputField> accelerometerSensitivityField;
    engine::Handle<engine::ui::InputField> joystickSensitivityField;
    engine::Handle<engine::ui::InputField> accelerometerNullZoneField;
    engine::Handle<engine::ui::InputField> uidField;
    std::shared_ptr<PreferencesDebugContext> context;

    /// The build's expected digest of the password.
    static std::string ExpectedPasswordDigest();
    /// "MM/dd/yyyy  HH:mm:ss".
    static std::string FormatClock(const DateTime& time);

    void OnEnterPasswordBtnHandler(const std::string& password);
    void OnDisableDebugBtnHandler();
    void OnEnableDisableLoggerBtnHandler();
    void OnShowFullLogBtnHandler();
    void OnCleanAllCacheDataBtnHandler();
    void OnAddResBtnHandler();
    void OnRemoveResBtnHandler();
    void OnGenerateErrorBtnHandler();
    void OnRateMeBtnHandler();
    void OnSetupNeedShowRateUsBtnHandler();
    void OnResetDontShowRateUsFlagBtnHandler();
    void OnResetLastAttemptShowRateUsDateBtnHandler();
    void OnRestartTimeTasks();
    void OnResetFreeMarketItemTimer();
    void OnResetAdsQuestCounterBtnHandler();
    void OnResetAdsReplacedCrateMissionCounterBtnHandler();
    void OnResetAdsDoubleRewardLeaguePointCounterBtnHandler();
    void OnResetRaceLeagueCupsToDefaultValueBtnHandler();
    void OnRemoveRaceLeagueCupsBtnHandler();
    void OnRemoveRaceLeagueCupsRefreshTimeBtnHandler();
    void OnSwitchOnOffAds();
    void OnRemovePurchasesCountHandler();
    void OnRefreshEventLuckyChips();
    void OnRegenerateSeriesBtnHandler();
    void OnRefreshAdsCacheStatusBtn() {}
    void OnShowInterstitialsAdBtnHandler();
    void OnShowRewardVideoAdBtnHandler();
    void OnSendCustomNotification();
    void OnSendSimpleNotification();
    void OnSendWithAppIconNotification();
    void OnClearAllNotifications();
    void OnOpenDateTimeSettingsBtnHandler();
    void OnOpenWiFiSettingsBtnHandler();
    void OnClickVibrate();
    void OnGenerateNickname();
    void OnStoreClick();
    void OnBenchmarkClick();
    void OnIntegrationTestEventSend();
    void OnChangeMatchmaking();
    void OnSaveJoysticks();
    void OnLoadProfileFromServer();
    void OnSaveUserProfileToServer();

    void UpdateCurrentTime();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Allowed() const;
    /// The selected resource and the amount field (0 when it is not a whole number).
    std::pair<std::string, int> ResourceAndAmount() const;
    void ShowAdsText();
    void ShowMatchmakingText();
    void ShowAdsAlert(bool rewarded);
    engine::Routine LoadProfileFromServer(std::string uid);
    engine::Routine SaveUserProfileToServer();
};
