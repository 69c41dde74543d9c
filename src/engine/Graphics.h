#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Image.h"
#include "engine/MatrixStack.h"
#include "engine/ShaderProgram.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <span>

namespace engine {

class Texture;

/// One attribute of the vertices of a draw, in client memory.
struct VertexArray {
    enum class Type : uint8_t { Float, UnitByte };

    uint32_t slot = 0;
    int components = 2;
    const void* first = nullptr;  ///< The attribute of vertex 0.
    size_t stride = 0;
    Type type = Type::Float;
};

/// What a draw paints with.
struct Material {
    ShaderProgram& program;
    Texture* texture = nullptr;        ///< On unit 0.
    Texture* secondTexture = nullptr;  ///< On unit 1.
};

enum class BuiltInProgram : uint8_t {
    PositionColor,         ///< The vertex colour.
    PositionTextureColor,  ///< The texture times the vertex colour.
    Sprite,                ///< See QuadVertex.
};

/// The way to OpenGL ES 2. View coordinates are points from the bottom-left corner, y up; there is no depth test and no
/// culling. Setting state costs nothing: only a draw tells GL what has changed, and nobody has state to restore.
class Graphics {
public:
    static Graphics& getInstance();

    /// Sets the size of the view in points, and makes the viewport as many pixels.
    void setViewSize(Size size);
    Size viewSize() const { return m_viewSize; }

    /// The pixels of the surface that the view is stretched over, for a host whose window changes size.
    void setViewport(const Rect& pixels) { m_viewport = pixels; }
    const Rect& viewport() const { return m_viewport; }

    MatrixStack& modelView() { return m_modelView; }
    const Mat4& projection() const { return m_projection; }
    Mat4 modelViewProjection() const;

    /// Clears the surface to black and resets the model-view, the blend, the scissor and the draw count.
    void beginFrame();

    void setBlend(Blend blend) { m_blend = blend; }
    /// In view points, whatever the model-view is; nothing turns the test off.
    void setScissor(const std::optional<Rect>& rect) { m_scissor = rect; }
    const std::optional<Rect>& scissor() const { return m_scissor; }

    ShaderProgram& builtInProgram(BuiltInProgram which);

    /// Draws under the current model-view, blend and scissor.
    void drawTriangles(const Material& material, std::initializer_list<VertexArray> arrays,
                       std::span<const uint16_t> indices);
    void drawTriangleStrip(const Material& material, std::initializer_list<VertexArray> arrays, size_t vertexCount);
    void fillRect(const Rect& rect, const Color& color);
    /// In one draw: two triangles per rectangle, on its corners bottom-left, bottom-right, top-left, top-right. At most
    /// 16,384 rectangles.
    void fillRects(std::span<const Rect> rects, const Color& color);

    /// The draws since beginFrame(); empty ones do not count.
    uint32_t drawCallCount() const { return m_drawCalls; }
    /// For a test that draws a frame a second time: the count goes back to what the frame itself drew.
    void restoreDrawCallCount(uint32_t count) { m_drawCalls = count; }

    /// While off, draws are counted but reach no pixel and upload no texture: for long runs on software GL.
    void setRasterizing(bool rasterizing) { m_rasterizing = rasterizing; }
    bool isRasterizing() const { return m_rasterizing; }

    /// The pixels of the viewport.
    Image readPixels() const;
    /// The oldest GL error not yet taken; 0 for none.
    uint32_t takeError();

    /// Call when a new context has become current: every GL object made so far is forgotten, and made again when it is
    /// next used.
    void contextReplaced();

private:
    friend class ShaderProgram;
    friend class Texture;

    /// What the current context was last told.
    struct DeviceState {
        std::optional<Blend> blend;
        std::optional<Rect> scissor;
        Rect viewport;
        uint32_t program = 0;
        int activeUnit = 0;
        std::array<uint32_t, 2> textures{};
        uint32_t enabledSlots = 0;
    };

    Graphics() = default;

    bool prepareDraw(const Material& material, std::initializer_list<VertexArray> arrays);
    void applyViewport();
    void applyScissor();
    void applyBlend();
    void applyArrays(std::initializer_list<VertexArray> arrays);
    void useProgram(uint32_t program);
    void bindTexture(int unit, uint32_t texture);
    void deleteTexture(uint32_t texture);

    Size m_viewSize;
    Rect m_viewport;
    Mat4 m_projection{1};
    MatrixStack m_modelView;
    Blend m_blend = Blend::Premultiplied;
    std::optional<Rect> m_scissor;
    std::array<ShaderProgram, 3> m_builtIns;
    DeviceState m_device;
    uint32_t m_context = 1;  ///< Counts the contexts, so that an object can tell when its GL name is stale.
    uint32_t m_drawCalls = 0;
    bool m_rasterizing = true;
};

}  // namespace engine
