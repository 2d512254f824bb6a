/** @file dev_to_dev_manager.h The adapter to the DevToDev analytics service: events, user data, push rewards. */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/singleton.h"

namespace Events {
class Event;
}

enum class AccrualType { Earned = 0, Purchased = 1 };

/// Scene adapter: initialised by "TrackingInit", when it starts and on resume; forwards tracked
/// records as custom events with the service's follow-up calls. The service is the stand-in
/// `platform::AnalyticsServices`. The static calls work with or without the scene object.
class DevToDevManager : public Singleton<DevToDevManager> {
public:
    static constexpr const char* kName = "DevToDevManager";
    static constexpr const char* kService = "DevToDev";

    std::string androidAppId;
    std::string androidAppSecret;
    std::string iosAppId;
    std::string iosAppSecret;
    std::string pushSenderId;
    bool IsInitialized = false;

    DevToDevManager();
    void Initialize();

    /// Reports an addition of gold, silver or crate keys straight to the service.
    static void CurrencyAccrual(int amount, const std::string& currencyName, AccrualType type);
    static inline std::function<void(int amount, const std::string& currencyName, AccrualType type)> OnCurrencyAccrual;

    /// The loaded profile's id, nickname and level index as the service's user.
    static void SetBaseUserData();
    /// The user-data dictionary of the loaded profile, in its fixed key order.
    static void SetInitUserData();

    /// The names of the loaded profile's completed tutorial stages, in list order, as the user-data
    /// value "tutorial_step_complete": logged, and handed to `OnTutorialUserData` when set.
    static void SetTutorialUserData();
    static inline std::function<void(const std::vector<std::string>& completedStages)> OnTutorialUserData;

    /// Question id to "True" or "False", in the order the questions were asked.
    using InterviewAnswers = std::vector<std::pair<std::string, std::string>>;
    /// A custom event of that name with the pairs as its parameters, sent even before initialisation.
    static void SetInterviewData(const std::string& eventName, const InterviewAnswers& parameters);
    static inline std::function<void(const std::string& eventName, const InterviewAnswers& parameters)> OnInterviewData;

    /// A push's extra data: "dollars" becomes the pending gold, "cents" the pending silver. Only a
    /// whole number from 0 to the int maximum is kept; anything else is dropped and logged.
    static void OnPushReceived(const std::map<std::string, std::string>& additionalData);
    static inline std::optional<std::string> silverReward;
    static inline std::optional<std::string> goldReward;

    /// Reports the tutorial's end (step -2) to the service.
    static void TutorialFinished();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnInit(Events::Event& e);
    void OnBasic(Events::Event& e);
    void OnPurchase(Events::Event& e);
    static bool Initialized();
};
