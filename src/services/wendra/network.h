/** @file network.h HTTP POST of the maker's client library, answered through a callback. */
#pragma once

#include <any>
#include <functional>
#include <utility>
#include <vector>
#include <string>

namespace Wendra::Network {

/// Status code as decimal text (or the error's message), answer bytes, the caller's tag.
using PostResponse = std::function<void(const std::string& code, const std::string& bytes, const std::any& tag)>;

/// `host` and `target` ("/path?query") apart, so the host stays a setting. The answer comes
/// from a routine on the library's scene object, at the earliest in the next frame's pass,
/// except a post that cannot start, which answers at once.
void Post(const std::string& host, const std::string& target, const std::string& body, PostResponse callback,
          std::any tag = {});
/// Pairs with a key and a value, in the order given, values escaped for a URI.
std::string BuildPostBody(const std::vector<std::pair<std::string, std::string>>& pairs);
std::string EscapeDataString(const std::string& text);

}  // namespace Wendra::Network
