#pragma once

#include "base/IEventDispatcher.h"

#include <cstdint>
#include <string>

class DialogBase;

/// Raised by a mode on itself.
struct GameModeEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(EVENT_PLAY_INTERNAL_COMPLETE);
};

/// A room type's own reward show, which the table plays after a round and before the player may leave it. The base
/// has none.
class IGameMode : public IEventDispatcher {
public:
    explicit IGameMode(std::string name) : m_name(std::move(name)) {}

    const std::string& getName() const { return m_name; }

    virtual bool initialize() { return true; }
    /// Whether this round calls for the show.
    virtual bool isPlayInternalReward() { return false; }
    /// Plays the show, whose end raises EVENT_PLAY_INTERNAL_COMPLETE.
    virtual void onPlayInternal() { showCommonReward(); }
    /// What the common reward dialog shows; 0 for no dialog.
    virtual int32_t getCommandMode() { return 0; }

protected:
    void showCommonReward();
    /// Ends the show when the dialog has closed.
    void completeOnClose(DialogBase& dialog);
    void notifyInternalComplete() { dispatchEvent(GameModeEvent(GameModeEvent::EVENT_PLAY_INTERNAL_COMPLETE)); }

private:
    std::string m_name;
};
