/*
 * Makes an off-screen OpenGL ES 2 context on Mesa's surfaceless platform and tells the engine when
 * it comes and goes. The EGL display is opened on first use and shared by later contexts, while a
 * context and its pbuffer surface are made and destroyed together. A setup step that fails under
 * `require` prints the EGL error and aborts the program.
 */
#include "support/GlContext.h"

#include "engine/Graphics.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstdlib>

namespace {

void require(bool succeeded, const char* step)
{
    if (succeeded)
        return;
    std::fprintf(stderr, "No GL context: %s failed with 0x%x\n", step, static_cast<unsigned>(eglGetError()));
    std::abort();
}

// Never terminated: Mesa leaks when its driver is unloaded.
EGLDisplay display()
{
    // The static is initialised once, and the variable is set before the driver starts, which is
    // when it can still take effect. A value already in the environment is kept.
    static const EGLDisplay instance = [] {
        // Tests run side by side, so one rasteriser thread each is the fastest.
        setenv("LP_NUM_THREADS", "1", 0);
        EGLDisplay opened = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        require(eglInitialize(opened, nullptr, nullptr), "eglInitialize");
        return opened;
    }();
    return instance;
}

EGLConfig chooseConfig()
{
    // clang-format off
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_NONE,
    };
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count must be checked as well.
    require(eglChooseConfig(display(), wanted, &config, 1, &count) && count == 1, "eglChooseConfig");
    return config;
}

}  // namespace

GlContext::GlContext(int width, int height) : m_width(width), m_height(height)
{
    create();
    engine::Graphics& graphics = engine::Graphics::getInstance();
    graphics.contextReplaced();
    graphics.setViewSize({static_cast<float>(width), static_cast<float>(height)});
}

GlContext::~GlContext()
{
    destroy();
    engine::Graphics::getInstance().contextReplaced();
}

void GlContext::loseAndRecreate()
{
    destroy();
    create();
}

void GlContext::create()
{
    const EGLint size[] = {EGL_WIDTH, m_width, EGL_HEIGHT, m_height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    const EGLConfig config = chooseConfig();
    m_surface = eglCreatePbufferSurface(display(), config, size);
    m_context = eglCreateContext(display(), config, EGL_NO_CONTEXT, version);
    require(m_surface && m_context && eglMakeCurrent(display(), m_surface, m_surface, m_context), "eglMakeCurrent");
}

void GlContext::destroy()
{
    // EGL puts off destroying a context or surface that is still current, so both are released
    // first.
    eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display(), m_context);
    eglDestroySurface(display(), m_surface);
}
