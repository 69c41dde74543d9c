/*
 * Runs the engine frame by frame and takes it down in order. A frame first serves a pending end
 * request, then measures the time, delivers loaded textures, ticks the scheduler, and draws the
 * scene with the frame rate on top. The application and the scene are owned here, while the other
 * parts are singletons that are called in turn.
 */
#include "engine/Director.h"

#include "base/Clock.h"
#include "base/Host.h"
#include "engine/AudioPlayer.h"
#include "engine/BitmapFont.h"
#include "engine/Files.h"
#include "engine/FrameRateDisplay.h"
#include "engine/Graphics.h"
#include "engine/Immortal.h"
#include "engine/NotificationCenter.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/UserDefaults.h"

namespace engine {

// Defined here, where FrameRateDisplay is a complete type; the header only declares it.
Director::Director() = default;

Director::~Director() = default;

Director& Director::getInstance()
{
    static Immortal<Director> instance = new Director;
    return *instance;
}

void Director::setViewSize(Size size)
{
    Graphics::getInstance().setViewSize(size);
}

Size Director::viewSize() const
{
    return Graphics::getInstance().viewSize();
}

bool Director::launch(std::unique_ptr<Application> application)
{
    m_application = std::move(application);
    // Cleared before onLaunch(), so that an end() called in there still counts at the first frame.
    m_endRequested = false;
    startFrameLoop();
    return m_application->onLaunch();
}

void Director::enterBackground()
{
    if (m_application)
        m_application->onEnterBackground();
}

void Director::enterForeground()
{
    if (m_application)
        m_application->onEnterForeground();
}

void Director::restoreContext()
{
    Graphics::getInstance().contextReplaced();
    NotificationCenter::getInstance().post(kContextRestored);
}

bool Director::runFrame()
{
    // shutDown() also stops the loop, so this call goes on to return false without drawing.
    if (m_endRequested) {
        shutDown();
        Host::getInstance().quit();
    }
    if (!m_looping)
        return false;

    const float dt = takeFrameTime();
    TextureCache::getInstance().deliverLoaded();
    Scheduler::getInstance().tick(dt);

    Graphics::getInstance().beginFrame();
    // Tested after the tick, which may have changed or removed the scene.
    if (m_scene)
        m_scene->visit();
    if (m_frameRateDisplay) {
        m_frameRateDisplay->update(dt);
        m_frameRateDisplay->visit();
    }
    return true;
}

void Director::stopFrameLoop()
{
    m_looping = false;
    // Without this the first frame after a pause would hand the whole pause to the scheduler.
    m_lastFrameMicroseconds.reset();
}

void Director::startFrameLoop()
{
    m_looping = true;
}

void Director::shutDown()
{
    stopFrameLoop();
    // The scene exits while the application and the caches are still there for it to use.
    runScene(nullptr);
    m_frameRateDisplay.reset();
    m_application.reset();
    m_endRequested = false;

    Scheduler::getInstance().clear();
    AudioPlayer::getInstance().clear();
    SpriteFrameCache::getInstance().clear();
    // Fonts hold references to their textures, so they go before the texture cache is emptied.
    BitmapFont::clearCache();
    TextRenderer::getInstance().clear();
    TextureCache::getInstance().clear();
    Files::getInstance().unmountAll();
    UserDefaults::getInstance().flush();
}

void Director::runScene(Ref<Node> scene)
{
    // m_scene is already the new scene while the old one exits. The old reference is dropped at
    // the end of this statement, before the new scene enters.
    if (const Ref<Node> previous = std::exchange(m_scene, std::move(scene)))
        previous->exit();
    if (m_scene)
        m_scene->enter();
}

void Director::setShowFrameRate(bool show)
{
    m_frameRateDisplay = show ? makeRef<FrameRateDisplay>() : nullptr;
}

void Director::setDownSampled(bool downSampled)
{
    TextureCache::getInstance().setDownSampled(downSampled);
}

float Director::takeFrameTime()
{
    const int64_t now = Clock::monotonic().count();
    // With no earlier frame the time is 0. The difference is taken in whole numbers, as a float
    // could not hold a large clock value finely enough.
    const int64_t last = std::exchange(m_lastFrameMicroseconds, now).value_or(now);
    return std::chrono::duration<float>(Clock::Duration(now - last)).count();
}

}  // namespace engine
