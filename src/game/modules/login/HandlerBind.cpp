/*
 * Picks the first handler that accepts a platform, starts the binding there and passes its answer
 * on to the waiting listener. The listener is parked in m_result before a handler is even looked
 * for, so reset and terminate silence it by cancelling m_result.
 */
#include "game/modules/login/HandlerBind.h"

#include "game/modules/login/GooglePlusBindHandler.h"
#include "game/modules/mise/HandlerMise.h"

#include <algorithm>

HandlerBind& HandlerBind::getInstance()
{
    static HandlerBind instance;
    return instance;
}

bool HandlerBind::initialize()
{
    addHandler(std::make_unique<GooglePlusBindHandler>());
    return true;
}

bool HandlerBind::terminate()
{
    m_result.cancel();
    m_handlers.clear();
    return true;
}

bool HandlerBind::reset()
{
    m_result.cancel();
    return std::ranges::all_of(m_handlers, &IBindHandler::reset);
}

void HandlerBind::addHandler(std::unique_ptr<IBindHandler> handler)
{
    handler->initialize();
    handler->registerEvent(HandlerBindEvent::PLATFORM_BIND_RESULT, this, &HandlerBind::onPlatformBindResponse);
    m_handlers.push_back(std::move(handler));
}

bool HandlerBind::startAttempt(LOGIN_PLATFORM platform)
{
    const auto handler = std::ranges::find_if(m_handlers, [=](const auto& one) { return one->canHandler(platform); });
    return handler != m_handlers.end() && (*handler)->startBind(platform);
}

void HandlerBind::onPlatformBindResponse(const HandlerBindEvent& event)
{
    // Hidden here for each outcome, failures and cancellation included, before the listener is
    // told.
    HandlerMise::getInstance().showLoading(false);
    m_result.deliver(event);
}
