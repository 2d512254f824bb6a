/** @file binary_stream.cpp IEEE single floats through their bit patterns. */
#include "profile/binary_stream.h"

#include <bit>

void BinaryWriter::WriteSingle(float value) { Put(std::bit_cast<std::uint32_t>(value), 4); }

float BinaryReader::ReadSingle() { return std::bit_cast<float>(Take(4)); }
