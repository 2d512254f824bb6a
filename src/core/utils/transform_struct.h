/** @file transform_struct.h A copy of a transform's local values. */
#pragma once

#include <string>

#include "engine/game_object.h"

struct TransformStruct {
    explicit TransformStruct(const engine::Transform& transform)
        : position(transform.localPosition), rotation(transform.localRotation), scale(transform.localScale) {}

    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Vector3 scale;

    std::string ToString() const;
};
