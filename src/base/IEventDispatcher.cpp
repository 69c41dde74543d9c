#include "base/IEventDispatcher.h"

#include <algorithm>
#include <string>

using event_handler::Callable;
using event_handler::Identity;

namespace {

IEventDispatcher::ScriptRunner scriptRunner = nullptr;

}  // namespace

/// One registration: a listener's handler, or, with no listener, a script function.
struct IEventDispatcher::EVENT_HANDLER_tag {
    std::string id;
    IEventDispatcher* listener = nullptr;
    Identity identity;
    std::unique_ptr<Callable> callable;
    int32_t scriptFunction = 0;

    bool isMember(std::string_view eventId, const IEventDispatcher* object, Identity method) const
    {
        return object && listener == object && identity == method && id == eventId;
    }

    bool isScript(std::string_view eventId, int32_t function) const
    {
        return !listener && scriptFunction == function && id == eventId;
    }

    void call(IEvent& event) const
    {
        if (callable)
            callable->call(event);
        else if (scriptRunner)
            scriptRunner(event, scriptFunction);
    }
};

template <class Predicate>
void IEventDispatcher::removeIf(Predicate matches)
{
    // A lambda may own things whose destructors come back here, so the handlers die after the list is sound again.
    std::vector<std::shared_ptr<EVENT_HANDLER_tag>> removed;
    for (auto& handler : m_handlers) {
        if (!handler || !matches(*handler))
            continue;
        if (handler->listener)
            handler->listener->RemoveEventSender(this);
        removed.push_back(std::move(handler));
    }
    if (m_dispatchDepth == 0)
        std::erase(m_handlers, nullptr);
}

IEventDispatcher::IEventDispatcher() = default;

IEventDispatcher::~IEventDispatcher()
{
    expireWeakRefs();
    clearAllEvents();
    while (!m_senders.empty())
        m_senders.back()->unregisterEvent(this);
}

void IEventDispatcher::adopt(std::string_view id, IEventDispatcher* listener, Identity identity, Callable* callable)
{
    std::unique_ptr<Callable> owned(callable);
    if (!listener || (identity != Identity{} && contains(id, listener, identity)))
        return;
    m_handlers.push_back(std::make_shared<EVENT_HANDLER_tag>(std::string(id), listener, identity, std::move(owned)));
    listener->AddEventSender(this);
}

void IEventDispatcher::registerEvent(std::string_view id, int32_t scriptFunction)
{
    if (!findRegisterEvent(id, scriptFunction))
        m_handlers.push_back(
            std::make_shared<EVENT_HANDLER_tag>(std::string(id), nullptr, Identity{}, nullptr, scriptFunction));
}

void IEventDispatcher::remove(std::string_view id, IEventDispatcher* listener, Identity identity)
{
    removeIf([&](const EVENT_HANDLER_tag& handler) { return handler.isMember(id, listener, identity); });
}

void IEventDispatcher::unregisterEvent(std::string_view id, IEventDispatcher* listener)
{
    if (listener)
        removeIf([&](const EVENT_HANDLER_tag& handler) { return handler.listener == listener && handler.id == id; });
}

void IEventDispatcher::unregisterEvent(IEventDispatcher* listener)
{
    if (listener)
        removeIf([&](const EVENT_HANDLER_tag& handler) { return handler.listener == listener; });
}

void IEventDispatcher::unregisterEvent(std::string_view id, int32_t scriptFunction)
{
    removeIf([&](const EVENT_HANDLER_tag& handler) { return handler.isScript(id, scriptFunction); });
}

bool IEventDispatcher::contains(std::string_view id, const IEventDispatcher* listener, Identity identity) const
{
    return std::ranges::any_of(
        m_handlers, [&](const auto& handler) { return handler && handler->isMember(id, listener, identity); });
}

bool IEventDispatcher::findRegisterEvent(std::string_view id, int32_t scriptFunction) const
{
    return std::ranges::any_of(m_handlers,
                               [&](const auto& handler) { return handler && handler->isScript(id, scriptFunction); });
}

void IEventDispatcher::clearAllEvents()
{
    removeIf([](const EVENT_HANDLER_tag&) { return true; });
}

void IEventDispatcher::clearAllLuaEvents()
{
    removeIf([](const EVENT_HANDLER_tag& handler) { return !handler.listener; });
}

bool IEventDispatcher::dispatchEvent(IEvent& event)
{
    if (m_handlers.empty())
        return false;

    const WeakRef<IEventDispatcher> self(this);
    bool handled = false;
    ++m_dispatchDepth;
    for (size_t i = 0, count = m_handlers.size(); i < count; ++i) {
        if (!m_handlers[i] || m_handlers[i]->id != event.getId())
            continue;
        handled = true;
        event.setEventDispatcher(this);
        // The copy keeps a handler that removes itself alive until it returns.
        std::shared_ptr(m_handlers[i])->call(event);
        if (!self)
            return true;
    }
    if (--m_dispatchDepth == 0)
        std::erase(m_handlers, nullptr);
    return handled;
}

void IEventDispatcher::setScriptRunner(ScriptRunner runner)
{
    scriptRunner = runner;
}

void IEventDispatcher::AddEventSender(IEventDispatcher* sender)
{
    m_senders.push_back(sender);
}

void IEventDispatcher::RemoveEventSender(IEventDispatcher* sender)
{
    // From the back: a listener's newest registrations are usually the first to end.
    const auto found = std::find(m_senders.rbegin(), m_senders.rend(), sender);
    m_senders.erase(std::prev(found.base()));
}
