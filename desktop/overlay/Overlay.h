#pragma once

#include "desktop/overlay/Blitter.h"
#include "desktop/overlay/Dialog.h"

#include <SDL_events.h>

#include <deque>

namespace desktop {

class Window;

/// What the host shows over the game: its dialogs, one after another, and the busy indicator.
class Overlay {
public:
    Overlay(Window& window, const std::string& fontDirectory);

    /// A message that is already waiting is not queued again.
    void show(Dialog dialog);
    bool hasDialog() const { return !m_dialogs.empty(); }
    /// Gives an input event to the dialog in front; there must be one.
    void handle(const SDL_Event& event);

    /// Draws over the game's frame.
    void draw(bool busy);

private:
    SDL_Point toDialog(int mouseX, int mouseY) const;

    Window& m_window;
    Font m_titleFont;
    Font m_textFont;
    std::deque<Dialog> m_dialogs;
    std::optional<Canvas> m_picture;  ///< Of the dialog in front, until it changes.
    std::optional<Blitter> m_blitter;
};

}  // namespace desktop
