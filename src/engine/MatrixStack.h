#pragma once

#include "engine/Geometry.h"

#include <glm/mat4x4.hpp>

#include <vector>

namespace engine {

using Mat4 = glm::mat4;

/// The model-view matrix. Each operation applies to the vertices before those that came earlier.
class MatrixStack {
public:
    /// Pushes now, and pops at the end of the scope.
    class Scope {
    public:
        explicit Scope(MatrixStack& stack) : m_stack(stack) { m_stack.push(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { m_stack.pop(); }

    private:
        MatrixStack& m_stack;
    };

    const Mat4& top() const { return m_matrices.back(); }

    void push();
    /// The bottom matrix stays.
    void pop();
    /// Leaves only the identity.
    void reset();

    void translate(float x, float y, float z = 0);
    void scale(float x, float y);
    /// Anticlockwise about z.
    void rotate(float radians);
    void multiply(const Mat4& matrix);
    void multiply(const Affine& transform);

private:
    std::vector<Mat4> m_matrices{Mat4(1)};
};

}  // namespace engine
