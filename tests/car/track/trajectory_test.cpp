/** @file trajectory_test.cpp The ".trj" format, the line queries and their edges. */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "car/track/trajectory.h"
#include "car/track/trajectory_serializer.h"

using namespace Trajectories;
using engine::Vector3;

namespace {

// Checks the binary line format first and then the queries on loaded lines. Most query tests build
// their lines through the serializer, so writing and reading are exercised along the way and
// points arrive rounded to millimetres. Times on a line are index divided by point count, which
// explains many expected numbers: on a hundred points 0.42 is point 42, and from 0.99 on the last
// point is reached.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

// Goes through the written form instead of filling the fields, so that Load sets the count and the
// length along with the points.
Trajectory Line(const std::vector<Vector3>& points) {
    engine::TextAsset asset;
    asset.text = TrajectorySerializer::WriteTrajectory(points);
    Trajectory line;
    line.Load(asset);
    return line;
}

/// Points 1 m apart along +z.
Trajectory Straight(int count) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) points.push_back({0, 0, static_cast<float>(i)});
    return Line(points);
}

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Gives an empty text when reading succeeds, so a file that is wrongly accepted fails the
// comparison with its expected message. The text is copied out before the exception ends.
std::string ErrorOf(std::string_view bytes) {
    try {
        TrajectorySerializer::ReadTrajectory(bytes);
    } catch (const TrajectoryError& e) {
        return e.what();
    }
    return "";
}

TEST(TrajectorySerializer, WritesTheNearestMillimetresAndReadsThemBack) {
    const std::string bytes = TrajectorySerializer::WriteTrajectory(std::vector<Vector3>{{1.2346f, -0.0016f, 7}});
    // Nine bytes come before the points: a length byte, three letters, the version and a four-byte
    // count with its low byte first. One point adds three four-byte integers, which makes 21.
    ASSERT_EQ(bytes.size(), 21u);
    EXPECT_EQ(bytes.substr(0, 9), Bytes({0x03, 't', 'r', 'j', 0x01, 0x01, 0x00, 0x00, 0x00}));
    std::int32_t mm[3];
    // Copied rather than read through a cast pointer, because the integers start at offset 9 and
    // are not aligned.
    std::memcpy(mm, bytes.data() + 9, 12);
    // Here 1234.6 becomes 1235 and -1.6 becomes -2. Cutting off the fraction would give 1234 and
    // -1.
    EXPECT_EQ(mm[0], 1235);
    EXPECT_EQ(mm[1], -2);
    EXPECT_EQ(mm[2], 7000);
    const auto points = TrajectorySerializer::ReadTrajectory(bytes);
    ASSERT_EQ(points.size(), 1u);
    // Read as millimetres times the single-precision 0.001, so within a float step of the metres.
    EXPECT_FLOAT_EQ(points[0].x, 1.235f);
    EXPECT_FLOAT_EQ(points[0].y, -0.002f);
    EXPECT_FLOAT_EQ(points[0].z, 7.0f);
    EXPECT_THROW(TrajectorySerializer::WriteTrajectory(nullptr), TrajectoryError);
}

TEST(TrajectorySerializer, ALineReadWritesBackToTheSameMillimetresWithin16Kilometres) {
    // Near ones, and past 8 km, where a single-precision product by 1000 lands a millimetre off and
    // a float holds barely more than every millimetre.
    const std::vector<std::int32_t> mm = {1, -1, 999, 123456, 8192005, -8192005, 10000001, 12345679, -12345679, 15999999, -16383999, 0};
    // Writes four zero points to get a valid header, then lays the chosen integers over the 48
    // bytes behind it. That way the millimetres are exact and never pass through a float on the
    // way in. Between 8192 and 16384 m neighbouring floats are 1/1024 m apart, just under a
    // millimetre, so each value still has a float of its own.
    std::string bytes = TrajectorySerializer::WriteTrajectory(std::vector<Vector3>(mm.size() / 3));
    ASSERT_EQ(bytes.size(), 9 + mm.size() * 4);
    std::memcpy(bytes.data() + 9, mm.data(), mm.size() * 4);
    const auto points = TrajectorySerializer::ReadTrajectory(bytes);
    EXPECT_EQ(TrajectorySerializer::WriteTrajectory(points), bytes);
}

