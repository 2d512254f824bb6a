/** @file sides.h The side of the road a zone points to. */
#pragma once

enum class Sides { left = -1, right = 1 };
