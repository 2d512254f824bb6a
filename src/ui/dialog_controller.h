/** @file dialog_controller.h Base of every dialog: its close, result and wait protocol. */
#pragma once

#include <any>
#include <memory>

#include "engine/component.h"
#include "engine/routine.h"

/// Completed once the dialog it waits for is closed (or gone).
struct DialogWaitTask {
    bool IsCompleted = false;
};

/// Open from creation until closed. A dialog destroyed without `Close` (with its screen) ends as
/// closed with an empty result, so no wait outlives it.
class DialogController : public engine::Component {
public:
    bool IsOpened() const { return state_->isOpened; }
    /// Empty until closed; then what `Close` was given (a bool for the bool form).
    const std::any& Result() const { return state_->result; }

    virtual void Close(bool _result);
    /// Stores the result, marks the dialog closed and destroys its object. A closed dialog keeps
    /// its first result.
    virtual void Close(const std::any& result);
    /// Closes with false.
    void Terminate();

    /// Ends in the first frame in which the dialog is closed; at once when it is already.
    engine::Routine Wait();
    /// As `Wait`, then hands over the result; it outlives the dialog, which is gone by then.
    engine::Routine Wait(std::shared_ptr<std::any> result);
    /// Polled every 100 ms of real time on the shared routine runner.
    std::shared_ptr<DialogWaitTask> WaitAsync();

protected:
    void OnDestroy() override;

private:
    struct State {
        bool isOpened = true;
        std::any result;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
