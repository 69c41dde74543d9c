#pragma once

#include "base/IEvent.h"
#include "game/net/IMsgHandler.h"

/// The events of a stage. Nothing raises them while no server offers stages.
struct HandlerPveEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(PVE_ENTER_ROOM_RETURN);
    EVENT_ID(PVE_NEXT_BALL_RETURN);
    EVENT_ID(PVE_STAGE_START);
    EVENT_ID(PVE_STAGE_OVER);
    EVENT_ID(PVE_CARD_EVENT);
    static constexpr std::string_view PVE_GRID_MOVE = "PVE_NEW_CARD_INFO";

    int32_t value = 0;
    const void* first = nullptr;
    const void* second = nullptr;
};

/// Whether the player is in a stage, which is played against the house. There only the newest ball can be daubed, a
/// card plays on after its verdict, and the table leads back to the lobby. No room of the lobby is a stage.
class HandlerPve : public IMsgHandler {
public:
    static HandlerPve& getInstance();

    bool initialize() override { return true; }
    bool terminate() override { return true; }
    bool reset() override;

    bool isInPveRoom() const { return m_inPveRoom; }
    void setInPveRoom(bool inside) { m_inPveRoom = inside; }

private:
    bool m_inPveRoom = false;
};
