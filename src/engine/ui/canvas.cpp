/** @file canvas.cpp The effect of canvas groups on the objects below them. */
#include "engine/ui/canvas.h"

#include "engine/game_object.h"

namespace engine::ui {
namespace {

// Walks from an object up through its parents and tests each enabled canvas group, until one fails
// or cuts off those above it; without groups the answer is true.
template <typename Test>
bool AllGroups(const GameObject& object, Test test) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        const auto* group = at->GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        if (!test(*group)) return false;
        // Comes after the test, so a group that ignores its parents still counts itself.
        if (group->ignoreParentGroups) break;
    }
    return true;
}

}  // namespace

bool GroupsAllowInteraction(const GameObject& object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.interactable; });
}

bool GroupsBlockRaycasts(const GameObject& object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

}  // namespace engine::ui
