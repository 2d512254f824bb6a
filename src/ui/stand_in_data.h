/** @file stand_in_data.h A readable line for any data object handed to a screen or an overlay. */
#pragma once

#include <any>
#include <string>

/// Texts and numbers as they are, "none" for no data; empty for any other data, whose type
/// name means nothing to a player.
std::string DescribeData(const std::any& data);
