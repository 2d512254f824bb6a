/** @file dev_to_dev_manager.h The outside analytics service's currency reports. */
#pragma once

#include <functional>
#include <string>

enum class AccrualType { Earned = 0, Purchased = 1 };

namespace DevToDevManager {

/// The service is not on this machine: a report is logged and handed to `OnCurrencyAccrual`
/// when something listens (an adapter, a test).
void CurrencyAccrual(int amount, const std::string& currencyName, AccrualType type);

inline std::function<void(int amount, const std::string& currencyName, AccrualType type)> OnCurrencyAccrual;

}  // namespace DevToDevManager
