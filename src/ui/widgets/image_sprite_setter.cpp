/** @file image_sprite_setter.cpp Loading the bound picture into its image. */
#include "ui/widgets/image_sprite_setter.h"

#include "core/resources_manager.h"

void ImageSpriteSetter::OnValueChanged(engine::ui::Image& target, const std::string& path) {
    target.sprite = path.empty() ? nullptr : ResourcesManager::Load<engine::Sprite>(path);
}
