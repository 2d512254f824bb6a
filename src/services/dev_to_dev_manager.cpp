/** @file dev_to_dev_manager.cpp Currency reports. */
#include "services/dev_to_dev_manager.h"

#include "core/console.h"

namespace DevToDevManager {

void CurrencyAccrual(int amount, const std::string& currencyName, AccrualType type) {
    Console::Log("[DevToDevManager] currency accrual " + std::to_string(amount) + " " + currencyName +
                     (type == AccrualType::Purchased ? " purchased" : " earned"),
                 ConsoleChannelType::Integration);
    if (OnCurrencyAccrual) OnCurrencyAccrual(amount, currencyName, type);
}

void TutorialFinished() {
    Console::Log("[DevToDev] tutorial step -2 (finished)");
}

}  // namespace DevToDevManager
