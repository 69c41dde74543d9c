#pragma once

#include "base/EventHandler.h"
#include "base/IEvent.h"
#include "base/WeakRef.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// Raises events and listens to those of others. Main thread only.
///
/// A registration ends when either side is destroyed, so no handler outlives its listener. A handler may register,
/// unregister, dispatch, and destroy the dispatcher or its own listener.
class IEventDispatcher : public WeakReferable {
public:
    /// Runs the script function that has the given reference.
    using ScriptRunner = void (*)(IEvent& event, int32_t scriptFunction);

    IEventDispatcher();
    virtual ~IEventDispatcher();

    /// Calls the handler for each event of this id. It is a member function of the listener or a lambda, and takes a
    /// reference to the event's class, or nothing. A member function that is already registered is not added again;
    /// a lambda is added every time. A null listener is ignored.
    template <class Listener, class Handler>
    void registerEvent(std::string_view id, Listener* listener, Handler handler)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            if (handler)
                adopt(id, listener, event_handler::identityOf(handler),
                      new event_handler::Member<Listener, Handler>(listener, handler));
        } else {
            adopt(id, listener, {}, new event_handler::Closure<Handler>(std::move(handler)));
        }
    }
    void registerEvent(std::string_view id, int32_t scriptFunction);

    template <class Method>
    void unregisterEvent(std::string_view id, IEventDispatcher* listener, Method method)
    {
        if (method)
            remove(id, listener, event_handler::identityOf(method));
    }
    /// Removes all of the listener's handlers for this id.
    void unregisterEvent(std::string_view id, IEventDispatcher* listener);
    /// Removes all of the listener's handlers.
    void unregisterEvent(IEventDispatcher* listener);
    void unregisterEvent(std::string_view id, int32_t scriptFunction);

    template <class Method>
    bool findRegisterEvent(std::string_view id, const IEventDispatcher* listener, Method method) const
    {
        return contains(id, listener, event_handler::identityOf(method));
    }
    bool findRegisterEvent(std::string_view id, int32_t scriptFunction) const;

    void clearAllEvents();
    /// Removes the handlers that are script functions.
    void clearAllLuaEvents();

    /// Calls the event's handlers in the order of their registration, but for those removed or added meanwhile.
    /// Returns whether there was any. It allocates nothing.
    bool dispatchEvent(IEvent& event);
    bool dispatchEvent(IEvent&& event) { return dispatchEvent(event); }

    /// Installs what runs script handlers. While there is none they are skipped.
    static void setScriptRunner(ScriptRunner runner);

private:
    struct EVENT_HANDLER_tag;

    /// Takes ownership of `callable`. A plain pointer keeps the template above cheap to compile.
    void adopt(std::string_view id, IEventDispatcher* listener, event_handler::Identity identity,
               event_handler::Callable* callable);
    bool contains(std::string_view id, const IEventDispatcher* listener, event_handler::Identity identity) const;
    void remove(std::string_view id, IEventDispatcher* listener, event_handler::Identity identity);
    template <class Predicate>
    void removeIf(Predicate matches);
    void AddEventSender(IEventDispatcher* sender);
    void RemoveEventSender(IEventDispatcher* sender);

    /// A handler removed during a dispatch leaves a null, so that the dispatch keeps its place.
    std::vector<std::shared_ptr<EVENT_HANDLER_tag>> m_handlers;
    /// The dispatchers that this object listens to, once for each registration.
    std::vector<IEventDispatcher*> m_senders;
    int32_t m_dispatchDepth = 0;
};
