#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace desktop {

/// The largest rectangle of the content's proportions that fits the surface, in its middle.
SDL_Rect fitInside(SDL_Point content, SDL_Point surface);

/// The window and its OpenGL ES contexts. The game's view keeps the size that it had at first, and is scaled into the
/// window, between black bars when the proportions differ.
class Window {
public:
    /// Null, with the reason in `error`, when there is no display or no OpenGL ES 2.
    static std::unique_ptr<Window> open(SDL_Point size, bool fullscreen, std::string& error);
    ~Window();

    SDL_Point viewSize() const { return m_viewSize; }
    /// The pixels of the window that show the view.
    SDL_Rect viewport() const;
    /// The pixel of the view under a mouse position.
    SDL_FPoint toView(int mouseX, int mouseY) const;

    /// The host draws over the game in a context of its own, which leaves the game's cached GL state true.
    void useOverlayContext();
    void useGameContext();
    void present();

private:
    Window() = default;

    SDL_Point surfaceSize() const;

    SDL_Window* m_window = nullptr;
    SDL_GLContext m_gameContext = nullptr;
    SDL_GLContext m_overlayContext = nullptr;
    SDL_Point m_viewSize{};
};

}  // namespace desktop
