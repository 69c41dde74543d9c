#pragma once

#include "ui/CallScheduler.h"
#include "ui/IScreen.h"
#include "ui/ModalScreen.h"
#include "ui/ParticleScreen.h"
#include "ui/render/Coverage.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Runs the UI: its frame, its input, and its three layers (the current screen, the modal windows, the effects). The
/// design screen fills the device's width and is centred on its height. It raises HIGH_FREQ_UPDATE every frame.
class UiSystem final : public IEventDispatcher {
public:
    static UiSystem& getInstance();

    /// Starts the resources, the renderer, the layout parser and the actions for a design screen of this size.
    [[nodiscard]] bool initialize(float width, float height);
    void terminate();
    /// For a restart of the game: takes all modal windows off and drops the effects' nodes.
    void reset();

    /// Actions, then the scheduled calls that are due, then HIGH_FREQ_UPDATE.
    void systemUpdate(float dt);
    void systemRender();

    // Input. Points are the engine's: device pixels, y up. While a modal window is shown, only its layer gets any.
    void systemTouchBegin(Point point) { routeTouch(&IWindow::systemTouchBegin, point); }
    void systemTouchMove(Point point) { routeTouch(&IWindow::systemTouchMove, point); }
    void systemTouchEnd(Point point) { routeTouch(&IWindow::systemTouchEnd, point); }
    void systemTouchCancelled(Point point) { routeTouch(&IWindow::systemTouchCancelled, point); }
    bool systemKeyPressed(KEY_CODE code);
    /// Typed text for the focused window; a backspace is "\b".
    void systemChar(const std::string& text);

    /// Where the last touch was, in design coordinates.
    [[nodiscard]] Point getCurrentMousePos() const { return m_mousePos; }
    [[nodiscard]] IWindow* findWindowUnderPoint(Point point) const;

    // Each of these forgets a window that is destroyed, and is cleared when the screen or the modal windows change.
    void setTouchedWindow(IWindow* window);
    [[nodiscard]] IWindow* getTouchedWindow() const { return m_touched.get(); }
    void setFocusedWindow(IWindow* window);
    [[nodiscard]] IWindow* getFocusedWindow() const { return m_focused.get(); }
    /// Sends every touch to `window` until it releases them; false while another capture is held.
    bool captureMouseEvent(IWindow* window);
    bool releaseMouseEvent(const IWindow* window);

    /// The screen is not owned. False when it is the current one.
    bool setCurrentScreen(IScreen* screen);
    [[nodiscard]] IScreen* getCurrentScreen() const { return m_currentScreen.get(); }
    /// Null outside `initialize` and `terminate`, like the particle screen.
    [[nodiscard]] ModalScreen* getModalScreen() const { return m_modalScreen.get(); }
    [[nodiscard]] ParticleScreen* getParticleScreen() const { return m_particleScreen.get(); }

    /// Shows `window` centred above the mask and the other modal windows; false when it is shown already.
    bool showModalWindow(IWindow* window);
    /// Takes `window` off without destroying it; false when it was not shown.
    bool closeModalWindow(IWindow* window);
    bool closeAllModalWindows();
    /// The number of modal windows, plus one for the mask while it is there.
    [[nodiscard]] int getModalScreenChildNodeNum() const;

    /// Calls `handler`, a member function of `target` or a lambda that takes a `SystemEvent&` or nothing, once `delay`
    /// seconds of frames have passed, unless `target` is gone by then. Scheduling twice calls twice.
    template <class Target, class Handler>
    void scheduleUpdateOnce(float delay, Target* target, Handler handler)
    {
        m_scheduler.schedule(delay, target, std::move(handler));
    }
    template <class Method>
    void unscheduleUpdate(const IEventDispatcher* target, Method method)
    {
        const event_handler::Identity identity = event_handler::identityOf(method);
        m_scheduler.cancel(target, &identity);
    }
    /// Drops all of the target's calls, lambdas included.
    void unscheduleUpdate(const IEventDispatcher* target) { m_scheduler.cancel(target); }

    // The clip stack, while drawing. Rectangles are in design coordinates.

