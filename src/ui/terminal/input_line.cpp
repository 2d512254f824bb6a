/** @file input_line.cpp Reading and applying input lines. */
#include "ui/terminal/input_line.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "engine/finger_swipe.h"
#include "engine/input.h"

namespace InputLine {
namespace {

// Splits a typed line into words, picks the form by the first one and checks the others before it
// changes the engine's input, so a bad line leaves that input as it was. A blank line or an
// unknown first word gives NotInput with `why` untouched, which leaves the caller free to read the
// line as something else.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string Lower(std::string s) {
    // The cast matters: tolower is undefined for a negative char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool Number(const std::string& text, float& value) {
    std::istringstream in(text);
    // The classic locale keeps the point as decimal separator, whatever the user's settings.
    in.imbue(std::locale::classic());
    in >> value;
    // The whole word must be used up: "1.5" reads, "1.5x" does not.
    return in && in.peek() == std::char_traits<char>::eof() && std::isfinite(value);
}

bool Finger(const std::string& text, int& id) {
    float value = 0;
    // "3" and "3.0" pass; "2.5", "-1" and "10" do not. The range is checked before the cast to
    // int.
    if (!Number(text, value) || value < 0 || value > 9 || value != std::floor(value)) return false;
    id = static_cast<int>(value);
    return true;
}

}  // namespace

Result Apply(const std::string& line, std::string& why) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return Result::NotInput;
    const std::string verb = Lower(words[0]);
    if (verb == "key") {
        // The key name is passed on as typed, while the verb and the state ignore case.
        const auto key = words.size() == 3 ? engine::KeyFromName(words[1]) : std::nullopt;
        const std::string state = words.size() == 3 ? Lower(words[2]) : "";
        if (!key || (state != "down" && state != "up")) {
            // An unknown name in a three-word line is named in the message; a missing word or a
            // wrong state gets the form instead.
            why = words.size() == 3 && !key ? "no key is called \"" + words[1] + "\"" : "a key line is: key NAME down|up";
            return Result::Bad;
        }
        engine::Input::SetKey(*key, state == "down");
        return Result::Applied;
    }
    if (verb == "touch") {
        int id = 0;
        float x = 0, y = 0;
        if (words.size() != 4 || !Finger(words[1], id) || !Number(words[2], x) || !Number(words[3], y)) {
            why = "a touch line is: touch ID X Y (finger 0 to 9, screen pixels)";
            return Result::Bad;
        }
        engine::Input::SetTouch(id, x, y);
        return Result::Applied;
    }
    if (verb == "untouch") {
        int id = 0;
        if (words.size() != 2 || !Finger(words[1], id)) {
            why = "an untouch line is: untouch ID (finger 0 to 9)";
            return Result::Bad;
        }
        if (!engine::Input::RemoveTouch(id)) {
            why = "finger " + words[1] + " is not on the screen";
            return Result::Bad;
        }
        return Result::Applied;
    }
    if (verb == "tilt") {
        float x = 0;
        if (words.size() != 2 || !Number(words[1], x) || x < -1 || x > 1) {
            why = "a tilt line is: tilt X (-1 to 1)";
            return Result::Bad;
        }
        // Read first and written back whole, so the other two axes keep their values.
        engine::Vector3 a = engine::Input::Acceleration();
        a.x = x;
        engine::Input::SetAcceleration(a);
        return Result::Applied;
    }
    if (verb == "swipe") {
        const std::string way = words.size() == 2 ? Lower(words[1]) : "";
        engine::Vector2 delta;
        if (way == "left") delta = {-kSwipePixels, 0};
        else if (way == "right") delta = {kSwipePixels, 0};
        else if (way == "up") delta = {0, kSwipePixels};
        else if (way == "down") delta = {0, -kSwipePixels};
        else {
            why = "a swipe line is: swipe left|right|up|down";
            return Result::Bad;
        }
        engine::FingerSwipe::Raise({0, delta});
        return Result::Applied;
    }
    return Result::NotInput;
}

}  // namespace InputLine
