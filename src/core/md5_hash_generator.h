/** @file md5_hash_generator.h MD5 of any serialisable object (its JSON form stands for the binary one). */
#pragma once

#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/console.h"
#include "core/hash_md5.h"

class MD5HashGenerator {
public:
    /// 32 upper-case hexadecimal digits; none (and two logged errors) when the object cannot be
    /// serialised. A null pointer is refused.
    template <typename T>
    static std::optional<std::string> GenerateKey(const T* object) {
        if (!object) throw std::invalid_argument("Null as parameter is not allowed");
        std::string bytes;
        {
            std::lock_guard lock(locker);
            try {
                bytes = nlohmann::json(*object).dump();
            } catch (const nlohmann::json::exception& e) {
                Console::Error(std::string("Error occured during serialization. Message: ") + e.what());
                Console::Error(std::string("Hash has not been generated. ") + e.what());
                return std::nullopt;
            }
        }
        return detail::Hex(detail::Md5Bytes(bytes), true);
    }

private:
    static inline std::mutex locker;
};
