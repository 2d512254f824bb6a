/** @file mesh_serializer_test.cpp The byte forms of mesh element arrays: exact bytes at the ends and round trips within a step. */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "profile/mesh_serializer.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// A component v is stored as v * 127 + 128, held to 0..255: 1 gives 0xFF, -1 gives 0x01 and 0
// gives 0x80. 2 stops at 0xFF, -2 at 0x00, and a NaN is written as 0x00.
TEST(MeshSerializer, NormalsAsOneBytePerComponent) {
    BinaryWriter writer;
    MeshSerializer::WriteVector3ArrayBytes({{1, -1, 0}, {2, -2, std::numeric_limits<float>::quiet_NaN()}}, writer);
    // The length is given because the data holds zero bytes, at which a plain literal would end.
    EXPECT_EQ(writer.Bytes(), std::string("\xFF\x01\x80\xFF\x00\x00", 6));
    // The stream carries no count, so the vector's size before the call sets how many elements are
    // read.
    std::vector<Vector3> read(2);
    BinaryReader reader(writer.Bytes());
    MeshSerializer::ReadVector3ArrayBytes(read, reader);
    EXPECT_EQ(read[0].x, 1.0f);
    EXPECT_EQ(read[0].y, -1.0f);
    EXPECT_NEAR(read[0].z, 0.0f, 1e-6);
    // Byte 0 reads back as (0 - 128) / 127, a little below -1.
    EXPECT_EQ(read[1].y, -128 / 127.0f);
}

TEST(MeshSerializer, PositionsQuantisedInsideTheBounds) {
    const engine::Bounds bounds{{-1, 0, 5}, {1, 10, 5}};  // flat on z
    BinaryWriter writer;
    MeshSerializer::WriteVector3Array16Bit(bounds, {{-1, 0, 5}, {1, 10, 5}, {0.25f, 3.3f, 5}, {7, -3, 5}}, writer);
    // 24 bytes of bounds come first, then three 16-bit steps for each vector.
    ASSERT_EQ(writer.Bytes().size(), 24u + 4 * 6);
    BinaryReader steps(std::string_view(writer.Bytes()).substr(24));
    EXPECT_EQ(steps.ReadUInt16(), 0);
    EXPECT_EQ(steps.ReadUInt16(), 0);
    EXPECT_EQ(steps.ReadUInt16(), 0);  // a flat axis has one step
    EXPECT_EQ(steps.ReadUInt16(), 65535);
    EXPECT_EQ(steps.ReadUInt16(), 65535);

    std::vector<Vector3> read(4);
    BinaryReader reader(writer.Bytes());
    MeshSerializer::ReadVector3Array16Bit(read, reader);
    EXPECT_FALSE(reader.Failed());
    // The tolerance is one step, the axis length over 65535.
    EXPECT_NEAR(read[2].x, 0.25f, 2.0f / 65535);
    EXPECT_NEAR(read[2].y, 3.3f, 10.0f / 65535);
    EXPECT_EQ(read[2].z, 5.0f);
    // Outside the bounds clamps to them.
    EXPECT_EQ(read[3].x, 1.0f);
    EXPECT_EQ(read[3].y, 0.0f);
}

TEST(MeshSerializer, TextureCoordinatesWithTheirOwnBounds) {
    BinaryWriter writer;
    MeshSerializer::WriteVector2Array16Bit({{0.5f, 0.5f}}, writer);
    BinaryReader reader(writer.Bytes());
    // The bounds reach 0.001 past the values on both sides, so a single point still spans a range.
    EXPECT_FLOAT_EQ(reader.ReadSingle(), 0.499f);
    EXPECT_FLOAT_EQ(reader.ReadSingle(), 0.501f);
    std::vector<Vector2> read(1);
    BinaryReader again(writer.Bytes());
    MeshSerializer::ReadVector2Array16Bit(read, again);
    EXPECT_NEAR(read[0].x, 0.5f, 1e-6);
    EXPECT_NEAR(read[0].y, 0.5f, 1e-6);
}

TEST(MeshSerializer, EmptyArraysWriteNothingAndColoursLoseAlpha) {
    BinaryWriter writer;
    MeshSerializer::WriteVector3Array16Bit({}, {}, writer);
    MeshSerializer::WriteVector2Array16Bit({}, writer);
    // Not even the bounds are written for an empty array.
    EXPECT_TRUE(writer.Bytes().empty());
    MeshSerializer::WriteColor32Array16Bit({{1, 2, 3, 4}}, writer);
    EXPECT_EQ(writer.Bytes(), "\x01\x02\x03");
    std::vector<engine::Color32> read(1);
    BinaryReader reader(writer.Bytes());
    MeshSerializer::ReadColor32Array16Bit(read, reader);
    // The alpha of 4 is not stored and comes back as 255.
    EXPECT_EQ(read[0], (engine::Color32{1, 2, 3, 255}));
}

}  // namespace
