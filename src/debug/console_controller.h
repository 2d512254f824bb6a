/** @file console_controller.h The log toast: the latest log text for a few seconds of real time. */
#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "core/event_manager.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

class ConsoleController : public engine::Component {
public:
    float duration = 5;
    float turnOffTimer = 0;
    engine::Handle<engine::ui::Text> label;
    engine::Handle<engine::ui::Image> background;

    /// Queues a text from any thread, while debug logging is on.
    static void Enqueue(const std::string& text);
    bool IsShown() const { return turnOffTimer > 0; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnConsoleLog(Events::Event& e);
    void Hide();
    /// Shared by all toasts.
    static inline std::mutex mutex_;
    static inline std::deque<std::string> queue_;
};
