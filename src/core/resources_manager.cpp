/** @file resources_manager.cpp Path filling and template instantiation. */
#include "core/resources_manager.h"

#include <charconv>
#include <mutex>
#include <set>

namespace ResourcesManager {
namespace {

// Fills path patterns and makes scene objects from the templates found there. `Fill` serves both
// `ToPath`, which falls back to the raw pattern and supplies cache keys and log texts, and
// `SafePath`, which refuses bad input and decides what is loaded. The instantiating functions load
// through the header's templates and pass the result to `Make`. A sprite that cannot be loaded
// ends in `MissingSprite`, which consults the function held here; as a local static it is built on
// first use, whatever the initialisation order.
std::function<bool(std::string_view)>& SpriteNameCheck() {
    static std::function<bool(std::string_view)> check;
    return check;
}

// Composite formatting of "{N}" (with an optional ",align" or ":format" part, ignored) and the
// escapes "{{" and "}}". None when a placeholder is malformed or names a missing argument.
std::optional<std::string> Fill(std::string_view pattern, const std::vector<std::string>& arguments,
                                bool requireSafeArguments) {
    // "Cars/{0}/{1:00}" with "12" and "7" gives "Cars/12/7".
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Closing braces of placeholders are jumped over below, so this one is plain text: "}}"
        // gives one brace, and a lone "}" is kept.
        if (c == '}' ) {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') ++i;
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const std::size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view inside = pattern.substr(i + 1, close - i - 1);
        inside = inside.substr(0, inside.find_first_of(",:"));
        std::size_t index = 0;
        auto [end, ec] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
        // The whole text must be an index in range: "{}", "{-1}", "{1x}" and, with two arguments,
        // "{2}" all fail.
        if (ec != std::errc() || end != inside.data() + inside.size() || index >= arguments.size()) return std::nullopt;
        const std::string& argument = arguments[index];
        // The argument is tested rather than the result, because the pattern's own separators are
        // legitimate.
        if (requireSafeArguments &&
            (argument.find_first_of("/\\") != std::string::npos || argument.find("..") != std::string::npos))
            return std::nullopt;
        // Appended without another scan, so braces inside an argument stay text.
        out += argument;
        i = close;
    }
    return out;
}

}  // namespace

// Without arguments the pattern is not parsed at all, so "{{" stays doubled. The result is not
// checked for safety; loading goes through `SafePath`.
std::string ToPath(std::string_view pattern, const std::vector<std::string>& arguments) {
    if (arguments.empty()) return std::string(pattern);
    auto filled = Fill(pattern, arguments, false);
    return filled ? *filled : std::string(pattern);
}

namespace detail {
std::optional<std::string> SafePath(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::optional<std::string> path = arguments.empty() ? std::optional(std::string(pattern)) : Fill(pattern, arguments, true);
    // The finished path is judged as well, since harmless pieces can combine: "Cars/.{0}/x" with
    // "." gives "Cars/../x".
    if (!path || !engine::Resources::IsSafePath(*path)) return std::nullopt;
    return path;
}
}  // namespace detail

namespace {
engine::GameObject* Make(engine::GameObject* parent, const std::shared_ptr<engine::Template>& source) {
    if (!source || !engine::Engine::Exists()) return nullptr;
    return engine::Engine::Current().Instantiate(*source, parent);
}
}  // namespace

engine::GameObject* InstantiateTemplate(engine::GameObject* parent, std::string_view pattern,
                                        const std::vector<std::string>& arguments) {
    return Make(parent, LoadTemplate(pattern, arguments));
}

// `LoadCache` stores a failed load under the path too, and an empty pattern returns none before
// the cache is touched.
engine::GameObject* InstantiateCachedTemplate(engine::GameObject* parent, std::string_view pattern,
                                              const std::vector<std::string>& arguments) {
    return Make(parent, LoadCache<engine::Template>(pattern, arguments));
}

void SetSpriteNameCheck(std::function<bool(std::string_view name)> check) { SpriteNameCheck() = std::move(check); }

namespace detail {

// Until a check is set no name counts as configured; calling an empty `std::function` would throw.
bool IsNamedSprite(std::string_view name) { return SpriteNameCheck() && SpriteNameCheck()(name); }

bool FirstFailureOf(const std::string& path) {
    static std::mutex lock;
    static std::set<std::string, std::less<>> reported;
    std::lock_guard guard(lock);
    // `second` is true just for a path not yet in the set, which keeps its entries until the
    // program ends.
    return reported.insert(path).second;
}

std::shared_ptr<engine::Sprite> MissingSprite(const std::string& path) {
    constexpr std::string_view kFolder = "Sprites/";
    const std::string_view name = std::string_view(path).starts_with(kFolder) ? std::string_view(path).substr(kFolder.size())
                                                                               : std::string_view();
    // The prefix is tested again because `name` is empty both for a path outside the folder and
    // for "Sprites/" itself.
    if (std::string_view(path).starts_with(kFolder) && IsNamedSprite(name)) {
        // The engine's picture for one this machine lacks: no file, no pixels, its name.
        auto placeholder = std::make_shared<engine::Sprite>();
        placeholder->name = name;
        return placeholder;
    }
    if (FirstFailureOf(path))
        Console::Warning("Loading from resources failed, path: " + path, ConsoleChannelType::Default);
    return nullptr;
}

}  // namespace detail

}  // namespace ResourcesManager
