/** @file vinyl_slot_item_context.cpp A vinyl list item's flags and pictures by its kind. */
#include "styling/vinyls/vinyl_slot_item_context.h"

#include <array>

#include "car/look/vinyl_texture_utils.h"
#include "config/configurations_extensions_cars.h"
#include "core/resources_manager.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace {

std::string Named(const std::string& key, const std::string& id) {
    std::string name = LocalizationManager::Get(key);
    // A lookup that gives back its own key counts as having no text.
    return name == key ? id : name;
}

/// The row's preview; an id without a row still asks the loader, which gives its placeholder.
VinylSlotItemContext::Texture Preview(const DataModel::VinylItem& vinyl) {
    if (!vinyl.Id) return nullptr;
    const VinylConfig* row = GlobalData::Configurations ? ConfigurationsExtensions::GetConfiguration(vinyl) : nullptr;
    // Declared outside the branch because `row` may point to it until the texture has been
    // fetched.
    VinylConfig missing;
    if (!row) {
        missing.id = *vinyl.Id;
        missing.textureName = *vinyl.Id;
        row = &missing;
    }
    return VinylTextureUtils::GetTexture(*row, engine::TextureWrapMode::Repeat, true);
}

}  // namespace

std::string VinylImageName(const std::string& id) { return Named("vinyls_image_" + id, id); }
std::string VinylCategoryName(const std::string& id) { return Named("vinyls_category_" + id, id); }

VinylSlotItemContext::VinylSlotItemContext(std::optional<DataModel::VinylItem> vinyl, SlotItemTypes kind, ClickAction action,
                                           int index)
    : indexChield(index), click(std::move(action)), type(kind) {
    Update(vinyl);
}

VinylSlotItemContext::VinylSlotItemContext(std::vector<DataModel::VinylItem> pack, SlotItemTypes kind, ClickAction action,
                                           int index)
    : indexChield(index), packVinyls(std::move(pack)), click(std::move(action)), type(kind) {
    // The blank record makes IsEmpty false for a pack, even one without vinyls. The pack must
    // already be stored, since Update reads it for the pictures.
    Update(DataModel::VinylItem{});
}

void VinylSlotItemContext::Update(const std::optional<DataModel::VinylItem>& vinyl) {
    Vinyl = vinyl;
    IsEmpty = !vinyl.has_value();
    // Only the first picture is cleared for an empty item.
    if (!vinyl) VinylTexture = nullptr;
    // The flags follow `type`, not the record, so exactly one is set for each of the four kinds.
    IsCategoryPackVinyls = type == SlotItemTypes::CATEGORY_PACK;
    IsCategory = type == SlotItemTypes::CATEGORY;
    IsPackVinyls = type == SlotItemTypes::PACK_VINYL;
    IsVinyl = type == SlotItemTypes::VINYL;
    switch (type) {
        case SlotItemTypes::CATEGORY_PACK:
            break;
        case SlotItemTypes::CATEGORY:
            // The category's id travels in the record's Id and fills the {0} of the sprite path.
            if (vinyl && vinyl->Id) VinylSprite = ResourcesManager::Load<engine::Sprite>(kCategorySpritePath, {*vinyl->Id});
            break;
        case SlotItemTypes::PACK_VINYL: {
            const std::array<engine::ui::ObservableProperty<Texture>*, 4> pictures{&VinylTexture, &VinylTexture2,
                                                                                  &VinylTexture3, &VinylTexture4};
            // At most four pictures are shown: a pack of six shows its first four, and a pack of
            // two leaves the third and fourth properties untouched. Vinyl ends up as the last one
            // shown, replacing the record set above.
            for (std::size_t i = 0; i < packVinyls.size() && i < pictures.size(); ++i) {
                Vinyl = packVinyls[i];
                *pictures[i] = Preview(packVinyls[i]);
            }
            if (vinyl) VinylColor = vinyl->ColorPaint;
            break;
        }
        case SlotItemTypes::VINYL:
            if (vinyl) {
                VinylTexture = Preview(*vinyl);
                VinylColor = vinyl->ColorPaint;
            }
            break;
    }
}

void VinylSlotItemContext::OnSelect() {
    if (IsHolded.Get() || !click) return;
    click(*this);
}
