/** @file gzip.h Gzip streams (RFC 1952) of whole texts, on zlib. */
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Gzip {

/// One gzip stream at the default level. None, with the reason in `error`, if zlib fails.
std::optional<std::string> Compress(std::string_view text, std::string* error = nullptr);

/// The text of one gzip stream, or of several written one after another, as gunzip reads them.
/// None, with the reason in `error`, for bytes that are not gzip, a damaged or cut stream,
/// bytes after its end, or a text longer than `maxBytes`.
std::optional<std::string> Decompress(std::string_view packed, std::size_t maxBytes, std::string* error = nullptr);

}  // namespace Gzip
