/** @file card_fields.cpp Reading and writing the template controls of the card widgets. */
#include "garage/cards/card_fields.h"

#include "config/configurations.h"
#include "core/resources_manager.h"
#include "state/global_data.h"
#include "ui/widgets/progress_bar.h"

namespace CardFields {

// Gives the card widgets null-tolerant access to their template controls, and looks up
// configuration rows by id. Each control helper resolves its handle at the moment of use, so one
// widget class can serve templates that lack some of the controls. The lookups scan the loaded
// configuration from the start on every call.
bool IsShown(const engine::Handle<engine::GameObject>& marker) {
    const auto* object = marker.Get();
    return object && object->activeSelf();
}

void Show(const engine::Handle<engine::GameObject>& marker, bool shown) {
    if (auto* object = marker.Get()) object->SetActive(shown);
}

void SetText(const engine::Handle<engine::ui::Text>& field, const std::string& value) {
    if (auto* text = field.Get()) text->text = value;
}

std::string GetText(const engine::Handle<engine::ui::Text>& field) {
    const auto* text = field.Get();
    return text ? text->text : std::string();
}

void SetSprite(const engine::Handle<engine::ui::Image>& field, const std::string& name) {
    // The sprite is loaded only when the image exists; a name such as "coin" asks for
    // "Sprites/coin".
    if (auto* image = field.Get()) image->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {name});
}

float GetProgress(const engine::Handle<ProgressBar>& bar) {
    const auto* b = bar.Get();
    return b ? b->percent : 0.0f;
}

void SetProgress(const engine::Handle<ProgressBar>& bar, float value) {
    if (auto* b = bar.Get()) b->Fill(value);
}

// Null means either that no configuration is loaded or that the id is unknown. With duplicate ids
// the first row wins. The pointer leads into the configuration's table and is valid only as long
// as that table is.
const ResourceConfig* Resource(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const auto& row : config->Resources)
        if (row.id == id) return &row;
    return nullptr;
}

const CarUpgradeCardsConfig* CardRow(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const auto& row : config->CarUpgradeCards)
        if (row.id == id) return &row;
    return nullptr;
}

const BrandsConfig* Brand(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    for (const auto& row : config->Brands)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace CardFields
