/*
 * Builds a pay line as a coloured triangle strip, fades it in and out, and sends a spark along the
 * same points. reset turns the line's corners into m_points, with a lead added at both ends, and
 * buildRibbon turns those into vertices. The fade lives in m_blend, which applyBlend copies into
 * the alpha of each vertex. The spark is made on first use and follows whatever m_points holds
 * when it is played.
 */
#include "game/effects/LineLinkerParticle.h"

#include "engine/Graphics.h"
#include "game/utils/GameDefine.h"
#include "ui/resources/PieceInfo.h"
#include "ui/resources/UiResMgr.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kSparkSpeed = 1000;

/// The points that lead away from the outer `corner`, to the left for a `side` of -1.
std::vector<Point> leadFrom(Point corner, float side, float offset)
{
    constexpr float kLength = 120;
    const Point end = corner + Point{side * kLength, offset};
    if (offset == 0)
        return {end};
    return {corner + Point{side * kLength / 2, offset}, end};
}

// Unit normal of a leg: (0, 0) to (3, 4) gives (-0.8, 0.6). Coincident points have no direction,
// and the fixed (0, 1) avoids a division by zero.
Point leftNormal(Point from, Point to)
{
    const Point way = to - from;
    return way == Point{} ? Point{0, 1} : Point{-way.y, way.x} / way.length();
}

/// From `points[i]` to the left edge of a ribbon of half width 1: at a bend, to where the edges of both legs meet.
Point mitreAt(const std::vector<Point>& points, size_t i)
{
    // A hairpin would put the tip at infinity.
    constexpr float kSharpestBend = 0.1f;
    const size_t inLeg = std::max<size_t>(i, 1);
    const size_t outLeg = std::min(i + 1, points.size() - 1);
    const Point in = leftNormal(points[inLeg - 1], points[inLeg]);
    const Point out = leftNormal(points[outLeg - 1], points[outLeg]);
    return (in + out) / std::max(1 + in.x * out.x + in.y * out.y, kSharpestBend);
}

}  // namespace

Ref<LineLinkerParticle> LineLinkerParticle::create(IWindow* host, int line, int variant, float scale)
{
    auto ribbon = Ref<LineLinkerParticle>::adopt(new LineLinkerParticle);
    ribbon->reset(line, variant, scale);
    ribbon->attachTo(host, kInPlace);
    return ribbon;
}

LineLinkerParticle::LineLinkerParticle() : m_piece(UiResMgr::getInstance().findPieceInfo("slots_ingame_lines00")) {}

void LineLinkerParticle::reset(int line, int variant, float scale)
{
    std::vector<Point> corners;
    if ((line == m_line && variant == m_variant) || !m_piece ||
        !GameDefine::getLinePoints(corners, line, variant, scale))
        return;
    // Stored only after the lookup has succeeded, so a failed call changes no member and the same
    // line can be asked for again.
    m_line = line;
    m_variant = variant;
    const GameDefine::OFFSET_INFO& offsets = GameDefine::getLineOffsetInfo(line, variant);
    m_points = leadFrom(corners.front(), -1, static_cast<float>(offsets.offsetBegin) * scale);
    // leadFrom lists points from the corner outwards, but the line has to start at its far left
    // end.
    std::ranges::reverse(m_points);
    std::ranges::copy(corners, std::back_inserter(m_points));
    std::ranges::copy(leadFrom(corners.back(), 1, static_cast<float>(offsets.offsetEnd) * scale),
                      std::back_inserter(m_points));
    buildRibbon(GameDefine::getLineColor(line));
}

// Takes the colour as 0xRRGGBB: 0xFF8000 becomes 255, 128, 0. Both vertices of a point use the
// middle column of the piece, so the texture varies across the ribbon but not along it. The final
// applyBlend gives the new vertices the current fade, so a reset while visible does not restart
// it.
void LineLinkerParticle::buildRibbon(uint32_t rgb)
{
    const Rect uv = m_piece->getUvRect();
    const auto channel = [&](int shift) { return static_cast<uint8_t>(rgb >> shift); };
    const Rgba8 color{channel(16), channel(8), channel(0)};
    m_vertices.clear();
    for (size_t i = 0; i < m_points.size(); ++i) {
        const Point toEdge = mitreAt(m_points, i) * (m_piece->getSize().height / 2);
        m_vertices.push_back({m_points[i] + toEdge, {uv.center().x, uv.y}, color});
        m_vertices.push_back({m_points[i] - toEdge, {uv.center().x, uv.maxY()}, color});
    }
    applyBlend();
}

// Updates run only while there is fading left to do. Turning round halfway carries on from the
// current m_blend, without a jump.
void LineLinkerParticle::blendTowards(float direction)
{
    m_blendDirection = direction;
    setUpdating(direction > 0 ? m_blend < BLENDING_TIME : m_blend > 0);
}

void LineLinkerParticle::update(float dt)
{
    // The clamp lands exactly on 0 or BLENDING_TIME, which lets blendTowards below see that the
    // end is reached and stop the updates.
    m_blend = std::clamp(m_blend + dt * m_blendDirection, 0.f, BLENDING_TIME);
    applyBlend();
    blendTowards(m_blendDirection);
}

void LineLinkerParticle::applyBlend()
{
    for (Vertex& vertex : m_vertices)
        vertex.color.a = static_cast<uint8_t>(m_blend / BLENDING_TIME * 255);
}

void LineLinkerParticle::draw()
{
    Texture* texture = m_piece && m_blend > 0 && !m_vertices.empty() ? m_piece->getTexture() : nullptr;
    if (!texture)
        return;
    const Vertex& first = m_vertices.front();
    Graphics& graphics = Graphics::getInstance();
    // The fade changes only the alpha of the vertex colours and leaves red, green and blue
    // unscaled, hence straight blending. Premultiplied is set again afterwards for whatever is
    // drawn next.
    graphics.setBlend(Blend::Straight);
    graphics.drawTriangleStrip({graphics.builtInProgram(BuiltInProgram::PositionTextureColor), texture},
                               {{kPositionSlot, 2, &first.position, sizeof(Vertex)},
                                {kColorSlot, 4, &first.color, sizeof(Vertex), VertexArray::Type::UnitByte},
                                {kTexCoordSlot, 2, &first.uv, sizeof(Vertex)}},
                               m_vertices.size());
    graphics.setBlend(Blend::Premultiplied);
}

void LineLinkerParticle::playParticle()
{
    if (!m_spark) {
        m_spark = LineParticle::create("particles/line.plist", m_points, kSparkSpeed, 1);
        addChild(m_spark);
        return;
    }
    // Undoes an earlier hideParticle. Passing m_points again makes the spark follow a line that
    // reset has changed since the last run.
    m_spark->setVisible(true);
    m_spark->initLinesAction(m_points, kSparkSpeed, 1);
}

void LineLinkerParticle::hideParticle()
{
    if (m_spark)
        m_spark->setVisible(false);
}

void LineLinkerParticle::stopParticle()
{
    if (m_spark)
        m_spark->getEmitter().stopEmitting();
}
