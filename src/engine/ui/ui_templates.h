/** @file ui_templates.h UI templates: factories registered by path that build a control tree. */
#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace engine::ui {

using TemplateFactory = std::function<void(GameObject& root)>;

/// Registers (or replaces) the factory of a path in the running engine's resources.
void RegisterTemplate(const std::string& path, TemplateFactory factory);
/// Registers only when the path has no template yet, so a real template is never replaced by a
/// default.
void RegisterTemplateIfMissing(const std::string& path, TemplateFactory factory);
bool HasTemplate(const std::string& path);
/// The template built under the parent (the scene root when none); none when the path has no
/// template.
GameObject* InstantiateTemplate(const std::string& path, GameObject* parent);

}  // namespace engine::ui
