/*
 * Hands input to listeners kept in the order they were added, searching them from the back. A
 * touch that begins is offered until one listener claims the finger, and m_fingers then leads the
 * rest of that finger's sequence straight to it. Key presses and keyboard changes visit every
 * listener, while text and backspace stop at the first that accepts text. Listeners are held as
 * plain pointers, so each must be removed before it is destroyed.
 */
#include "engine/InputDispatcher.h"

#include "engine/Immortal.h"

#include <algorithm>
#include <functional>

namespace engine {

InputDispatcher& InputDispatcher::getInstance()
{
    static Immortal<InputDispatcher> instance = new InputDispatcher;
    return *instance;
}

/// Visits the listeners, the latest first, until `visit` returns true for one. Null when none did, or that one has
/// gone.
template <class Visit>
InputListener* InputDispatcher::findListener(Visit visit)
{
    // Walks a copy, because a callback may change the list. Membership is tested before the visit,
    // as an earlier callback may have removed this listener, and again after it, as the listener
    // may have removed itself.
    for (InputListener* listener : std::vector(m_listeners.rbegin(), m_listeners.rend())) {
        if (isListening(listener) && visit(*listener))
            return isListening(listener) ? listener : nullptr;
    }
    return nullptr;
}

void InputDispatcher::addListener(InputListener& listener)
{
    if (!isListening(&listener))
        m_listeners.push_back(&listener);
}

void InputDispatcher::removeListener(InputListener& listener)
{
    std::erase(m_listeners, &listener);
    // The claims go too, or the finger's next move would reach a listener that may be gone.
    std::erase_if(m_fingers, [&](const auto& claim) { return claim.second == &listener; });
}

void InputDispatcher::touchBegan(int finger, Vec2 point)
{
    // A finger that is still down here lost its end on the way.
    touchCancelled(finger, point);
    if (auto* claimant = findListener([&](InputListener& listener) { return listener.onTouchBegan(point); }))
        m_fingers[finger] = claimant;
}

void InputDispatcher::touchMoved(int finger, Vec2 point)
{
    if (const auto claim = m_fingers.find(finger); claim != m_fingers.end())
        claim->second->onTouchMoved(point);
}

void InputDispatcher::touchEnded(int finger, Vec2 point)
{
    // The claim is dropped before the callback runs, so input sent from inside it finds the finger
    // free.
    if (InputListener* claimant = releaseFinger(finger))
        claimant->onTouchEnded(point);
}

void InputDispatcher::touchCancelled(int finger, Vec2 point)
{
    if (InputListener* claimant = releaseFinger(finger))
        claimant->onTouchCancelled(point);
}

void InputDispatcher::keyPressed(Key key)
{
    // Returning false keeps the search going, so no listener can hold the key back from the
    // others.
    findListener([&](InputListener& listener) {
        listener.onKeyPressed(key);
        return false;
    });
}

void InputDispatcher::insertText(std::string_view text)
{
    if (InputListener* listener = findListener(std::mem_fn(&InputListener::acceptsTextInput)))
        listener->onTextInserted(text);
}

void InputDispatcher::backspace()
{
    if (InputListener* listener = findListener(std::mem_fn(&InputListener::acceptsTextInput)))
        listener->onBackspace();
}

void InputDispatcher::keyboardShowing(const Rect& area)
{
    findListener([&](InputListener& listener) {
        listener.onKeyboardShowing(area);
        return false;
    });
}

void InputDispatcher::keyboardHiding()
{
    findListener([](InputListener& listener) {
        listener.onKeyboardHiding();
        return false;
    });
}

InputListener* InputDispatcher::releaseFinger(int finger)
{
    const auto claim = m_fingers.extract(finger);
    return claim ? claim.mapped() : nullptr;
}

bool InputDispatcher::isListening(const InputListener* listener) const
{
    return std::ranges::find(m_listeners, listener) != m_listeners.end();
}

}  // namespace engine
