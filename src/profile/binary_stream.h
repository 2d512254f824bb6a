/** @file binary_stream.h Little-endian writers and readers of whole numbers and floats over bytes. */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Appends to its own byte buffer.
class BinaryWriter {
public:
    void WriteByte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void WriteUInt16(std::uint16_t value) { Put(value, 2); }
    void WriteInt32(std::int32_t value) { Put(static_cast<std::uint32_t>(value), 4); }
    void WriteSingle(float value);

    const std::string& Bytes() const { return bytes_; }

private:
    void Put(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) bytes_.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    std::string bytes_;
};

/// Reads from bytes it does not own. Reading past the end gives zeros and marks the reader
/// failed, so a caller checks `Failed` once after a whole record.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t ReadByte() { return static_cast<std::uint8_t>(Take(1)); }
    std::uint16_t ReadUInt16() { return static_cast<std::uint16_t>(Take(2)); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(Take(4)); }
    std::uint32_t ReadUInt32() { return Take(4); }
    float ReadSingle();

    std::size_t Remaining() const { return bytes_.size() - position_; }
    bool Failed() const { return failed_; }
    void Fail() { failed_ = true; }

private:
    std::uint32_t Take(std::size_t count) {
        if (failed_ || Remaining() < count) {
            failed_ = true;
            return 0;
        }
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < count; ++i)
            value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes_[position_ + i])) << (8 * i);
        position_ += count;
        return value;
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
    bool failed_ = false;
};
