#pragma once

#include <string_view>

class IEventDispatcher;

/// Something that happened. An event lives on its raiser's stack for one dispatch; nobody keeps it.
///
/// An event class declares its ids with `EVENT_ID` and adds plain members for what it carries:
///
///     struct ButtonEvent : IEvent {
///         using IEvent::IEvent;
///         EVENT_ID(BUTTON_CLICKED);
///     };
class IEvent {
public:
    /// The id's text is not copied.
    explicit IEvent(std::string_view id) : m_id(id) {}
    IEvent(const IEvent&) = default;
    IEvent& operator=(const IEvent&) = default;
    virtual ~IEvent() = default;

    std::string_view getId() const { return m_id; }

    /// The last dispatcher that had a handler for this event; null before that.
    IEventDispatcher* getEventDispatcher() const { return m_dispatcher; }
    void setEventDispatcher(IEventDispatcher* dispatcher) { m_dispatcher = dispatcher; }

private:
    std::string_view m_id;
    IEventDispatcher* m_dispatcher = nullptr;
};

/// Declares an event id. Its text is its name, which is how scripts know it.
#define EVENT_ID(name) static constexpr std::string_view name = #name
