#pragma once

#include "game/custom_controls/SharedWindow.h"
#include "game/custom_controls/SoundPanel.h"
#include "ui/action/ActionHandle.h"

#include <string>

class Button;
class MovieClipParticle;

/// Raised by a dialog on itself.
struct DialogEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(EVENT_OPEN_WND);
    EVENT_ID(EVENT_OPEN_CLOSE);  ///< It has left the screen.
};

/// A modal window that reads its layout when it is first shown, and opens and closes with an animation and a sound.
/// Closing never destroys it. Its layout needs a direct child "m_BtnClose". It handles no key by itself.
class DialogBase : public SoundPanel {
public:
    static constexpr uint32_t kInitialized = 1;
    static constexpr uint32_t kShowAfterLoad = 4;
    static constexpr uint32_t kClickSounds = 16;
    static constexpr uint32_t kAnimated = 32;

    static constexpr float OPEN_SCALE = 1.05f;
    static constexpr float CLOSE_SCALE = 0.75f;

    explicit DialogBase(std::string layoutPath, uint32_t mask = kClickSounds | kAnimated);
    ~DialogBase() override;

    /// False when the layout cannot be used, or the dialog is on the screen already.
    bool show();
    /// False while the closing animation has yet to run, and for a dialog that is not initialized.
    bool close();
    /// Takes the dialog off the screen at once, in order to show it again: `isShow` does not change.
    bool closeDirectly();

    /// From `show` to `close`; the closing animation does not count.
    [[nodiscard]] bool isShow() const { return m_shown; }
    /// Whether the layout's children are bound.
    [[nodiscard]] bool isInitialized() const { return checkDialogMask(kInitialized); }

    bool setDialogMask(uint32_t bits, bool on) { return m_mask.set(bits, on); }
    [[nodiscard]] bool checkDialogMask(uint32_t bits) const { return m_mask.has(bits); }

    void hideCloseBtn();
    void alignDialog();

    /// Shows a spinner on `host` until it is hidden. One at a time.
    void showLoadingParticle(IWindow* host);
    void hideLoadingParticle();

    bool postAttachedFromXml() override;

protected:
    /// It draws as a panel does: it opens and closes through the window's own scale and alpha.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogBase>(); }
    /// Binds the layout's children, once. After false the dialog can never be shown.
    virtual bool onInitialized() { return true; }
    /// The dialog is on the screen, and its opening animation is about to start.
    virtual void onShow() {}
    /// The dialog has left the screen.
    virtual void onClose() {}
    virtual void onShowActionFinished() {}
    virtual void onBtnCloseClicked() { close(); }

    /// The body of `onKeyPressed` for a dialog that the back key closes.
    bool closeOnBackKey(KEY_CODE code);

    [[nodiscard]] const std::string& getLayoutPath() const { return m_layoutPath; }

    Button* m_BtnClose = nullptr;

private:
    bool startLoading();
    bool internalShow();
    bool internalClose();
    void realClose();
    void stopAnimation();

    std::string m_layoutPath;
    BitFlags m_mask;
    bool m_loadStarted = false;
    bool m_shown = false;
    ActionHandle m_animation{this};
    engine::Ref<MovieClipParticle> m_loadingClip;
};
