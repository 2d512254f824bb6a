/** @file dev_to_dev_manager.cpp Currency, tutorial and questionnaire reports. */
#include "services/dev_to_dev_manager.h"

#include "core/console.h"
#include "profile/tutorial_stage.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace DevToDevManager {

void CurrencyAccrual(int amount, const std::string& currencyName, AccrualType type) {
    Console::Log("[DevToDevManager] currency accrual " + std::to_string(amount) + " " + currencyName +
                     (type == AccrualType::Purchased ? " purchased" : " earned"),
                 ConsoleChannelType::Integration);
    if (OnCurrencyAccrual) OnCurrencyAccrual(amount, currencyName, type);
}

void SetTutorialUserData() {
    std::vector<std::string> names;
    if (const auto* profile = GlobalData::Profile())
        for (TutorialStage stage : profile->TutorialCompleteStages)
            names.push_back(ToString(stage));
    std::string joined;
    for (const auto& name : names) joined += (joined.empty() ? "" : ", ") + name;
    Console::Log("(DevToDevManager) SetTutorialUserData | Params: " + joined, ConsoleChannelType::Integration);
    if (OnTutorialUserData) OnTutorialUserData(names);
}

void SetInterviewData(const std::string& eventName, const InterviewAnswers& parameters) {
    std::string joined;
    for (const auto& [key, value] : parameters) joined += (joined.empty() ? "" : ", ") + key + ": " + value;
    Console::Log("(DevToDevManager) " + eventName + " | Params: " + joined, ConsoleChannelType::Integration);
    if (OnInterviewData) OnInterviewData(eventName, parameters);
}

void TutorialFinished() {
    Console::Log("[DevToDev] tutorial step -2 (finished)");
}

}  // namespace DevToDevManager
