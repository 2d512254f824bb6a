/** @file card_fields.h What every card widget does with its template's controls: markers, texts, sprites. */
#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

struct ResourceConfig;
struct CarUpgradeCardsConfig;
struct BrandsConfig;
class ProgressBar;

namespace CardFields {

/// Whether the marker object is shown; false when the template has none.
bool IsShown(const engine::Handle<engine::GameObject>& marker);
/// A missing marker is left alone.
void Show(const engine::Handle<engine::GameObject>& marker, bool shown);
/// A missing text control is left alone; reading one gives "".
void SetText(const engine::Handle<engine::ui::Text>& field, const std::string& value);
std::string GetText(const engine::Handle<engine::ui::Text>& field);
/// The sprite "Sprites/{name}" (loaded, not cached) on the image; a missing image is left alone.
void SetSprite(const engine::Handle<engine::ui::Image>& field, const std::string& name);
/// The percent of the bar; 0 without one.
float GetProgress(const engine::Handle<ProgressBar>& bar);
void SetProgress(const engine::Handle<ProgressBar>& bar, float value);

const ResourceConfig* Resource(const std::string& id);
const CarUpgradeCardsConfig* CardRow(const std::string& id);
const BrandsConfig* Brand(const std::string& id);

}  // namespace CardFields
