/*
 * Keeps a stack of matrices whose last one is current, and changes that one in place. Each
 * operation multiplies on the right, and push() copies the current matrix so that pop() can bring
 * it back.
 */
#include "engine/MatrixStack.h"

namespace engine {

void MatrixStack::push()
{
    m_matrices.push_back(top());
}

void MatrixStack::pop()
{
    if (m_matrices.size() > 1)
        m_matrices.pop_back();
}

void MatrixStack::reset()
{
    m_matrices.assign(1, Mat4(1));
}

void MatrixStack::translate(float x, float y, float z)
{
    Mat4& matrix = m_matrices.back();
    // A translation multiplied on the right changes only the fourth column.
    matrix[3] += matrix[0] * x + matrix[1] * y + matrix[2] * z;
}

void MatrixStack::scale(float x, float y)
{
    Mat4& matrix = m_matrices.back();
    matrix[0] *= x;
    matrix[1] *= y;
}

void MatrixStack::rotate(float radians)
{
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    multiply(Affine{cosine, sine, -sine, cosine, 0, 0});
}

void MatrixStack::multiply(const Mat4& matrix)
{
    m_matrices.back() *= matrix;
}

void MatrixStack::multiply(const Affine& transform)
{
    // Translates first, while the axes are still the old ones. The new x axis then waits in a
    // local, because the y axis also needs the old one.
    translate(transform.tx, transform.ty);
    Mat4& matrix = m_matrices.back();
    const auto xAxis = matrix[0] * transform.a + matrix[1] * transform.b;
    matrix[1] = matrix[0] * transform.c + matrix[1] * transform.d;
    matrix[0] = xAxis;
}

}  // namespace engine
