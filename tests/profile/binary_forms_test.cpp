/** @file binary_forms_test.cpp Vectors, rotations and the mesh record in bytes, and refusals of records that lie about their size. */
#include <gtest/gtest.h>

#include "profile/serialize_extensions.h"

namespace {

// Both values go into one buffer, the vector as 12 bytes and the rotation as 16, and are read back
// in the same order.
TEST(BinaryForms, VectorsAndRotationsAsLittleEndianFloats) {
    BinaryWriter writer;
    SerializeExtensions::SerializeToBytes(engine::Vector3{1, -2, 0.5f}, writer);
    SerializeExtensions::SerializeToBytes(engine::Quaternion{0, 0, 0, 1}, writer);
    // 1.0f is 0x3f800000, so its low byte comes first as 00 00 80 3f. The explicit length of 12 is
    // needed because the literal holds zero bytes, at which a plain C string would end.
    EXPECT_EQ(writer.Bytes().substr(0, 12), std::string("\x00\x00\x80\x3f\x00\x00\x00\xc0\x00\x00\x00\x3f", 12));
    BinaryReader reader(writer.Bytes());
    engine::Vector3 v;
    // Starts unlike the expected rotation in all four components, so a component the reader
    // skipped would show.
    engine::Quaternion q{1, 1, 1, 0};
    ASSERT_TRUE(SerializeExtensions::DeserializeFromBytes(v, reader));
    ASSERT_TRUE(SerializeExtensions::DeserializeFromBytes(q, reader));
    EXPECT_EQ(v, (engine::Vector3{1, -2, 0.5f}));
    EXPECT_EQ(q, (engine::Quaternion{0, 0, 0, 1}));
    // The 28 bytes are used up by now, so this read has to fail and must leave v untouched.
    EXPECT_FALSE(SerializeExtensions::DeserializeFromBytes(v, reader));
    EXPECT_EQ(v, (engine::Vector3{1, -2, 0.5f}));
}

// A unit square of two triangles that share the edge from corner 0 to corner 2. The normals, uv
// and colours have one entry per vertex.
engine::Mesh Quad() {
    engine::Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    mesh.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    mesh.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh.colors32 = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 9, 9, 255}};
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

TEST(BinaryForms, MeshRecordRoundTrip) {
    BinaryWriter writer;
    ASSERT_TRUE(SerializeExtensions::SerializeToBytes(Quad(), writer));
    // 136 bytes: 20 for five 32-bit counts, then the packed vertex data, and last two bytes for
    // each of the six triangle indices.
    EXPECT_EQ(writer.Bytes().size(), 20u + (24 + 4 * 6) + 4 * 3 + (16 + 4 * 4) + 4 * 3 + 2 * 3 * 2);
    engine::Mesh read;
    BinaryReader reader(writer.Bytes());
    ASSERT_TRUE(SerializeExtensions::DeserializeFromBytes(read, reader));
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_EQ(read.vertices, Quad().vertices);
    EXPECT_EQ(read.normals, Quad().normals);
    EXPECT_EQ(read.colors32, Quad().colors32);
    EXPECT_EQ(read.triangles, Quad().triangles);
    ASSERT_EQ(read.uv.size(), 4u);
    // Compared with a tolerance, because the packed uv form does not promise the exact float back.
    EXPECT_NEAR(read.uv[2].x, 1.0f, 1e-4);
}

TEST(BinaryForms, MeshRecordRefusals) {
    BinaryWriter writer;
    ASSERT_TRUE(SerializeExtensions::SerializeToBytes(Quad(), writer));
    const std::string bytes = writer.Bytes();
    std::string error;
    engine::Mesh mesh = Quad();
    // Emptied so that a refused read that had already stored something would be noticed below.
    mesh.vertices.clear();

    // One byte short, 135 of the 136 that the counts call for.
    BinaryReader cut(std::string_view(bytes).substr(0, bytes.size() - 1));
    EXPECT_FALSE(SerializeExtensions::DeserializeFromBytes(mesh, cut, &error));
    EXPECT_NE(error.find("bytes but"), std::string::npos) << error;
    EXPECT_TRUE(mesh.vertices.empty()) << "a refused record leaves the mesh as it was";

    BinaryWriter absurd;
    for (int i = 0; i < 5; ++i) absurd.WriteInt32(-1);  // four billion of everything
    BinaryReader lying(absurd.Bytes());
    EXPECT_FALSE(SerializeExtensions::DeserializeFromBytes(mesh, lying, &error));

    // Seven bytes cannot hold the 20 bytes of counts, so the refusal comes before any count is
    // used.
    BinaryReader tiny(std::string_view(bytes).substr(0, 7));
    EXPECT_FALSE(SerializeExtensions::DeserializeFromBytes(mesh, tiny, &error));
    EXPECT_NE(error.find("five counts"), std::string::npos) << error;

    engine::Mesh big = Quad();
    // Indices are stored in 16 bits, which end at 65535, so the writer must refuse rather than
    // wrap 70000 round to 4464.
    big.triangles[4] = 70000;
    BinaryWriter refused;
    EXPECT_FALSE(SerializeExtensions::SerializeToBytes(big, refused, &error));
    EXPECT_NE(error.find("70000 does not fit 16 bits"), std::string::npos) << error;
}

TEST(BinaryForms, VectorListsWriteOnly) {
    SerializeExtensions::Json json;
    SerializeExtensions::Vector3ListConverter::WriteJson(json, {{1, 2, 3}, {0.5f, 0, -1}});
    EXPECT_EQ(json.dump(), R"([{"x":1.0,"y":2.0,"z":3.0},{"x":0.5,"y":0.0,"z":-1.0}])");
    std::vector<engine::Vector3> read;
    // The converter only writes: even the list it has just produced is refused.
    EXPECT_FALSE(SerializeExtensions::Vector3ListConverter::ReadJson(json, read));
}

}  // namespace
