/*
 * Generates the vertices and indices of the primitive shapes, gives their local bounds, and
 * converts shapes to and from their names. BuildPrimitiveMesh picks the Add functions for a shape;
 * they append to one MeshData through a MeshBuilder, whose returned indices tie the triangles
 * together. Shapes made of several parts only look closed because the heights and radii passed to
 * each part agree. Vertices are repeated wherever the normal or the texture coordinate has to
 * change abruptly.
 */
#include "Engine/Render/PrimitiveMesh.h"

#include "Engine/Assets/JsonFile.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>

namespace engine {

namespace {

// Indexed by the enum's value, and Read casts an index back to the enum, so the order must match
// PrimitiveShape.
constexpr std::array<std::string_view, kPrimitiveShapeCount> kNames{"Box",     "Sphere", "Cylinder",
                                                                    "Capsule", "Plane",  "Cone"};

// Round shapes: enough sides for a smooth silhouette, few enough for the low-poly look.
constexpr int kSlices = 24;
// Must stay even: AddRoundedCaps splits the shape at ring kStacks / 2, which is the equator only
// when the halves are equal.
constexpr int kStacks = 12;

class MeshBuilder {
public:
    explicit MeshBuilder(MeshData& mesh) : mesh_(mesh) {}

    std::uint16_t Vertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
        // Callers may pass a normal of any length but zero. AddSide relies on this, since its
        // sloped normals are not unit length.
        mesh_.vertices.push_back({position, glm::normalize(normal), uv});
        // Indices are 16 bits, so a mesh can address at most 65536 vertices. The capsule has 446:
        // 14 rings of 25, plus 24 sides of 4.
        return static_cast<std::uint16_t>(mesh_.vertices.size() - 1);
    }
    void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }
    // Corners counter-clockwise seen from outside.
    void Quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    std::uint16_t nextIndex() const { return static_cast<std::uint16_t>(mesh_.vertices.size()); }

private:
    MeshData& mesh_;
};

void AddBox(MeshBuilder& builder) {
    // Each face: its normal, and two axes spanning it with u x v = normal, so that corners in
    // (u, v) order run counter-clockwise seen from outside.
    struct Face {
        glm::vec3 normal, u, v;
    };
    constexpr std::array<Face, 6> faces{{
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    }};
    for (const Face& face : faces) {
        const glm::vec3 center = face.normal * 0.5f;
        const auto corner = [&](float su, float sv) {
            // For the +Z face, corner(-1, -1) gives position (-0.5, -0.5, 0.5) with uv (0, 0), and
            // corner(1, 1) gives (0.5, 0.5, 0.5) with uv (1, 1). Corners are not shared between
            // faces, which keeps the edges hard.
            return builder.Vertex(center + face.u * (su * 0.5f) + face.v * (sv * 0.5f), face.normal,
                                  {(su + 1) * 0.5f, (sv + 1) * 0.5f});
        };
        const std::uint16_t a = corner(-1, -1);
        const std::uint16_t b = corner(1, -1);
        const std::uint16_t c = corner(1, 1);
        const std::uint16_t d = corner(-1, 1);
        builder.Quad(a, b, c, d);
    }
}

// A ring of points around Y at `slice` (0..kSlices), radius 1.
glm::vec3 Around(int slice) {
    // The angle runs from +X towards +Z, which is clockwise seen from above; the index orders
    // below depend on that. Slice 6 of 24 is a quarter turn, about (0, 0, 1), and slice 24 comes
    // back to slice 0.
    const float angle = glm::two_pi<float>() * static_cast<float>(slice) / kSlices;
    return {std::cos(angle), 0.0f, std::sin(angle)};
}