    /// Narrows the clip to `info`'s rectangle; false, and nothing is pushed, when `info` does not clip.
    bool pushClipInfo(const IWindow::CLIP_INFO_tag& info);
    /// Goes back to the previous clip; `popped` receives the one that was in force. False when there is none.
    bool popClipInfo(IWindow::CLIP_INFO_tag* popped = nullptr);
    void resetClipInfo();
    void setScissorRect(const Rect& rect);
    [[nodiscard]] Rect getScissorRect() const { return m_scissorRect; }
    /// Cuts `rect` down to its overlap with `other`; without one it keeps its origin and has no size.
    static void intersectClipRect(Rect& rect, const Rect& other);
    /// The clip in force, if any.
    [[nodiscard]] std::optional<Rect> getCurrentClip() const
    {
        return m_clipStack.empty() ? std::nullopt : std::optional(m_clipStack.back());
    }
    /// Whether anything inside `bounds` (scene coordinates, y up) can show on the device, inside the clip in force.
    [[nodiscard]] bool isInSight(const Bounds& bounds) const;
    /// The same for `bounds` drawn under the model-view matrix `modelView`, which may turn, scale or shear them.
    [[nodiscard]] bool isInSight(const Bounds& bounds, const Matrix& modelView) const;

    [[nodiscard]] Size getDesignScreenSize() const { return m_designSize; }
    [[nodiscard]] Size getDeviceScreenSize() const { return m_deviceSize; }
    [[nodiscard]] float getDesignHeightInDevice() const { return m_scale * m_designSize.height; }
    /// Device pixels to a design pixel, and the reverse.
    [[nodiscard]] float getDeviceHeightScale() const { return m_scale; }
    [[nodiscard]] float getDesignHeightScale() const { return 1 / m_scale; }
    /// The device pixels above the design screen, and as many below; negative when its top and bottom are cut off.
    [[nodiscard]] float getDeviceOffsetY() const { return (m_deviceSize.height - getDesignHeightInDevice()) / 2; }
    [[nodiscard]] Point convertTouchPos(Point devicePoint) const;
    [[nodiscard]] Point convertDevicePos(Point designPoint) const;

    /// Runs at the end of each frame's drawing, where `drawAfresh` may draw it once more. Only where
    /// `UiRenderer::canWatch`, as both are for tests that watch the frames.
    void setAfterDrawing(std::function<void()> afterDrawing) { m_afterDrawing = std::move(afterDrawing); }
    /// Draws the frame just drawn once more, every window afresh, seen or not, with nothing shown or counted and what
    /// windows keep left as it is. For tests, which compare it with what `UiRenderer::Watcher` heard of the frame.
    void drawAfresh();

    /// Has the next frame free every image that it does not draw.
    void recycleTextures() { m_recycleTextures = true; }
    /// Adds to the area drawn in this frame and returns the sum.
    float addArea(float area);

private:
    UiSystem() = default;

    [[nodiscard]] IWindow* getInputScreen() const;
    void routeTouch(void (IWindow::*phase)(Point), Point devicePoint);
    void dropInput();
    void takeOffModalScreen(IWindow* window);
    void emptyModalScreen();
    void onModalWindowDestroyed(const WindowEvent& event);
    void renderScreens();
    void applyClip();
    /// What can show of the scene inside the clip in force, a pixel more all round, or none.
    [[nodiscard]] Bounds sightInClip() const;

    Size m_designSize;
    Size m_deviceSize;
    float m_scale = 1;
    Point m_mousePos;

    WeakRef<IWindow> m_touched;
    WeakRef<IWindow> m_focused;
    WeakRef<IWindow> m_captured;
    WeakRef<IScreen> m_currentScreen;
    std::unique_ptr<ModalScreen> m_modalScreen;
    std::unique_ptr<ParticleScreen> m_particleScreen;
    /// Closed modal windows that a parent owned before they were shown: somebody has to keep them alive.
    std::vector<std::unique_ptr<IWindow>> m_orphans;

    CallScheduler m_scheduler;
    std::vector<Rect> m_clipStack;
    Rect m_scissorRect;
    Bounds m_sight;          ///< What the device shows, in scene coordinates, while drawing.
    Matrix m_sightFrom{0};   ///< What brought the scene onto the device when `m_sight` was taken.
    Matrix m_fromDevice{1};  ///< Its inverse: from the device back into the scene.
    Matrix m_scene{0};       ///< The model-view matrix that the screens were drawn under then.
    /// The rows of the inverse of the model-view matrix that the screens were drawn under then, which give x, y and w
    /// in the scene: what the model-view matrix of a window is taken back through.
    std::array<glm::vec4, 3> m_intoScene{};
    bool m_sceneOnlyScalesAndMoves = false;  ///< In x and y: the rows above hold nothing else.
    Bounds m_clipSight;                      ///< `sightInClip` as the clip was last set.
    float m_drawnArea = 0;
    bool m_recycleTextures = false;
    std::function<void()> m_afterDrawing;
};
