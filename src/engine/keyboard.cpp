/** @file keyboard.cpp The keyboard flag. */
#include "engine/keyboard.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<bool> present{false};
}

bool KeyboardPresent() { return present.load(); }
void SetKeyboardPresent(bool value) { present.store(value); }

}  // namespace engine
