#pragma once
// The shapes mesh renderers draw, built once per shape in the object's local space. Every shape
// is centred on the origin:
//
//   Box       1 x 1 x 1
//   Sphere    diameter 1
//   Cylinder  diameter 1, height 2 along Y
//   Capsule   diameter 1, height 2 along Y, caps included
//   Plane     1 x 1 in XZ, facing +Y (seen from above only)
//   Cone      base diameter 1 at y = -0.5, apex at y = +0.5
//
// Triangles are wound so that cross(b - a, c - a) points out of the shape.

#include "Engine/Render/Bounds.h"
#include "Engine/Scene/FieldCodec.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

enum class PrimitiveShape { Box, Sphere, Cylinder, Capsule, Plane, Cone };
inline constexpr int kPrimitiveShapeCount = 6;

/// "Box", "Sphere", ...: the names scene files use.
std::string_view PrimitiveShapeName(PrimitiveShape shape);

struct MeshVertex {
    glm::vec3 position{0.0f};
    /// Unit length.
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    /// Three per triangle.
    std::vector<std::uint16_t> indices;
};

/// The shape's triangles.
MeshData BuildPrimitiveMesh(PrimitiveShape shape);
/// The box the shape fills exactly, in local space.
Bounds PrimitiveLocalBounds(PrimitiveShape shape);

/// A shape by its name in a scene file: "shape": "Capsule".
template <>
struct FieldCodec<PrimitiveShape> : PlainFieldCodec {
    static void Read(PrimitiveShape& value, const nlohmann::json& json, ReferenceResolver& refs);
};

}  // namespace engine
