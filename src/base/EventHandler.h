#pragma once

#include "base/IEvent.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

/// What `IEventDispatcher` needs in order to store, compare and call handlers of any type.
namespace event_handler {

struct Callable {
    virtual ~Callable() = default;
    virtual void call(IEvent& event) = 0;
};

/// Tells member functions apart. All zero for a handler that is none.
struct Identity {
    std::array<std::byte, 2 * sizeof(void*)> bytes{};

    bool operator==(const Identity&) const = default;
};

template <class Method>
Identity identityOf(Method method)
{
    Identity identity;
    static_assert(sizeof method == sizeof identity.bytes);
    std::memcpy(identity.bytes.data(), &method, sizeof method);
    return identity;
}

// Declared only: they name the event type that a member function or a lambda takes.
template <class Result, class Class, class Event>
Event* eventOf(Result (Class::*)(Event&));
template <class Result, class Class, class Event>
Event* eventOf(Result (Class::*)(Event&) const);

/// Ids are texts, so two event classes can share one. A handler is called only with the class that it takes.
template <class Listener, class Method>
struct Member final : Callable {
    Member(Listener* object, Method function) : listener(object), method(function) {}

    void call(IEvent& event) override
    {
        if constexpr (std::is_invocable_v<Method, Listener*>)
            (listener->*method)();
        else if (auto* typed = dynamic_cast<decltype(eventOf(method))>(&event))
            (listener->*method)(*typed);
    }

    Listener* listener;
    Method method;
};

template <class Function>
struct Closure final : Callable {
    explicit Closure(Function&& closure) : function(static_cast<Function&&>(closure)) {}

    void call(IEvent& event) override
    {
        if constexpr (std::is_invocable_v<Function&>)
            function();
        else if (auto* typed = dynamic_cast<decltype(eventOf(&Function::operator()))>(&event))
            function(*typed);
    }

    Function function;
};

}  // namespace event_handler
