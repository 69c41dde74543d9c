/*
 * Draws a picture with a light moving across it. startSweeping runs an action that moves
 * m_lightPos, and render draws picture and light together through a shader while m_sweeping is
 * set, or the plain picture otherwise. The shader is shared by all instances and built on the
 * first lit frame.
 */
#include "game/custom_controls/PictureLightSweep.h"

#include "base/FileUtil.h"
#include "base/MissingContent.h"
#include "engine/Graphics.h"
#include "engine/TextureCache.h"
#include "ui/CoordinateUtil.h"
#include "ui/action/Actions.h"
#include "ui/render/UiRenderer.h"
#include "ui/resources/PieceInfo.h"

using namespace engine;

namespace {

enum Slot : uint32_t { kPosition, kMaskCoord, kLightCoord };

/// Null until the first sweep. A plain pointer, for a GL object must not be left to the destructors of statics.
ShaderProgram* sharedShader = nullptr;

// On failure the program stays unbuilt and render falls back to the plain picture. It is not tried
// again until terminate() drops the program.
void compileAndLinkShader(ShaderProgram& program)
{
    auto vertex = FileUtil::readFileIntoString("shaders/light_sweep.vsh");
    auto fragment = FileUtil::readFileIntoString("shaders/light_sweep.fsh");
    if (!vertex || !fragment ||
        !program.build("light_sweep", std::move(*vertex), std::move(*fragment),
                       {{"a_position", kPosition}, {"a_texCoordMask", kMaskCoord}, {"a_texCoordLight", kLightCoord}})) {
        MissingContent::report("shader", "light_sweep");
        return;
    }
    // These units follow the order of the textures in renderLit: the picture first, the light
    // second.
    program.setUniform("u_maskTexture", 0);
    program.setUniform("u_lightTexture", 1);
    program.setUniform("u_texMatrix", Mat4(1));
}

ShaderProgram& shader()
{
    if (!sharedShader) {
        sharedShader = new ShaderProgram;
        compileAndLinkShader(*sharedShader);
    }
    return *sharedShader;
}

}  // namespace

// Drops any earlier program, so the next lit frame builds a new one.
bool PictureLightSweep::initialize()
{
    terminate();
    return true;
}

void PictureLightSweep::terminate()
{
    delete std::exchange(sharedShader, nullptr);
}

void PictureLightSweep::setLightInfo(LIGHT_INFO_tag info)
{
    m_lightInfo = std::move(info);
    // Makes the next sweeping frame load the new file.
    m_lightTexture = nullptr;
}

void PictureLightSweep::startSweeping(Point from, Point to, float duration, int loops, float pause)
{
    auto sweep = act::lerp([=, this](float t) { m_lightPos = TweenUtil::mix(from, to, t); }, 0, 1, duration);
    if (loops != 1)
        sweep = act::loop(loops, act::sequence(std::move(sweep), pause > 0 ? act::delay(pause) : nullptr));
    // The flag is cleared however the action ends, so render returns to the plain picture.
    for (const std::string_view over : {ActionEvent::ACTION_STOPPED, ActionEvent::ACTION_ABORTED})
        sweep->registerEvent(over, this, [this] { m_sweeping = false; });
    m_sweep.run(std::move(sweep));
    m_lightPos = from;
    // Set after run(): if that aborts an earlier sweep, the callback above clears the flag first.
    m_sweeping = true;
}

void PictureLightSweep::stopSweeping()
{
    m_sweep.cancel();
    m_sweeping = false;
}

void PictureLightSweep::render(Point origin, IStyle::STATE state)
{
    if (m_sweeping && !m_lightTexture)
        m_lightTexture = TextureCache::getInstance().load(m_lightInfo.textureFile);
    Texture* picture = m_sweeping && m_lightTexture ? getPieceInfo()->getTexture() : nullptr;
    if (picture && shader().isBuilt())
        renderLit(getRenderRect(origin, getScaleMode()), *picture, *m_lightTexture);
    else
        Picture::render(origin, state);
}

void PictureLightSweep::renderLit(const Rect& rect, Texture& picture, Texture& light) const
{
    struct Vertex {
        Point position;
        Point mask;
        Point light;
    };
    const Rect maskUv = getPieceInfo()->getUvRect();
    // Places the centre of the light at m_lightPos within the picture. With a light 100 wide and x
    // 200, the picture's left edge falls at 50 - 200 = -150 in the light, so the light's centre at
    // 50 lies 200 into the picture.
    const Rect lightUv = light.toUv(makeRect(halfOf(light.size()) - m_lightPos, rect.size()));
    const auto corner = [&](float x, float y) {
        const auto of = [=](const Rect& area) { return Point{area.x + x * area.width, area.y + y * area.height}; };
        return Vertex{CoordinateUtil::uiPosition2ScenePosition(of(rect)), of(maskUv), of(lightUv)};
    };
    // In this order the corners form two triangles that share the middle edge.
    const std::array strip{corner(0, 0), corner(0, 1), corner(1, 0), corner(1, 1)};

    // Draws what is already batched first, so that the direct draw below lands on top of it.
    UiRenderer::getInstance().flush();
    Graphics& graphics = Graphics::getInstance();
    shader().setUniform("u_MVPMatrix", graphics.modelViewProjection());
    graphics.drawTriangleStrip({shader(), &picture, &light},
                               {{kPosition, 2, &strip[0].position, sizeof(Vertex)},
                                {kMaskCoord, 2, &strip[0].mask, sizeof(Vertex)},
                                {kLightCoord, 2, &strip[0].light, sizeof(Vertex)}},
                               strip.size());
}
