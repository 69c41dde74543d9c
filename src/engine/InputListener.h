#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <string_view>

namespace engine {

enum class Key : uint8_t { Back = 1, Menu = 2 };

/// Receives input from the InputDispatcher. Points are in view coordinates, y up; each finger is a sequence of its own.
class InputListener {
public:
    virtual ~InputListener() = default;

    /// True claims the finger: the rest of its sequence comes here, and to nobody else.
    virtual bool onTouchBegan(Vec2 /*point*/) { return false; }
    virtual void onTouchMoved(Vec2 /*point*/) {}
    virtual void onTouchEnded(Vec2 /*point*/) {}
    virtual void onTouchCancelled(Vec2 /*point*/) {}

    virtual void onKeyPressed(Key /*key*/) {}

    /// Typed text goes to the latest listener that accepts it.
    virtual bool acceptsTextInput() const { return false; }
    virtual void onTextInserted(std::string_view /*text*/) {}
    virtual void onBackspace() {}

    /// `area` is what the keyboard will cover.
    virtual void onKeyboardShowing(const Rect& /*area*/) {}
    virtual void onKeyboardHiding() {}
};

}  // namespace engine
