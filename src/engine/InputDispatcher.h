#pragma once

#include "engine/InputListener.h"

#include <map>
#include <vector>

namespace engine {

/// Passes the host's input to the listeners, the latest one first. A listener may send input, or add and remove
/// listeners, from inside its callbacks.
class InputDispatcher {
public:
    static InputDispatcher& getInstance();

    void addListener(InputListener& listener);
    void removeListener(InputListener& listener);

    /// Points are in view coordinates, y up.
    void touchBegan(int finger, Vec2 point);
    void touchMoved(int finger, Vec2 point);
    void touchEnded(int finger, Vec2 point);
    void touchCancelled(int finger, Vec2 point);

    void keyPressed(Key key);
    void insertText(std::string_view text);
    void backspace();
    void keyboardShowing(const Rect& area);
    void keyboardHiding();

private:
    InputDispatcher() = default;

    template <class Visit>
    InputListener* findListener(Visit visit);
    InputListener* releaseFinger(int finger);
    bool isListening(const InputListener* listener) const;

    std::vector<InputListener*> m_listeners;
    std::map<int, InputListener*> m_fingers;
};

}  // namespace engine