TEST(TrajectorySerializer, BadFilesFailWithTheirMessages) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    // Each entry breaks one thing. Nine bytes are the least a file can have, so eight fail before
    // the header is looked at, and the count FF FF FF FF reads as -1.
    const Case cases[] = {
        {"empty", "", "Invalid .trj file!"},
        {"eight bytes", Bytes({3, 't', 'r', 'j', 1, 0, 0, 0}), "Invalid .trj file!"},
        {"other header", Bytes({3, 't', 'r', 'x', 1, 0, 0, 0, 0}), "Invalid TRJ file! This is not trajectory file."},
        {"longer header", Bytes({4, 't', 'r', 'j', 's', 1, 0, 0, 0, 0}), "Invalid TRJ file! This is not trajectory file."},
        {"version 2", Bytes({3, 't', 'r', 'j', 2, 0, 0, 0, 0}), "Invalid file format version!"},
        {"negative count", Bytes({3, 't', 'r', 'j', 1, 0xFF, 0xFF, 0xFF, 0xFF}),
         "Invalid point count in the trajectory data!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorOf(c.bytes), c.message);
    }
    // A count beyond the bytes is refused before anything is allocated for it.
    const std::string huge = Bytes({3, 't', 'r', 'j', 1, 0xFF, 0xFF, 0xFF, 0x7F});
    EXPECT_NE(ErrorOf(huge).find("end of the trajectory data"), std::string::npos);
    EXPECT_NE(ErrorOf(Bytes({3, 't', 'r', 'j', 1, 1, 0, 0, 0, 1, 2, 3})).find("end of the trajectory data"),
              std::string::npos);
    // Here the length byte promises 100 characters where eight bytes are left, so the header text
    // itself runs past the end.
    EXPECT_NE(ErrorOf(Bytes({100, 't', 'r', 'j', 1, 1, 0, 0, 0})).find("end of the trajectory data"), std::string::npos);
}

TEST(TrajectorySerializer, EmptyFileLoadsAsALineOfNothing) {
    Trajectory line = Line({});
    EXPECT_EQ(line.Count, 0);
    EXPECT_EQ(line.Distance, 0);
    ExpectNear(line.GetPointAtTime(0.5f), {});
    // A line without length has nothing to divide the distance by, so the time comes back
    // unchanged.
    EXPECT_EQ(line.AdvanceTrackTime(0.3f, 10), 0.3f);
}

TEST(TrajectorySerializer, CompactEncodingStaysWithinAStepOfEveryPoint) {
    const std::vector<Vector3> points{{0, 0, 0}, {10, -5, 100}, {3, 2, 50}};
    BinaryWriter writer;
    TrajectorySerializer::WriteVector3Array16Bit(points, writer);
    // There are 24 bytes ahead of the points and then two bytes for each axis, with no count. The
    // reader must therefore be given an array of the right size.
    EXPECT_EQ(writer.Bytes().size(), 24u + 6u * points.size());
    std::vector<Vector3> back(points.size());
    BinaryReader reader(writer.Bytes());
    TrajectorySerializer::ReadVector3Array16Bit(back, reader);
    EXPECT_FALSE(reader.Failed());
    // The widest axis spans 100 m, and in 16 bits that makes steps of about 1.5 mm, hence the
    // tolerance of 2 mm.
    for (std::size_t i = 0; i < points.size(); ++i) ExpectNear(back[i], points[i], 0.002f);
    // A single point still has a box, so it reads back where it was.
    BinaryWriter one;
    TrajectorySerializer::WriteVector3Array16Bit({{5, 5, 5}}, one);
    std::vector<Vector3> single(1);
    BinaryReader oneReader(one.Bytes());
    TrajectorySerializer::ReadVector3Array16Bit(single, oneReader);
    ExpectNear(single[0], {5, 5, 5}, 0.001f);
    BinaryWriter none;
    TrajectorySerializer::WriteVector3Array16Bit({}, none);
    EXPECT_TRUE(none.Bytes().empty());
}

TEST(Trajectory, TimesMapToPointsAndInterpolate) {
    Trajectory line = Straight(100);
    EXPECT_EQ(line.Count, 100);
    EXPECT_FLOAT_EQ(line.Distance, 99);
    ExpectNear(line.GetPointAtTime(0.5f), line.pointList[50]);
    // 0.505 times 100 is 50.5, halfway between two points, so the position is interpolated.
    ExpectNear(line.GetPointAtTime(0.505f), {0, 0, 50.5f});
    for (float t : {0.99f, 0.995f, 1.0f, 1.5f}) {
        SCOPED_TRACE(t);
        ExpectNear(line.GetPointAtTime(t), line.pointList[99]);
    }
    EXPECT_EQ(line.GetIndexAtTime(-1), 0);
    EXPECT_EQ(line.GetIndexAtTime(0.5f), 50);
}

