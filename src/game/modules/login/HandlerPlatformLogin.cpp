/*
 * Keeps one handler for each way of signing in, hands a request to the first that accepts the
 * platform and passes its result to the waiting listener. The handlers report through an event,
 * and m_result holds the listener until then.
 */
#include "game/modules/login/HandlerPlatformLogin.h"

#include "base/LogUtil.h"
#include "game/modules/login/ApplePlatformLoginHandler.h"
#include "game/modules/login/GooglePlatformLoginHandler.h"
#include "game/modules/login/GuestPlatformLoginHandler.h"
#include "game/modules/login/HandlerPlatformLoginATL.h"
#include "game/modules/login/VornPlatformLoginHandler.h"
#include "ui/timeline/RootTimeLine.h"

HandlerPlatformLogin& HandlerPlatformLogin::getInstance()
{
    static HandlerPlatformLogin instance;
    return instance;
}

// Defined here, like the destructor, because the header only declares IPlatformLoginHandler, and
// destroying the vector of unique_ptr needs the complete type.
HandlerPlatformLogin::HandlerPlatformLogin() = default;

HandlerPlatformLogin::~HandlerPlatformLogin() = default;

bool HandlerPlatformLogin::initialize()
{
    addHandler(std::make_unique<GuestPlatformLoginHandler>());
    addHandler(std::make_unique<VornPlatformLoginHandler>());
    addHandler(std::make_unique<VornPlatformRegisterHandler>());
    addHandler(std::make_unique<GooglePlatformLoginHandler>());
    addHandler(std::make_unique<ApplePlatformLoginHandler>());
    return true;
}

bool HandlerPlatformLogin::terminate()
{
    m_result.cancel();
    m_handlers.clear();
    return true;
}

bool HandlerPlatformLogin::reset()
{
    LogUtil::debug("HandlerPlatformLogin::reset");
    m_result.cancel();
    for (const auto& handler : m_handlers)
        handler->reset();
    return true;
}

void HandlerPlatformLogin::addHandler(std::unique_ptr<IPlatformLoginHandler> handler)
{
    handler->registerEvent(HandlerPlatformLoginEvent::PLATFORM_LOGIN_RESULT, this,
                           &HandlerPlatformLogin::onPlatformLoginResult);
    handler->initialize();
    m_handlers.push_back(std::move(handler));
}

bool HandlerPlatformLogin::startAttempt(LOGIN_PLATFORM platform, int32_t flags)
{
    for (const auto& handler : m_handlers) {
        if (handler->canHandler(platform))
            return handler->startLogin(platform, flags);
    }
    // Nothing will be delivered in this case, so the caller has to act on the false itself.
    return false;
}

void HandlerPlatformLogin::switchToGuest(const HandlerPlatformLoginEvent& fallback)
{
    auto step = HandlerPlatformLoginATL::switchAccount(LOGIN_PLATFORM::GUEST);
    // The listener is taken out now because the guest step calls startLogin itself, which would
    // put its own listener in that place. A successful switch restarts the game, so reaching the
    // end of the step means that the player gave up.
    step->registerEvent(TimeLineEvent::TIME_LINE_END, this,
                        [this, fallback, listener = m_result.takeListener()] { m_result.deliver(listener, fallback); });
    RootTimeLine::getInstance().addSubTimeLine(step);
}
