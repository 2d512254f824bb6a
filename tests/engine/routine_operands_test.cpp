// No co_yield or co_await in the game writes a lambda inside its operand: gcc 12 ends such a
// lambda's captures twice (once after the step, once with the routine), which frees what the
// routine still holds. Name the lambda, or the routine it goes to, in a statement before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The text with comments, string and character literals blanked (lines kept).
std::string Code(const std::string& text) {
    // The blanked copy keeps the length and line breaks of the input, so an offset or line number
    // in one holds in the other. Decisions are read from text, since out is already overwritten
    // behind the current position.
    std::string out = text;
    enum { Plain, Line, Block, Quote, Raw } state = Plain;
    char quote = 0;
    std::string rawEnd;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (state) {
        case Plain:
            if (c == '/' && next == '/') state = Line;
            else if (c == '/' && next == '*') state = Block;
            else if (c == 'R' && next == '"' && (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1])))) {
                // The delimiter between the quote and the '(' decides where a raw string ends:
                // R"ab( gives the end mark )ab". The scan then moves to the '(' so the text after
                // it is handled as Raw, where backslashes and plain quotes mean nothing.
                const std::size_t open = text.find('(', i + 2);
                if (open == std::string::npos) break;
                rawEnd = ")" + text.substr(i + 2, open - i - 2) + "\"";
                state = Raw;
                i = open;
                // Skips the blanking below, which would otherwise act on the position the jump has
                // just reached.
                continue;
            } else if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1]))))) {
                // An apostrophe right after a hexadecimal digit is taken as a digit separator, so
                // 1'000 stays plain code and doesn't start a literal that would swallow what
                // follows.
                state = Quote;
                quote = c;
            }
            // Ordinary code is kept as it is. When a comment or literal has just begun, control
            // goes on to the blanking at the foot of the loop.
            if (state == Plain) continue;
            break;
        case Line:
            if (c == '\n') {
                state = Plain;
                continue;
            }
            break;
        case Block:
            if (c == '*' && next == '/') {
                // Both characters of the end mark are consumed at once, so its '/' can't be read
                // again as the start of another comment.
                out[i] = out[i + 1] = ' ';
                ++i;
                state = Plain;
                continue;
            }
            break;
        case Quote:
            if (c == '\\') {
                out[i] = ' ';
                // The escaped character is skipped together with its backslash, so \" doesn't end
                // the literal. An escaped line break stays, to keep the line count right.
                if (i + 1 < out.size() && text[i + 1] != '\n') out[++i] = ' ';
                continue;
            }
            if (c == quote) {
                out[i] = ' ';
                state = Plain;
                continue;
            }
            break;
        case Raw:
            if (text.compare(i, rawEnd.size(), rawEnd) == 0) {
                for (std::size_t k = 0; k < rawEnd.size(); ++k) out[i + k] = ' ';
                // One less than the length of the end mark, because the loop's own ++i adds the
                // last step.
                i += rawEnd.size() - 1;
                state = Plain;
                continue;
            }
            break;
        }
        if (c != '\n') out[i] = ' ';
    }
    return out;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A '[' that opens a lambda: not a subscript (after a name, ')' or ']') nor an attribute, and
// its ']' is followed by a parameter list, a body, a specifier or a template list.
bool OpensLambda(const std::string& code, std::size_t at) {
    // Looks back over spaces and line breaks to the last character that matters, so "steps [i]" is
    // judged like "steps[i]".
    std::size_t before = at;
    while (before > 0 && std::isspace(static_cast<unsigned char>(code[before - 1]))) --before;
    if (before > 0) {
        const char p = code[before - 1];
        if (IsWordChar(p) || p == ')' || p == ']') return false;
    }
    if (at + 1 < code.size() && code[at + 1] == '[') return false;
    // Finds the matching ']' by depth, so a capture such as [x = a[0]] is not cut off at its inner
    // bracket.
    int depth = 0;
    std::size_t close = at;
    for (; close < code.size(); ++close) {
        if (code[close] == '[') ++depth;
        else if (code[close] == ']' && --depth == 0) break;
    }
    // Brackets that never close, or a ']' with nothing after it, don't count as a lambda.
    if (close >= code.size()) return false;
    std::size_t after = close + 1;
    while (after < code.size() && std::isspace(static_cast<unsigned char>(code[after]))) ++after;
    if (after >= code.size()) return false;
    const char n = code[after];
    return n == '(' || n == '{' || n == '<' || code.compare(after, 7, "mutable") == 0 || code.compare(after, 2, "->") == 0;
}

