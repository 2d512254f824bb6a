/** @file dev_to_dev_manager.h The outside analytics service's currency reports. */
#pragma once

#include <optional>

#include <functional>
#include <string>

enum class AccrualType { Earned = 0, Purchased = 1 };

namespace DevToDevManager {

/// The service is not on this machine: a report is logged and handed to `OnCurrencyAccrual`
/// when something listens (an adapter, a test).
void CurrencyAccrual(int amount, const std::string& currencyName, AccrualType type);

inline std::function<void(int amount, const std::string& currencyName, AccrualType type)> OnCurrencyAccrual;

/// The amounts of a received push, as the push texts "cents" and "dollars" held them; empty
/// until a push service exists.
inline std::optional<std::string> silverReward;
inline std::optional<std::string> goldReward;
/// Reports the tutorial's end (step -2) to the service; logged here.
void TutorialFinished();

}  // namespace DevToDevManager
