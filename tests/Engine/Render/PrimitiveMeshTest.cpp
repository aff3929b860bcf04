/*
 * Checks the generated mesh of each primitive shape and the reading of shape names from scene
 * data. The parameterised tests run once per shape in the list at the end of the suite, so a new
 * shape is covered only when it is added there. One compares the vertices with the shape's stated
 * bounds, the other checks the winding and normals of every triangle.
 */
#include "Engine/Render/PrimitiveMesh.h"
#include "Engine/Scene/FieldCodec.h"
#include "Support/NoReferences.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using test_support::NoReferences;

class PrimitiveMeshTest : public testing::TestWithParam<PrimitiveShape> {};

TEST_P(PrimitiveMeshTest, TheMeshFillsItsBoundsExactly) {
    const MeshData mesh = BuildPrimitiveMesh(GetParam());
    ASSERT_FALSE(mesh.vertices.empty());
    // Starts as a point on the first vertex. Starting at the origin would count a point that the
    // mesh may not contain.
    Bounds measured{mesh.vertices[0].position, glm::vec3(0.0f)};
    for (const MeshVertex& vertex : mesh.vertices) {
        measured.Encapsulate(vertex.position);
        EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-5f);
    }
    // Compared on both sides of each axis, so the mesh may neither stick out of its bounds nor
    // fall short of them.
    const Bounds expected = PrimitiveLocalBounds(GetParam());
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(measured.min()[axis], expected.min()[axis], 1e-5f) << "axis " << axis;
        EXPECT_NEAR(measured.max()[axis], expected.max()[axis], 1e-5f) << "axis " << axis;
    }
}

// Back faces are culled, so a triangle wound the wrong way is a hole in the shape.
TEST_P(PrimitiveMeshTest, EveryTriangleFacesOutwardAlongItsNormals) {
    const MeshData mesh = BuildPrimitiveMesh(GetParam());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // at() throws on an index past the last vertex, which fails the test instead of reading
        // beyond the array.
        const MeshVertex& a = mesh.vertices.at(mesh.indices[i]);
        const MeshVertex& b = mesh.vertices.at(mesh.indices[i + 1]);
        const MeshVertex& c = mesh.vertices.at(mesh.indices[i + 2]);
        // Points to the side from which a, b, c run counter-clockwise. Its length is twice the
        // triangle's area, so a length near 0 means a collapsed triangle.
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(glm::length(face), 1e-7f) << "triangle " << i / 3 << " is degenerate";
        // Every shape is convex around a point just below its centre (the plane is flat).
        const glm::vec3 inside(0.0f, -0.01f, 0.0f);
        const glm::vec3 centroid = (a.position + b.position + c.position) / 3.0f;
        // With the reference point level with the flat plane, this product would be 0 for either
        // winding.
        EXPECT_GT(glm::dot(face, centroid - inside), 0.0f) << "triangle " << i / 3;
        EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshTest,
                         testing::Values(PrimitiveShape::Box, PrimitiveShape::Sphere,
                                         PrimitiveShape::Cylinder, PrimitiveShape::Capsule,
                                         PrimitiveShape::Plane, PrimitiveShape::Cone),
                         [](const auto& info) {
                             // Becomes part of the test's name, so it must be unique and made of
                             // letters, digits or underscores.
                             return std::string(PrimitiveShapeName(info.param));
                         });

TEST(PrimitiveShapeFieldTest, ScenesNameTheShapeAndAnythingElseIsAClearError) {
    NoReferences refs;
    PrimitiveShape shape = PrimitiveShape::Box;
    FieldCodec<PrimitiveShape>::Read(shape, "Capsule", refs);
    EXPECT_EQ(shape, PrimitiveShape::Capsule);
    // One has the wrong case and one the wrong type. Both must give the same kind of error.
    for (const nlohmann::json& bad : {nlohmann::json("capsule"), nlohmann::json(3)}) {
        try {
            FieldCodec<PrimitiveShape>::Read(shape, bad, refs);
            ADD_FAILURE() << bad.dump() << " was read";
        } catch (const FieldError& error) {
            EXPECT_NE(std::string(error.what()).find("expected a shape name"), std::string::npos);
        }
    }
    // A failed read leaves the earlier value in place.
    EXPECT_EQ(shape, PrimitiveShape::Capsule);
}

}  // namespace
}  // namespace engine
