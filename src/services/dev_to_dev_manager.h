/** @file dev_to_dev_manager.h The outside analytics service's currency reports. */
#pragma once

#include <optional>

#include <functional>
#include <utility>
#include <string>
#include <vector>

enum class AccrualType { Earned = 0, Purchased = 1 };

namespace DevToDevManager {

/// The service is not on this machine: a report is logged and handed to `OnCurrencyAccrual`
/// when something listens (an adapter, a test).
void CurrencyAccrual(int amount, const std::string& currencyName, AccrualType type);

inline std::function<void(int amount, const std::string& currencyName, AccrualType type)> OnCurrencyAccrual;

/// The names of the loaded profile's completed tutorial stages, in list order, as the user-data
/// value "tutorial_step_complete": logged, and handed to `OnTutorialUserData` when set.
void SetTutorialUserData();
inline std::function<void(const std::vector<std::string>& completedStages)> OnTutorialUserData;

/// Question id to "True" or "False", in the order the questions were asked.
using InterviewAnswers = std::vector<std::pair<std::string, std::string>>;

/// A custom event of that name with the pairs as its parameters: logged, and handed to
/// `OnInterviewData` when set.
void SetInterviewData(const std::string& eventName, const InterviewAnswers& parameters);
inline std::function<void(const std::string& eventName, const InterviewAnswers& parameters)>
    OnInterviewData;

/// The amounts of a received push, as the push texts "cents" and "dollars" held them; empty
/// until a push service exists.
inline std::optional<std::string> silverReward;
inline std::optional<std::string> goldReward;
/// Reports the tutorial's end (step -2) to the service; logged here.
void TutorialFinished();

}  // namespace DevToDevManager
