/*
 * Loads frames, sprites and emitters for the effects and gives them endless animations. Failed
 * loads yield empty frame lists or blank parts instead of null, so callers can use the result
 * without a test. AttachedNode pairs adding a node to a window with its removal.
 */
#include "game/effects/EffectParts.h"

#include "base/Format.h"
#include "base/MissingContent.h"
#include "base/Random.h"
#include "engine/SpriteFrameCache.h"
#include "ui/IWindow.h"

using namespace engine;

namespace EffectParts {

Frames loadFrames(std::string_view frameList, std::string_view nameFormat, int count, int firstIndex)
{
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    Frames frames;
    if (!cache.addList(frameList))
        return frames;
    for (int i = 0; i < count; ++i) {
        // With a count of 7 and a first index of 0, "smallcoins_a%04d.png" gives
        // smallcoins_a0000.png to smallcoins_a0006.png. A missing one is skipped, so the result
        // can be shorter than count.
        const std::string name = strformat(nameFormat, firstIndex + i);
        if (Ref<SpriteFrame> frame = cache.find(name))
            frames.push_back(std::move(frame));
        else
            MissingContent::report("sprite frame", name);
    }
    return frames;
}

Frames randomSpin(const SpinSheet& sheet)
{
    return loadFrames(sheet.frameList, Random::shared().pick(sheet.frameFormats), sheet.frameCount);
}

void spin(Sprite& sprite, Frames frames, float secondsPerFrame)
{
    if (frames.empty())
        return;
    sprite.setFrame(frames.front());
    sprite.run(actions::forever(actions::animate(std::move(frames), secondsPerFrame)));
}

void turnSlowly(Node& node)
{
    node.run(actions::forever(actions::rotateBy(10, 360)));
}

Ref<Sprite> picture(std::string_view file)
{
    const Ref<Sprite> sprite = Sprite::fromFile(file);
    return sprite ? sprite : makeRef<Sprite>();
}

Ref<Sprite> glow(std::string_view file)
{
    Ref<Sprite> sprite = picture(file);
    sprite->setBlend(Blend::Additive);
    return sprite;
}

Ref<ParticleSystem> emitter(std::string_view file, float duration)
{
    auto system = makeRef<ParticleSystem>();
    if (system->load(file))
        system->setDuration(duration);
    return system;
}

}  // namespace EffectParts

void AttachedNode::attach(IWindow* window, Ref<Node> node, uint32_t flags)
{
    // Must run while m_window still names the old window, or the old node would be removed from
    // the new one. The parameter holds its own reference, so attaching the current node again does
    // not free it here.
    clear();
    m_window = window;
    m_node = std::move(node);
    if (window && m_node)
        window->addNode(m_node.get(), flags);
}

void AttachedNode::clear()
{
    if (m_window && m_node)
        m_window->removeNode(m_node.get());
    m_node = nullptr;
}
