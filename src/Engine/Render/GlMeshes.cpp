/*
 * Uploads each primitive shape once into its own vertex array and draws it by shape. The
 * constructor, Draw and the destructor all call OpenGL, so a context has to be current from
 * construction to destruction.
 */
#include "Engine/Render/GlResources_local.h"

#include <cstddef>

namespace engine::render {

GlMeshes::GlMeshes() {
    for (int i = 0; i < kPrimitiveShapeCount; ++i) {
        // The loop index doubles as the enum value and the array index, so the shapes must be
        // numbered from 0 without gaps; Draw indexes the same way.
        const MeshData data = BuildPrimitiveMesh(static_cast<PrimitiveShape>(i));
        Mesh& mesh = meshes_[static_cast<std::size_t>(i)];
        glGenVertexArrays(1, &mesh.vertexArray);
        // Bound before the buffers, because the vertex array records the index buffer binding and
        // the attribute layout made while it is bound. That is why Draw needs to bind nothing
        // else.
        glBindVertexArray(mesh.vertexArray);
        glGenBuffers(1, &mesh.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &mesh.indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        constexpr auto kStride = static_cast<GLsizei>(sizeof(MeshVertex));
        // Locations 0, 1 and 2 carry position, normal and uv; the vertex shader's inputs have to
        // match them.
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
        mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    }
    // Unbinding keeps a later index buffer binding from replacing the one stored in the last
    // shape.
    glBindVertexArray(0);
}

GlMeshes::~GlMeshes() {
    for (Mesh& mesh : meshes_) {
        glDeleteBuffers(1, &mesh.indices);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteVertexArrays(1, &mesh.vertexArray);
    }
}

void GlMeshes::Draw(PrimitiveShape shape) const {
    const Mesh& mesh = meshes_[static_cast<std::size_t>(shape)];
    glBindVertexArray(mesh.vertexArray);
    // The null pointer is an offset of 0 into the bound index buffer, and the type matches the
    // 16-bit indices uploaded.
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace engine::render
