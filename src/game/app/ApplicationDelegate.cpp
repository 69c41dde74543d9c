/*
 * Seeds the random numbers and sets up the director, then starts the game and gives its scene to
 * the director. The frame loop and the sound stop in the background and go on in the foreground.
 * m_running decides who takes the game down: the destructor after a successful launch, onLaunch()
 * itself after a failed one.
 */
#include "game/app/ApplicationDelegate.h"

#include "base/Clock.h"
#include "base/Constants.h"
#include "base/LogUtil.h"
#include "base/Random.h"
#include "engine/Director.h"
#include "game/app/Lottaroo.h"
#include "game/modules/login/HandlerLogin.h"
#include "game/sound/SoundMgr.h"

namespace {

constexpr double kFramesPerSecond = 60;

}  // namespace

ApplicationDelegate::~ApplicationDelegate()
{
    if (m_running)
        Lottaroo::terminate();
}

bool ApplicationDelegate::onLaunch()
{
    Random::shared().seed(static_cast<uint64_t>(Clock::nowMicroseconds()));

    engine::Director& director = engine::Director::getInstance();
    director.setShowFrameRate(SHOW_FPS);
    director.setFrameInterval(1 / kFramesPerSecond);

    m_running = Lottaroo::initialize();
    if (!m_running) {
        LogUtil::debug("Lottaroo initialize failed");
        Lottaroo::terminate();
        return false;
    }
    // scene() also starts the loading, so it needs the services that initialize() has started.
    director.runScene(Lottaroo::scene());
    return true;
}

void ApplicationDelegate::onEnterBackground()
{
    engine::Director::getInstance().stopFrameLoop();
    SoundMgr::getInstance().suspend();
    HandlerLogin::getInstance().setAutoConnect(true);
}

void ApplicationDelegate::onEnterForeground()
{
    engine::Director::getInstance().startFrameLoop();
    SoundMgr::getInstance().resume();
}
