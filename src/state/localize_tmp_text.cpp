/** @file localize_tmp_text.cpp Refreshing the label on enable and on a change of language. */
#include "state/localize_tmp_text.h"

#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "state/localization_manager.h"

// Keeps a label's text in step with the current language. Awake makes sure the text component
// exists, OnEnable subscribes to the language change and refreshes, and OnDisable unsubscribes.
void LocalizeTMPText::Awake() {
    if (!gameObject().GetComponent<engine::ui::Text>()) gameObject().AddComponent<engine::ui::Text>();
}

void LocalizeTMPText::OnEnable() {
    EventManager::AddEventListener(LocalizationManager::CHANGED_EVENT, Events::EventHandler::Bind(this, &LocalizeTMPText::OnLocalizationChanged));
    // Refreshed here because a change of language while the component was disabled was not heard.
    UpdateValue("", "");
}

void LocalizeTMPText::OnDisable() {
    EventManager::RemoveEventListener(LocalizationManager::CHANGED_EVENT,
                                      Events::EventHandler::Bind(this, &LocalizeTMPText::OnLocalizationChanged));
}

void LocalizeTMPText::OnLocalizationChanged(Events::Event&) { UpdateValue("", ""); }

void LocalizeTMPText::UpdateValue(const std::string& noKeyText, const std::string& noValueText) {
    auto* label = gameObject().GetComponent<engine::ui::Text>();
    if (!label) return;
    if (key.empty()) {
        label->text = noKeyText;
        return;
    }
    const std::string text = LocalizationManager::Get(key);
    // Get returns the key itself for an unknown key, so that case shows the key and not
    // noValueText.
    label->text = text.empty() ? noValueText : text;
}
