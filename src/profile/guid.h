/** @file guid.h New random identifiers in the standard GUID text form. */
#pragma once

#include <string>

/// A version-4 GUID, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower-case hexadecimal.
std::string NewGuid();
