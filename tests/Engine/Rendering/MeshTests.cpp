/*
 * Checks that SetTriangles validates the whole index list against the current vertices before it
 * stores anything, which is why the vertices are set first.
 */
#include "Engine/Rendering/Mesh.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Orvane::Engine {
namespace {

TEST(MeshTest, TrianglesMustComeInThreesAndNameExistingVertices) {
    Mesh mesh;
    const std::vector<Vector3> points{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    mesh.SetVertices(points);
    EXPECT_THROW(mesh.SetTriangles(std::vector<int32_t>{0, 1}), std::invalid_argument);
    // With three vertices the valid indices are 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW(mesh.SetTriangles(std::vector<int32_t>{0, 1, 3}), std::invalid_argument);
    EXPECT_THROW(mesh.SetTriangles(std::vector<int32_t>{0, -1, 2}), std::invalid_argument);
    EXPECT_TRUE(mesh.triangles().empty()) << "a refused list changes nothing";
    mesh.SetTriangles(std::vector<int32_t>{0, 1, 2});
    EXPECT_EQ(mesh.triangles().size(), 3u);
    mesh.Clear();
    EXPECT_TRUE(mesh.vertices().empty());
    EXPECT_TRUE(mesh.triangles().empty());
}

}  // namespace
}  // namespace Orvane::Engine