TEST(Trajectory, TransformsAndOffsets) {
    Trajectory line = Straight(100);
    const TrajectoryPointTransform pose = line.GetTransformByTime(1.5f);
    // The time is returned as it was asked for, even past the end, while the position stops at the
    // last point.
    EXPECT_EQ(pose.time, 1.5f);
    ExpectNear(pose.position, line.GetPointAtTime(0.9999f));
    // At the last point the heading is the last segment's, not the identity's.
    ExpectNear(pose.rotation * Vector3{0, 0, 1}, {0, 0, 1});
    ExpectNear(line.GetPointWithOffsetByTime(0.3f, 2), line.pointList[30] + Vector3{2, 0, 0});
    ExpectNear(line.GetPointWithOffsetByTime(0.3f, -2), line.pointList[30] + Vector3{-2, 0, 0});
    // At the last index this call gives the bare point, whereas TransformOffset at time 1 still
    // applies the offset, using the heading of the last segment.
    ExpectNear(line.GetPointWithOffsetByIndex(99, 2), line.pointList[99]);
    ExpectNear(line.TransformOffset(0.3f, {2, 1, 0}), line.pointList[30] + Vector3{2, 1, 0});
    ExpectNear(line.TransformOffset(1.0f, {2, 0, 0}), line.pointList[99] + Vector3{2, 0, 0});

    // A line along +x: offsets to the right of travel lie toward -z.
    Trajectory east = Line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    ExpectNear(east.GetPointWithOffsetByIndex(0, 1), {0, 0, -1});
    ExpectNear(east.TransformOffset(0, {1, 0, 0}), {0, 0, -1});
}

