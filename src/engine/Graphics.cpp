/*
 * Keeps the drawing state that callers want apart from the state that GL was last told, and
 * reconciles the two at each draw. Both draw methods pass through prepareDraw(), which counts the
 * draw, readies the program and textures, and lets the apply methods send the differences.
 * m_device must therefore match the real context: GL calls that change this state elsewhere would
 * make later updates be skipped wrongly. contextReplaced() starts that record afresh.
 */
#include "engine/Graphics.h"

#include "engine/BuiltInShaders.h"
#include "engine/Immortal.h"
#include "engine/Texture.h"

#include <GLES2/gl2.h>
#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <bit>
#include <vector>

namespace engine {
namespace {

// Half the depth of the view volume: geometry turned out of the plane is clipped beyond 1024 units
// either way.
constexpr float kDepthRange = 1024;

GLint toPixel(float coordinate)
{
    return static_cast<GLint>(std::lround(coordinate));
}

}  // namespace

Graphics& Graphics::getInstance()
{
    static Immortal<Graphics> instance = new Graphics;
    return *instance;
}

void Graphics::setViewSize(Size size)
{
    m_viewSize = size;
    // This overwrites the viewport, so setViewport() has to be called after it, not before.
    m_viewport = {0, 0, size.width, size.height};
    m_projection = glm::ortho(0.f, size.width, 0.f, size.height, -kDepthRange, kDepthRange);
}

Mat4 Graphics::modelViewProjection() const
{
    // The rightmost matrix acts first: model to view, then view to clip space.
    return m_projection * m_modelView.top();
}

void Graphics::beginFrame()
{
    m_modelView.reset();
    m_blend = Blend::Premultiplied;
    m_scissor.reset();
    m_drawCalls = 0;
    if (!m_rasterizing)
        return;

    // glClear() obeys the scissor test, so a clip left on by the last frame has to be turned off
    // in GL first, or only that part would be cleared.
    applyScissor();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

ShaderProgram& Graphics::builtInProgram(BuiltInProgram which)
{
    const auto index = static_cast<size_t>(which);
    ShaderProgram& program = m_builtIns[index];
    // Only the sources are set here: the first draw that is rasterised compiles them.
    if (program.m_vertexSource.empty()) {
        program.m_name = "built-in " + std::to_string(index);
        program.m_vertexSource = shaders::kVertex;
        program.m_fragmentSource = std::string(shaders::kFragmentPrelude) + shaders::kFragments[index];
        // Fixed slots let callers describe their vertex arrays without asking the program for
        // locations.
        program.m_attributes = {{"a_position", kPositionSlot},
                                {"a_color", kColorSlot},
                                {"a_texCoord", kTexCoordSlot},
                                {"a_colorOffset", kColorOffsetSlot}};
    }
    return program;
}

void Graphics::drawTriangles(const Material& material, std::initializer_list<VertexArray> arrays,
                             std::span<const uint16_t> indices)
{
    // The emptiness test comes first, so that an empty draw is not counted.
    if (!indices.empty() && prepareDraw(material, arrays))
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, indices.data());
}

void Graphics::drawTriangleStrip(const Material& material, std::initializer_list<VertexArray> arrays,
                                 size_t vertexCount)
{
    if (vertexCount > 0 && prepareDraw(material, arrays))
        glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(vertexCount));
}

void Graphics::fillRect(const Rect& rect, const Color& color)
{
    fillRects({&rect, 1}, color);
}

void Graphics::fillRects(std::span<const Rect> rects, const Color& color)
{
    std::vector<Vec2> corners;
    std::vector<uint16_t> indices;
    corners.reserve(rects.size() * 4);
    indices.reserve(rects.size() * 6);
    for (const Rect& rect : rects) {
        // The third rectangle starts at corner 8 and gets the indices 8, 9, 10 and 9, 11, 10. With
        // 16,384 rectangles the last corner is 65,535, the most that 16 bits hold.
        const auto first = static_cast<uint16_t>(corners.size());
        corners.insert(corners.end(),
                       {{rect.x, rect.y}, {rect.maxX(), rect.y}, {rect.x, rect.maxY()}, {rect.maxX(), rect.maxY()}});
        for (const int corner : {0, 1, 2, 1, 3, 2})
            indices.push_back(static_cast<uint16_t>(first + corner));
    }
    // Except under straight blending, GL adds the source colour unscaled, so alpha is multiplied
    // in here: (1, 0.5, 0, 0.5) becomes (0.5, 0.25, 0, 0.5).
    const std::vector<Color> colors(corners.size(),
                                    m_blend == Blend::Straight ? color : color * Color{color.a, color.a, color.a, 1});
    // GL reads these vectors straight from client memory during the draw call, so they must live
    // until it returns.
    drawTriangles({builtInProgram(BuiltInProgram::PositionColor)},
                  {{kPositionSlot, 2, corners.data(), sizeof(Vec2)}, {kColorSlot, 4, colors.data(), sizeof(Color)}},
                  indices);
}

Image Graphics::readPixels() const
{
    Image image(toPixel(m_viewport.width), toPixel(m_viewport.height));
    if (image.empty())
        return image;

    glReadPixels(toPixel(m_viewport.x), toPixel(m_viewport.y), image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 &image.at(0, 0));
    // GL delivers the bottom row first, while the image starts at the top. Of 5 rows, 0 and 4 then
    // 1 and 3 are swapped, and the middle one stays.
    for (int top = 0, bottom = image.height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&image.at(0, top), &image.at(0, top) + image.width(), &image.at(0, bottom));
    // The surface's alpha is a by-product of blending, which no screen shows.
    for (Rgba8& pixel : std::span(&image.at(0, 0), static_cast<size_t>(image.width() * image.height())))
        pixel.a = 255;
    return image;
}

