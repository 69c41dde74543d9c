/*
 * Opens the SDL window with its GL contexts and maps between the window and a game view of fixed
 * size. Window::open sets the view size once from the first surface; after that viewport and
 * toView fit the same view into whatever size the window has, the one in pixels and the other in
 * mouse points. The host switches to the overlay context to draw over the game, and back before
 * the game draws again, since each context keeps its own state.
 */
#include "desktop/Window.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

constexpr SDL_Point kSmallestWindow = {320, 180};

// These attributes affect what is created later, so this has to come before the window and the
// context.
void askForOpenGlEs2()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

SDL_Window* createWindow(SDL_Point size, bool fullscreen)
{
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (SDL_DisplayMode screen; fullscreen && SDL_GetDesktopDisplayMode(0, &screen) == 0) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        size = {screen.w, screen.h};  // There may be no window manager to enlarge it.
    }
    return SDL_CreateWindow("Lottaroo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
}

}  // namespace

// Takes the tighter of the two scales: 1280x720 in 1920x1200 gives min(1.5, 1.67), so 1920x1080 at
// (0, 60). The content must not have a zero side. A result of at least 1 lets toView divide by it.
SDL_Rect fitInside(SDL_Point content, SDL_Point surface)
{
    const double scale = std::min(1.0 * surface.x / content.x, 1.0 * surface.y / content.y);
    const int width = std::max(1, static_cast<int>(std::lround(content.x * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(content.y * scale)));
    return {(surface.x - width) / 2, (surface.y - height) / 2, width, height};
}

std::unique_ptr<Window> Window::open(SDL_Point size, bool fullscreen, std::string& error)
{
    // The click that brings the window forward is a touch too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Before the video starts, or SDL loads the GL driver a second time, through GLX.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");

    // From here on a failed step can simply return, as the destructor passes over the handles that
    // are still null.
    std::unique_ptr<Window> window(new Window);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        askForOpenGlEs2();
        window->m_window = createWindow(size, fullscreen);
    }
    if (window->m_window)
        window->m_gameContext = SDL_GL_CreateContext(window->m_window);
    if (!window->m_gameContext) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }

    SDL_SetWindowMinimumSize(window->m_window, kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    // The surface can be larger than asked, in full screen or on a dense screen, and the view then
    // grows with it.
    const SDL_Rect view = fitInside(size, window->surfaceSize());
    window->m_viewSize = {view.w, view.h};
    return window;
}

Window::~Window()
{
    for (SDL_GLContext context : {m_overlayContext, m_gameContext}) {
        if (context)
            SDL_GL_DeleteContext(context);
    }
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Rect Window::viewport() const
{
    return fitInside(m_viewSize, surfaceSize());
}

SDL_FPoint Window::toView(int mouseX, int mouseY) const
{
    // The mouse counts in the window's points, of which a dense screen has fewer than pixels.
    SDL_Point points{};
    SDL_GetWindowSize(m_window, &points.x, &points.y);
    const SDL_Rect view = fitInside(m_viewSize, points);
    // A position in a black bar comes out below 0 or beyond the view's size. In a 1280-point
    // window showing a 2560-pixel view, x 640 becomes 1280.
    return {static_cast<float>((mouseX - view.x) * m_viewSize.x) / static_cast<float>(view.w),
            static_cast<float>((mouseY - view.y) * m_viewSize.y) / static_cast<float>(view.h)};
}

void Window::useOverlayContext()
{
    glFinish();  // Two contexts' commands reach one surface in no set order.
    if (!m_overlayContext)
        m_overlayContext = SDL_GL_CreateContext(m_window);
    SDL_GL_MakeCurrent(m_window, m_overlayContext);
}

void Window::useGameContext()
{
    glFinish();
    SDL_GL_MakeCurrent(m_window, m_gameContext);
}

void Window::present()
{
    SDL_GL_SwapWindow(m_window);
}

SDL_Point Window::surfaceSize() const
{
    SDL_Point size{};
    SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
    return size;
}

}  // namespace desktop
