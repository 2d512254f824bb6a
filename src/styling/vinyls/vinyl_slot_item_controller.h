/** @file vinyl_slot_item_controller.h A vinyl list item that a held press lifts and a drop puts back in a new layer order. */
#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/drop_handler.h"
#include "engine/ui/selectable.h"
#include "styling/vinyls/vinyl_slot_item_context.h"

class StyleVinilsController;

/// Idle, pressed (the hold timer runs), held, lifted (follows the pointer 100 pixels above it),
/// and idle again once dropped. Only a `VINYL` item of the current-vinyls view lifts; the drags
/// it does not use go on to its parents, so the list scrolls under them.
class VinylSlotItemController : public engine::Component,
                                public engine::ui::PointerDownHandler,
                                public engine::ui::PointerUpHandler,
                                public engine::ui::PointerEnterHandler,
                                public engine::ui::PointerExitHandler,
                                public engine::ui::InitializePotentialDragHandler,
                                public engine::ui::BeginDragHandler,
                                public engine::ui::DragHandler,
                                public engine::ui::EndDragHandler,
                                public engine::ui::DropHandler {
public:
    static constexpr const char* kSound = "UI/2911";
    /// How far above the pointer a lifted item is drawn, in pixels.
    static constexpr float kLiftPixels = 100;

    bool isCanDrag = false;
    float timeToHold = 0.2f;
    int index = -1;
    bool isHolded = false;
    bool isBeginDrag = false;
    bool beMoved = false;
    engine::Handle<StyleVinilsController> controller;
    std::shared_ptr<VinylSlotItemContext> context;
    engine::Handle<engine::GameObject> defaultParent;
    engine::Handle<engine::GameObject> styleParent;

    void OnClick();
    void OnUp();
    void OnBeginDrag();
    void OnEnter();
    void OnExit();
    void OnDrag() {}
    void OnDrop();
    void StartingDrag();
    void EndDrag();

    void OnPointerDown(const engine::ui::PointerEventData&) override { OnClick(); }
    void OnPointerUp(const engine::ui::PointerEventData&) override { OnUp(); }
    void OnPointerEnter(const engine::ui::PointerEventData&) override { OnEnter(); }
    void OnPointerExit(const engine::ui::PointerEventData&) override { OnExit(); }
    void OnDrop(const engine::ui::PointerEventData&) override { OnDrop(); }
    void OnInitializePotentialDrag(const engine::ui::PointerEventData& data) override;
    void OnBeginDrag(const engine::ui::PointerEventData& data) override;
    void OnDrag(const engine::ui::PointerEventData& data) override;
    void OnEndDrag(const engine::ui::PointerEventData& data) override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine HoldTimer();
    void StopTimer();
    void PassOn(engine::ui::DragStep step, const engine::ui::PointerEventData& data);
    engine::RoutineId timer_{};
};
