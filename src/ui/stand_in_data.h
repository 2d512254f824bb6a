/** @file stand_in_data.h A readable line for any data object handed to a screen or an overlay. */
#pragma once

#include <any>
#include <string>

/// Texts and numbers as they are, "none" for no data, else the data's type name.
std::string DescribeData(const std::any& data);
