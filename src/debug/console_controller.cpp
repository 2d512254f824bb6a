/** @file console_controller.cpp The log toast: the latest log text for a few seconds of real time. */
#include "debug/console_controller.h"

#include <algorithm>
#include <vector>

#include "core/console.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "state/global_data.h"

// Carries log texts from whichever thread writes them to a toast updated once a frame. Texts enter
// one static queue, by direct call or through the ConsoleLogEvent listener that is bound between
// OnEnable and OnDisable, and are dropped at once while IsDebugLog is off. Update drains the
// queue, leaves the newest text on the label and counts turnOffTimer down; Hide blanks label and
// background when it reaches zero.
void ConsoleController::Enqueue(const std::string& text) {
    if (!GlobalData::IsDebugLog.load()) return;
    const std::lock_guard lock(mutex_);
    queue_.push_back(text);
}

void ConsoleController::Start() {
    if (!label)
        if (auto* text = gameObject().GetComponentInChildren<engine::ui::Text>()) label = text->GetHandle<engine::ui::Text>();
    if (!background)
        if (auto* image = gameObject().GetComponentInChildren<engine::ui::Image>())
            background = image->GetHandle<engine::ui::Image>();
    Hide();
}

void ConsoleController::OnEnable() {
    EventManager::AddEventListener(ConsoleLogEvent::ID, Events::EventHandler::Bind(this, &ConsoleController::OnConsoleLog));
}

void ConsoleController::OnDisable() {
    EventManager::RemoveEventListener(ConsoleLogEvent::ID, Events::EventHandler::Bind(this, &ConsoleController::OnConsoleLog));
}

void ConsoleController::OnConsoleLog(Events::Event& e) { Enqueue(static_cast<ConsoleLogEvent&>(e).Text); }

void ConsoleController::Hide() {
    if (auto* text = label.Get()) text->text.clear();
    if (auto* image = background.Get()) image->color = {0, 0, 0, 0};
}

void ConsoleController::Update() {
    std::deque<std::string> taken;
    {
        // The swap keeps the lock short: a thread in Enqueue does not wait for the label work
        // below, and a text queued meanwhile stays for a later Update.
        const std::lock_guard lock(mutex_);
        taken.swap(queue_);
    }
    for (const std::string& text : taken) {
        if (auto* shown = label.Get()) {
            shown->gameObject().SetAsLastSibling();
            shown->text = text;
        }
        if (auto* image = background.Get()) image->color = {0.1f, 0.1f, 0.1f, 0.75f};
        turnOffTimer = duration;
    }
    if (turnOffTimer <= 0) return;
    turnOffTimer = std::max(0.0f, turnOffTimer - engine::Time::UnscaledDeltaTime());
    if (turnOffTimer <= 0) Hide();
}