// The lines of the co_yield and co_await statements whose operand writes a lambda.
std::vector<int> LambdaOperands(const std::string& text) {
    // Works on the blanked text, so keywords and brackets in comments or literals can't start a
    // match or upset the depth count.
    const std::string code = Code(text);
    std::vector<int> lines;
    // Each keyword gets its own pass over the text, so the result lists co_yield lines before
    // co_await lines and is not sorted by line.
    for (const std::string keyword : {"co_yield", "co_await"}) {
        for (std::size_t at = code.find(keyword); at != std::string::npos; at = code.find(keyword, at + 1)) {
            const std::size_t end = at + keyword.size();
            // Accepts the keyword only as a whole word; a longer identifier that contains it is
            // passed over.
            if ((at > 0 && IsWordChar(code[at - 1])) || (end < code.size() && IsWordChar(code[end]))) continue;
            int depth = 0;
            // Walks the operand until it meets a lambda, a ';' outside brackets, or a closing
            // bracket that was opened before the keyword. In "co_yield nullptr; auto later =
            // [held]..." the ';' comes at depth 0, so the later lambda is not counted.
            for (std::size_t i = end; i < code.size(); ++i) {
                const char c = code[i];
                if (c == '[' && OpensLambda(code, i)) {
                    lines.push_back(1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(at), '\n')));
                    break;
                }
                if (c == '(' || c == '[' || c == '{') ++depth;
                else if (c == ')' || c == ']' || c == '}') {
                    // Depth below zero means the bracket around the whole expression has closed,
                    // so the operand is over even without a ';'.
                    if (--depth < 0) break;
                } else if (c == ';' && depth == 0) break;
            }
        }
    }
    return lines;
}

std::string Read(const fs::path& file) {
    // Binary mode passes the bytes on unchanged, and lines are counted by '\n' alone.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(RoutineOperands, TheScanFindsALambdaInAnOperandAndNothingElse) {
    struct Case {
        const char* text;
        std::vector<int> lines;
    };
    // These samples are string literals, so they are blanked when the next test scans the tests
    // folder and aren't reported as real uses.
    const std::vector<Case> cases = {
        {"co_yield engine::WaitUntil([held] { return *held; });", {1}},
        {"co_yield Timed(\n  0.5f, [this, from](float t) {\n f(t); });", {1}},
        {"co_yield RetryOnline([&run](Attempt& r) mutable { return Go(r); }, outcome);", {1}},
        {"co_await Run([]<typename T>(T) {});", {1}},
        {"auto step = Timed(0.5f, [this](float t) { f(t); });\nco_yield std::move(step);", {}},
        {"co_yield steps[index](held);", {}},
        {"co_yield nullptr;\nauto later = [held] { return held; };", {}},
        {"// co_yield Timed(1, [this](float) {});\nco_yield nullptr;", {}},
        {"Log(\"co_yield Wait([x] { })\");", {}},
        {"co_yield Wait(R\"(\n[x] { })\");", {}},
        {"for (;;) { co_yield nullptr; }\nRun([held] { return held; });", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(LambdaOperands(c.text), c.lines) << c.text;
}

TEST(RoutineOperands, NoRoutineInTheGameOrItsTestsYieldsALambda) {
    const fs::path root(NIGHTLANE_SOURCE_DIR);
    std::vector<std::string> found;
    for (const char* folder : {"src", "tests", "tools", "bench", "fuzz"}) {
        // A recursive_directory_iterator throws when its folder doesn't exist, so absent folders
        // are passed over first.
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            for (int line : LambdaOperands(Read(entry.path())))
                found.push_back(fs::relative(entry.path(), root).generic_string() + ":" + std::to_string(line));
        }
    }
    // Gathers the places into one message, so a single failure shows them all as path:line,
    // relative to the source root.
    std::string list;
    for (const auto& place : found) list += "\n  " + place;
    EXPECT_TRUE(found.empty()) << "a lambda is written inside a co_yield or co_await operand; name it (or the routine "
                                  "it is handed to) in a statement before the yield:"
                               << list;
}

}  // namespace
