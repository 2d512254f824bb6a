/** @file task_item_controller.h The buttons of a task item: pick its cars or take its prize. */
#pragma once

#include <any>
#include <memory>

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/ui/data_binding.h"
#include "ui/ui_controller.h"

/// `Context` owns the record and its states; `Dialog` picks the record's cars.
template <class Context, class Dialog>
class TaskItemController : public engine::Component {
public:
    std::shared_ptr<Context> context;

    void OnClickSelectCars() {
        if (!context) return;
        if (context->CanSelectCars) StartRoutine(ShowDialogSelectCars());
        else if (context->CanGetPrizes) context->Claim();
    }

    engine::Routine ShowDialogSelectCars() {
        if (!UiController::IsInstantiated()) co_return;
        auto* dialog = UiController::Instance()->template ShowDialog<Dialog>(dialogName_);
        if (!dialog) co_return;
        dialog->Initialize(context->GetSource());
        auto result = std::make_shared<std::any>();
        co_yield dialog->Wait(result);
        const bool* ok = std::any_cast<bool>(result.get());
        if (ok && *ok && context) context->Update();
    }

protected:
    explicit TaskItemController(const char* dialogName) : dialogName_(dialogName) {}

    void Awake() override {
        if (auto* holder = gameObject().template GetComponent<engine::ui::DataContext>())
            context = holder->template GetViewModelAs<Context>();
    }

private:
    const char* dialogName_;
};