uint32_t Graphics::takeError()
{
    return glGetError();
}

void Graphics::contextReplaced()
{
    ++m_context;
    // The defaults describe a new context: program 0, unit 0, no textures, blending and scissor
    // off. The empty viewport differs from any real one, so the next draw sends it.
    m_device = {};
}

bool Graphics::prepareDraw(const Material& material, std::initializer_list<VertexArray> arrays)
{
    // Counted before anything can fail, so the count is the same with rasterising off or a program
    // that cannot be used.
    ++m_drawCalls;
    if (!m_rasterizing)
        return false;

    material.program.setUniform("u_mvpMatrix", modelViewProjection());
    if (!material.program.use())
        return false;
    if (material.secondTexture)
        material.secondTexture->bind(1);
    if (material.texture)
        material.texture->bind(0);
    applyViewport();
    applyScissor();
    applyBlend();
    applyArrays(arrays);
    return true;
}

void Graphics::applyViewport()
{
    if (std::exchange(m_device.viewport, m_viewport) != m_viewport)
        glViewport(toPixel(m_viewport.x), toPixel(m_viewport.y), toPixel(m_viewport.width), toPixel(m_viewport.height));
}

void Graphics::applyScissor()
{
    if (!m_scissor) {
        // An empty m_device.scissor means that the test is off in GL, so it is disabled only when
        // it was on.
        if (std::exchange(m_device.scissor, std::nullopt))
            glDisable(GL_SCISSOR_TEST);
        return;
    }

    // The clip is scaled from points to pixels. With a view 400 wide on a viewport 800 wide that
    // starts at 10, a clip at x = 50 lands on 10 + 50 * 2 = 110.
    const float scaleX = m_viewport.width / m_viewSize.width;
    const float scaleY = m_viewport.height / m_viewSize.height;
    // glScissor() refuses a negative size and would leave the previous clip in force, so such a
    // size becomes 0, which draws nothing.
    const Rect pixels{m_viewport.x + m_scissor->x * scaleX, m_viewport.y + m_scissor->y * scaleY,
                      std::max(0.f, m_scissor->width * scaleX), std::max(0.f, m_scissor->height * scaleY)};
    if (m_device.scissor == pixels)
        return;
    if (!std::exchange(m_device.scissor, pixels))
        glEnable(GL_SCISSOR_TEST);
    // Rounding the edges, not the size, keeps neighbouring clips from overlapping or leaving a gap.
    const GLint left = toPixel(pixels.x);
    // A clip from 10.4 to 20.6 covers pixels 10 to 20, and its neighbour from 20.6 begins at 21.
    const GLint bottom = toPixel(pixels.y);
    glScissor(left, bottom, toPixel(pixels.maxX()) - left, toPixel(pixels.maxY()) - bottom);
}

void Graphics::applyBlend()
{
    // An empty record equals no mode, so the first draw in a context gets past this test and
    // enables blending.
    if (m_device.blend == m_blend)
        return;
    if (!std::exchange(m_device.blend, m_blend))
        glEnable(GL_BLEND);
    // Only straight colours still need scaling by their alpha. Additive keeps all of what is
    // already there, while the other two let it through by one minus the source alpha.
    glBlendFunc(m_blend == Blend::Straight ? GL_SRC_ALPHA : GL_ONE,
                m_blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void Graphics::applyArrays(std::initializer_list<VertexArray> arrays)
{
    uint32_t slots = 0;
    for (const VertexArray& array : arrays) {
        const bool bytes = array.type == VertexArray::Type::UnitByte;
        // The fourth argument makes GL normalise bytes, so that 255 arrives in the shader as 1.0;
        // floats pass unchanged.
        glVertexAttribPointer(array.slot, array.components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              static_cast<GLsizei>(array.stride), array.first);
        slots |= 1u << array.slot;
    }

    // The exclusive or leaves just the slots that differ, and each round clears the lowest of
    // them. With 0 and 1 enabled and 0 and 2 wanted, slot 1 is disabled and slot 2 enabled. A slot
    // left on would have GL read through the pointer of an earlier draw, whose memory may be gone.
    for (uint32_t changed = slots ^ m_device.enabledSlots; changed != 0; changed &= changed - 1) {
        const auto slot = static_cast<GLuint>(std::countr_zero(changed));
        if (slots & (1u << slot))
            glEnableVertexAttribArray(slot);
        else
            glDisableVertexAttribArray(slot);
    }
    m_device.enabledSlots = slots;
}

void Graphics::useProgram(uint32_t program)
{
    if (std::exchange(m_device.program, program) != program)
        glUseProgram(program);
}

void Graphics::bindTexture(int unit, uint32_t texture)
{
    // glBindTexture() acts on the active unit, so the unit is switched first, and also when the
    // texture is already bound: on return, texture calls reach this texture.
    if (std::exchange(m_device.activeUnit, unit) != unit)
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    if (std::exchange(m_device.textures[static_cast<size_t>(unit)], texture) != texture)
        glBindTexture(GL_TEXTURE_2D, texture);
}

// Were the old name left in the record, bindTexture() would take a new texture of the same name
// for already bound and skip it.
void Graphics::deleteTexture(uint32_t texture)
{
    // GL unbinds a texture that it deletes, and may give its name to the next one.
    std::ranges::replace(m_device.textures, texture, 0u);
    glDeleteTextures(1, &texture);
}

}  // namespace engine
