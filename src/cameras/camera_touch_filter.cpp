/** @file camera_touch_filter.cpp Fingers that came down on the interface, kept until lifted. */
#include "cameras/camera_touch_filter.h"

#include "core/extensions.h"
#include "ui/ui_controller.h"

// Remembers by finger id which touches began on the interface and lets touch 0 through only when
// it is neither marked nor over the interface now. It has to run every frame, because a finger is
// judged in the first call that sees it.
std::optional<engine::Touch> CameraTouchFilter::Update() {
    const int count = engine::Input::TouchCount();
    const engine::ui::GraphicRaycaster* raycaster =
        UiController::IsInstantiated() ? UiController::Instance()->UiRaycaster() : nullptr;
    auto overInterface = [raycaster](const engine::Touch& t) {
        return raycaster && Extensions::IsPointerOverUIObject(*raycaster, {t.x, t.y});
    };
    std::set<int> down;
    for (int i = 0; i < count; ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        down.insert(t.fingerId);
        if (!fingersSeen_.contains(t.fingerId) && overInterface(t)) fingersOnInterface_.insert(t.fingerId);
    }
    // A lifted finger loses its mark here; otherwise a later touch given the same id would stay
    // blocked.
    std::erase_if(fingersOnInterface_, [&](int id) { return !down.contains(id); });
    fingersSeen_ = std::move(down);
    if (count == 0) return std::nullopt;
    const engine::Touch first = engine::Input::GetTouch(0);
    if (overInterface(first) || fingersOnInterface_.contains(first.fingerId)) return std::nullopt;
    return first;
}
