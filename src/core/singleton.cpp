/** @file singleton.cpp Type names for the missing-manager warning. */
#include "core/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace detail {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace detail