// A sphere of radius 0.5 cut at the equator, the upper half raised by `halfGap` and the lower
// half lowered by it (0 for a sphere, 0.5 for the capsule), with the gap left open.
void AddRoundedCaps(MeshBuilder& builder, float halfGap) {
    // A ring of kSlices + 1 vertices (the seam twice, for the texture), first index returned.
    const auto ring = [&](int stack, float shift) {
        // The polar angle starts at the top pole and ends at the bottom one. Stack 0 gives y = 0.5
        // and v = 1, stack 6 the equator with v = 0.5, and stack 12 gives y = -0.5 and v = 0, each
        // before the shift.
        const float polar = glm::pi<float>() * static_cast<float>(stack) / kStacks;
        const std::uint16_t first = builder.nextIndex();
        for (int slice = 0; slice <= kSlices; ++slice) {
            const glm::vec3 around = Around(slice);
            const glm::vec3 normal(around.x * std::sin(polar), std::cos(polar),
                                   around.z * std::sin(polar));
            builder.Vertex(
                normal * 0.5f + glm::vec3(0.0f, shift, 0.0f), normal,
                {static_cast<float>(slice) / kSlices, 1.0f - static_cast<float>(stack) / kStacks});
        }
        return first;
    };
    std::uint16_t upper = ring(0, halfGap);
    for (int stack = 1; stack <= kStacks; ++stack) {
        // The equator ring belongs to the upper half. For the capsule (halfGap 0.5) it lies at y =
        // 0.5 and the top pole at y = 1; the lower half begins with a second equator at y = -0.5.
        const float shift = stack <= kStacks / 2 ? halfGap : -halfGap;
        const std::uint16_t lower = ring(stack, shift);
        for (int slice = 0; slice < kSlices; ++slice) {
            const auto up0 = static_cast<std::uint16_t>(upper + slice);
            const auto up1 = static_cast<std::uint16_t>(up0 + 1);
            const auto down0 = static_cast<std::uint16_t>(lower + slice);
            const auto down1 = static_cast<std::uint16_t>(down0 + 1);
            // The poles are rings of one point: one triangle per slice there, no sliver.
            if (stack == 1) {
                builder.Triangle(down0, up1, down1);
            } else if (stack == kStacks) {
                builder.Triangle(down0, up0, up1);
            } else {
                builder.Quad(down0, up0, up1, down1);
            }
        }
        // The lower half starts from its own copy of the equator.
        upper = stack == kStacks / 2 && halfGap > 0.0f ? ring(stack, -halfGap) : lower;
    }
}

// The side of a cylinder or cone around Y from `bottomY` (radius `bottomRadius`) to `topY`
// (radius `topRadius`).
void AddSide(MeshBuilder& builder, float bottomY, float bottomRadius, float topY, float topRadius) {
    // Height of the normal for a horizontal part of length 1, which makes it perpendicular to the
    // side. The cone has 0.5 / 1 = 0.5 and the cylinder 0. The two heights must differ.
    const float slope = (bottomRadius - topRadius) / (topY - bottomY);
    for (int slice = 0; slice < kSlices; ++slice) {
        const glm::vec3 a = Around(slice);
        const glm::vec3 b = Around(slice + 1);
        const float u0 = static_cast<float>(slice) / kSlices;
        // The last slice ends at u = 1, not back at 0, so the texture does not run backwards
        // across the seam.
        const float u1 = static_cast<float>(slice + 1) / kSlices;
        const glm::vec3 normalA(a.x, slope, a.z);
        const glm::vec3 normalB(b.x, slope, b.z);
        const std::uint16_t a0 =
            builder.Vertex({a.x * bottomRadius, bottomY, a.z * bottomRadius}, normalA, {u0, 0});
        const std::uint16_t b0 =
            builder.Vertex({b.x * bottomRadius, bottomY, b.z * bottomRadius}, normalB, {u1, 0});
        // With topRadius 0 each slice still gets its own apex vertex, because the normal there
        // differs from slice to slice.
        const std::uint16_t b1 =
            builder.Vertex({b.x * topRadius, topY, b.z * topRadius}, normalB, {u1, 1});
        if (topRadius <= 0.0f) {
            // A cone's apex: one triangle per side, no sliver.
            builder.Triangle(a0, b1, b0);
            continue;
        }
        const std::uint16_t a1 =
            builder.Vertex({a.x * topRadius, topY, a.z * topRadius}, normalA, {u0, 1});
        builder.Quad(a0, a1, b1, b0);
    }
}

