/** @file ui_templates.cpp UI templates on top of the engine's registered resources. */
#include "engine/ui/ui_templates.h"

#include "engine/engine.h"

namespace engine::ui {

// Keeps template factories in the engine's resources by path and builds object trees from them;
// registering needs a running engine, while lookups and instantiation without one simply find
// nothing.
void RegisterTemplate(const std::string& path, TemplateFactory factory) {
    Engine::Current().resources().RegisterTemplate(path, std::move(factory));
}

void RegisterTemplateIfMissing(const std::string& path, TemplateFactory factory) {
    if (!HasTemplate(path)) RegisterTemplate(path, std::move(factory));
}

bool HasTemplate(const std::string& path) {
    // The short-circuit keeps Current from being called while no engine exists.
    return Engine::Exists() && Engine::Current().resources().Load<Template>(path) != nullptr;
}

GameObject* InstantiateTemplate(const std::string& path, GameObject* parent) {
    if (!Engine::Exists()) return nullptr;
    auto source = Engine::Current().resources().Load<Template>(path);
    return source ? Engine::Current().Instantiate(*source, parent) : nullptr;
}

}  // namespace engine::ui
