/** @file bezier_point_helper.h A marker component of track scenes, without behaviour. */
#pragma once

#include "engine/component.h"

class BezierPointHelper : public engine::Component {};
