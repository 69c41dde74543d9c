#pragma once

/// An OpenGL ES 2 context that needs no display. While it lives it is current, and the engine's view has its size.
/// A machine that cannot make one ends the test program.
class GlContext {
public:
    GlContext(int width = 1280, int height = 720);
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    /// Destroys the context and makes another current, as a phone may in the background. The engine is not told.
    void loseAndRecreate();

private:
    void create();
    void destroy();

    int m_width;
    int m_height;
    void* m_surface = nullptr;
    void* m_context = nullptr;
};
