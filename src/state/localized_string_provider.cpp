/** @file localized_string_provider.cpp The phrase's text and its refresh on a change of language. */
#include "state/localized_string_provider.h"

#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/ui/text_formatters.h"
#include "state/localization_manager.h"

// Offers a phrase's localised text as a binding source. The text is looked up on each read and not
// stored, so a language change only has to publish again for bound controls to fetch the new one.
std::string LocalizedStringProvider::Value() const {
    return PhraseName.empty() ? std::string() : LocalizationManager::Get(PhraseName);
}

void LocalizedStringProvider::Awake() {
    auto* formatter = gameObject().GetComponent<engine::ui::UpperCaseFormatter>();
    // A formatter whose argument already has a source or a path keeps it.
    if (!formatter || formatter->argument.source || !formatter->argument.path.empty()) return;
    formatter->argument.source = GetHandle<engine::ui::DataProvider>();
    formatter->RebindArgument();
}

void LocalizedStringProvider::OnEnable() {
    EventManager::AddEventListener(LocalizationManager::CHANGED_EVENT,
                                   Events::EventHandler::Bind(this, &LocalizedStringProvider::OnLocalizationChanged));
    // Publishes at once, since a language change while disabled went unheard.
    UpdateValue();
}

void LocalizedStringProvider::OnDisable() {
    EventManager::RemoveEventListener(LocalizationManager::CHANGED_EVENT,
                                      Events::EventHandler::Bind(this, &LocalizedStringProvider::OnLocalizationChanged));
}

void LocalizedStringProvider::OnLocalizationChanged(Events::Event&) { UpdateValue(); }
