/** @file guid.h New random identifiers in the standard GUID text form. */
#pragma once

#include <string>

/// A version-4 GUID, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower-case hexadecimal.
std::string NewGuid();
/// The same form drawn from `engine::Random`, so a seeded session replays it: for records made
/// for one race, which need an identity of their own but no secrecy.
std::string NewSeededGuid();