// A flat disc at `y` facing up (`facing` +1) or down (-1).
void AddDisc(MeshBuilder& builder, float y, float radius, float facing) {
    // The disc has its own rim vertices, apart from those of the side, so that the edge between
    // the two is shaded sharply.
    const glm::vec3 normal(0.0f, facing, 0.0f);
    const std::uint16_t center = builder.Vertex({0, y, 0}, normal, {0.5f, 0.5f});
    for (int slice = 0; slice < kSlices; ++slice) {
        const glm::vec3 a = Around(slice);
        const glm::vec3 b = Around(slice + 1);
        const std::uint16_t ia = builder.Vertex({a.x * radius, y, a.z * radius}, normal,
                                                {0.5f + a.x * 0.5f, 0.5f + a.z * 0.5f});
        const std::uint16_t ib = builder.Vertex({b.x * radius, y, b.z * radius}, normal,
                                                {0.5f + b.x * 0.5f, 0.5f + b.z * 0.5f});
        // Slices run clockwise seen from above, so an upward disc takes the rim points in reverse
        // to keep its winding outward.
        if (facing > 0) {
            builder.Triangle(center, ib, ia);
        } else {
            builder.Triangle(center, ia, ib);
        }
    }
}

void AddPlane(MeshBuilder& builder) {
    const glm::vec3 up(0, 1, 0);
    const std::uint16_t a = builder.Vertex({-0.5f, 0, -0.5f}, up, {0, 0});
    const std::uint16_t b = builder.Vertex({0.5f, 0, -0.5f}, up, {1, 0});
    const std::uint16_t c = builder.Vertex({0.5f, 0, 0.5f}, up, {1, 1});
    const std::uint16_t d = builder.Vertex({-0.5f, 0, 0.5f}, up, {0, 1});
    // Going a, d, c, b makes the cross product point to +Y; a, b, c, d would face the plane down.
    builder.Quad(a, d, c, b);
}

}  // namespace

std::string_view PrimitiveShapeName(PrimitiveShape shape) {
    // No range check: shape must be one of the enumerators.
    return kNames[static_cast<std::size_t>(shape)];
}

MeshData BuildPrimitiveMesh(PrimitiveShape shape) {
    MeshData mesh;
    MeshBuilder builder(mesh);
    switch (shape) {
        case PrimitiveShape::Box:
            AddBox(builder);
            break;
        case PrimitiveShape::Sphere:
            AddRoundedCaps(builder, 0.0f);
            break;
        case PrimitiveShape::Cylinder:
            AddSide(builder, -1.0f, 0.5f, 1.0f, 0.5f);
            AddDisc(builder, 1.0f, 0.5f, 1.0f);
            AddDisc(builder, -1.0f, 0.5f, -1.0f);
            break;
        case PrimitiveShape::Capsule:
            // The caps leave the gap from y = -0.5 to 0.5 open, and the side below fills it at the
            // same radius.
            AddRoundedCaps(builder, 0.5f);
            AddSide(builder, -0.5f, 0.5f, 0.5f, 0.5f);
            break;
        case PrimitiveShape::Plane:
            AddPlane(builder);
            break;
        case PrimitiveShape::Cone:
            AddSide(builder, -0.5f, 0.5f, 0.5f, 0.0f);
            AddDisc(builder, -0.5f, 0.5f, -1.0f);
            break;
    }
    return mesh;
}

Bounds PrimitiveLocalBounds(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Cylinder:
        case PrimitiveShape::Capsule:
            // Centre and half extents: 0.5 in X and Z, 1 in Y for the height of 2. These figures
            // are written by hand and must follow the sizes used in BuildPrimitiveMesh.
            return {glm::vec3(0.0f), {0.5f, 1.0f, 0.5f}};
        case PrimitiveShape::Plane:
            return {glm::vec3(0.0f), {0.5f, 0.0f, 0.5f}};
        case PrimitiveShape::Box:
        case PrimitiveShape::Sphere:
        case PrimitiveShape::Cone:
            break;
    }
    return {glm::vec3(0.0f), glm::vec3(0.5f)};
}

void FieldCodec<PrimitiveShape>::Read(PrimitiveShape& value, const nlohmann::json& json,
                                      ReferenceResolver&) {
    // The match is exact, so "box" is refused like a number or an unknown name. In those cases
    // value is left as it was.
    if (json.is_string()) {
        const auto& name = json.get_ref<const std::string&>();
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (kNames[i] == name) {
                value = static_cast<PrimitiveShape>(i);
                return;
            }
        }
    }
    throw FieldError(
        fmt::format("expected a shape name (Box, Sphere, Cylinder, Capsule, Plane or Cone), got {}",
                    JsonExcerpt(json)));
}

}  // namespace engine
