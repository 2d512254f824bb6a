/** @file vinyl_item_context.cpp An image item filled from its row. */
#include "styling/vinyls/vinyl_item_context.h"

#include "car/look/vinyl_texture_utils.h"

// Copies a table row into observable properties for the image list and passes a selection to the
// click callback, handing over the item itself.
VinylItemContext::VinylItemContext(const ::VinylConfig* row, ClickAction action) : click(std::move(action)) { Update(row); }

void VinylItemContext::Update(const ::VinylConfig* row) {
    VinylConfig = row ? std::optional(*row) : std::nullopt;
    // A null row clears only the copied record; the shown properties keep their last values.
    if (!row) return;
    Id = row->id;
    Name = row->textureName;
    Price = row->price;
    VinylTexture = VinylTextureUtils::GetTexture(*row, engine::TextureWrapMode::Repeat, true);
}

void VinylItemContext::OnSelect() {
    if (click) click(*this);
}
