/** @file client_version.h The application version "a.b.c" as one number. */
#pragma once

#include <string_view>

/// a x 10000 + b x 100 + c. Missing or non-numeric parts count as 0 and are warned about.
int ParseClientVersion(std::string_view version);