TEST(Trajectory, DuplicatePointsTakeTheNearestRealSegment) {
    Trajectory line = Line({{0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {1, 0, 1}});
    // Segment 1 has no length; of its two neighbours the one ahead wins.
    ExpectNear(line.GetDirectionByIndex(1), {1, 0, 0});
    ExpectNear(line.GetDirectionByIndex(0), {0, 0, 1});
    // 0.5 times four points is index 2, whose segment runs along +x.
    ExpectNear(line.GetTransformByTime(0.5f).rotation * Vector3{0, 0, 1}, {1, 0, 0});
    ExpectNear(line.GetDirectionByIndex(3), {1, 0, 0});
    Trajectory still = Line({{4, 4, 4}, {4, 4, 4}});
    // With no segment of any length there is no heading, so the rotation is the identity and
    // offsets are applied along the world axes.
    EXPECT_EQ(still.GetRotationByIndex(0), engine::Quaternion{});
    ExpectNear(still.TransformOffset(0.5f, {1, 0, 0}), {5, 4, 4});
    EXPECT_EQ(still.AdvanceTrackTime(0.25f, 100), 0.25f);
    Trajectory single = Line({{1, 2, 3}});
    for (float t : {0.0f, 0.5f, 1.0f}) ExpectNear(single.GetPointAtTime(t), {1, 2, 3});
    ExpectNear(single.GetTransformByTime(0.5f).position, {1, 2, 3});
}

TEST(Trajectory, AdvanceAndNearestTimes) {
    Trajectory line = Straight(100);
    EXPECT_EQ(line.AdvanceTrackTime(0.9f, 500), 1.0f);
    // The line is 99 m long, so 9.9 m is a tenth of it. The 500 m above would run past the end and
    // stop at 1.
    EXPECT_NEAR(line.AdvanceTrackTime(0.1f, 9.9f), 0.2f, 1e-5f);
    float at = 0;
    ExpectNear(line.AdvanceTrackPos(0.1f, 10, at), line.pointList[20]);
    // Ten metres are 10 / 99 of the line, so the time is about 0.20101. That lies slightly past
    // index 20, yet the position returned is point 20 itself and not a blend with the next.
    EXPECT_NEAR(at, 0.2f + 0.1f / 99, 1e-5f);
    EXPECT_EQ(line.GetTimeByPos({1500, 0, 0}), 0);
    EXPECT_NEAR(line.GetTimeByPos({0.5f, 0, 42}), 0.42f, 0.0002f);
    EXPECT_NEAR(line.GetTimeByPos({0, 0, 42}, 0.3f, 0.5f, 0.01f), 0.42f, 0.0001f);
    // A range with no width holds no samples, so the answer is zero.
    EXPECT_EQ(line.GetTimeByPos({0, 0, 42}, 0.5f, 0.5f, 0.01f), 0);
    EXPECT_FLOAT_EQ(line.GetClosestTime({0, 0, 30}, 0.2f), 0.3f);
    // The result is not limited to 1: a start past the end comes back as it is.
    EXPECT_FLOAT_EQ(line.GetClosestTime({0, 0, 30}, 1.5f), 1.5f);
    float result = -1;
    ExpectNear(line.GetClosestPosition({1, 0, 25}, 0.2f, result), line.pointList[25]);
    EXPECT_FLOAT_EQ(result, 0.25f);
}

// The nearest of the fifty points from the start, as the plain scan over roots finds it: the
// first whose distance is strictly the least, on lines full of ties and near ties.
TEST(Trajectory, ClosestTimeIsTheFirstOfTheLeastDistances) {
    const auto plain = [](const Trajectory& line, const Vector3& position, float startTime) {
        const float n = static_cast<float>(line.Count);
        const float scaled = n * startTime;
        // NaN fails both comparisons and returns the start time unchanged. The bounds also keep
        // the conversion to int defined and leave room for adding up to 49.
        if (!(scaled > -1e9f && scaled < 1e9f)) return startTime;
        // A negative start gives a negative base, such as -20 for -0.2 on a hundred points, so the
        // candidates may begin before the line.
        const int base = static_cast<int>(scaled);
        float result = startTime, best = std::numeric_limits<float>::max();
        for (int k = 0; k < 50; ++k) {
            const Vector3 v = position - line.GetPointByIndex(base + k);
            const float d = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
            // Strictly less keeps the earliest of equal distances. Changing it to less or equal
            // would pick the last one.
            if (d < best) {
                best = d;
                result = line.Count > 0 ? static_cast<float>(base + k) / n : 0;
            }
        }
        return result;
    };
    // The fixed seed repeats the same lines on each run, so the round and query in a failure
    // message can be found again.
    std::mt19937 random(9);
    std::uniform_int_distribution<int> coarse(-3, 3);
    std::uniform_real_distribution<float> fine(-1, 1), start(-0.2f, 1.2f);
    for (int round = 0; round < 300; ++round) {
        // Points on a coarse grid, some nudged by an ulp or so, repeat distances often.
        std::vector<Vector3> points;
        // Lengths go from 0 to 119, which covers empty lines, lines shorter than the fifty
        // candidates and longer ones.
        const int count = round % 120;
        for (int i = 0; i < count; ++i) {
            Vector3 p{static_cast<float>(coarse(random)), static_cast<float>(coarse(random)), static_cast<float>(coarse(random))};
            if (i % 3 == 0) p.x = std::nextafter(p.x, 10.0f);
            // Very large coordinates strain the squares without overflowing: three times (3e18)
            // squared is 2.7e37, still below the largest float.
            if (round % 7 == 0) p = p * 1e18f;
            points.push_back(p);
        }
        // Set directly: the file format would round the points to millimetres.
        Trajectory line;
        line.pointList = points;
        line.Count = count;
        for (int q = 0; q < 20; ++q) {
            // Every fourth query sits at the origin, where points of the whole-number grid are
            // often at exactly equal distances.
            const Vector3 at = q % 4 == 0 ? Vector3{} : Vector3{fine(random), fine(random), fine(random)};
            const float t = q == 19 ? std::numeric_limits<float>::quiet_NaN() : start(random);
            const float want = plain(line, at, t), got = line.GetClosestTime(at, t);
            // Compares the bits, so even a last-place difference counts. NaN results are accepted
            // whatever their bits are.
            ASSERT_TRUE(std::memcmp(&want, &got, sizeof want) == 0 || (std::isnan(want) && std::isnan(got)))
                << "round " << round << ", query " << q << ": " << want << " against " << got;
        }
    }
}

TEST(Quaternion, LookRotationKeepsUpAndNormalises) {
    const engine::Quaternion q = engine::Quaternion::LookRotation({3, 0, 3});
    ExpectNear(q * Vector3{0, 0, 1}, Vector3{1, 0, 1}.normalized());
    ExpectNear(q * Vector3{0, 1, 0}, {0, 1, 0});
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1, 1e-5f);
    // A zero direction has no heading and gives the identity. The straight-up case below runs
    // parallel to the up axis, and the forward axis must still end up on it.
    EXPECT_EQ(engine::Quaternion::LookRotation({}), engine::Quaternion{});
    ExpectNear(engine::Quaternion::LookRotation({0, 0, -2}) * Vector3{1, 0, 0}, {-1, 0, 0});
    ExpectNear(engine::Quaternion::LookRotation({0, 5, 0}) * Vector3{0, 0, 1}, {0, 1, 0});
}

}  // namespace
