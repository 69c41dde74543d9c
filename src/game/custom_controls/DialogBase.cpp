/*
 * Loads a dialog's layout on demand and moves the dialog on and off the modal stack. The first
 * `show` starts the load, `postAttachedFromXml` binds the children and calls `show` again, and
 * `internalShow` then opens the window. Closing ends in `realClose`, either at once or as the last
 * step of the animation. `m_shown` follows what was asked for, so it is already false while the
 * closing animation runs.
 */
#include "game/custom_controls/DialogBase.h"

#include "base/LogUtil.h"
#include "game/effects/LoopingClips.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/GameDefine.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"
#include "ui/action/ProtectedAction.h"
#include "ui/layout/UiParser.h"
#include "ui/widgets/Button.h"

namespace {

constexpr float kFadeTime = 5 * GameDefine::SWF_FRAME_TIME;
constexpr float kSettleTime = GameDefine::SWF_FRAME_TIME;

}  // namespace

DialogBase::DialogBase(std::string layoutPath, uint32_t mask) : m_layoutPath(std::move(layoutPath)), m_mask(mask) {}

DialogBase::~DialogBase()
{
    hideLoadingParticle();
}

bool DialogBase::show()
{
    if (!isInitialized())
        return startLoading();
    m_shown = true;
    return internalShow();
}

bool DialogBase::startLoading()
{
    // The layout is loaded once at most: a further `show` of a dialog that failed to initialize
    // ends here with false.
    if (std::exchange(m_loadStarted, true) || m_layoutPath.empty())
        return false;
    setDialogMask(kShowAfterLoad, true);
    return UiParser::getInstance().attachFromFile(m_layoutPath, this);
}

bool DialogBase::postAttachedFromXml()
{
    if (checkDialogMask(kClickSounds))
        SoundPanel::postAttachedFromXml();
    m_BtnClose = requireChild<Button>("m_BtnClose");
    m_BtnClose->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &DialogBase::onBtnCloseClicked);

    // Set before `show` below, which would otherwise turn to loading again.
    if (onInitialized())
        setDialogMask(kInitialized, true);
    if (checkDialogMask(kShowAfterLoad))
        show();
    return isInitialized();
}

bool DialogBase::internalShow()
{
    // Comes before the modal check, so a `show` during the closing animation cancels that and
    // restores full size and alpha, although the dialog is still on the screen and the check then
    // fails.
    stopAnimation();
    if (!UiSystem::getInstance().showModalWindow(this))
        return false;
    alignDialog();
    onShow();

    if (checkDialogMask(kAnimated)) {
        using namespace act;
        setScale(CLOSE_SCALE);
        // Grows from 0.75 to 1.05 in five frames and settles at 1 in one more. Without
        // `kAnimated`, `onShowActionFinished` is not called.
        m_animation
            .run(protect(
                sequence(combine(alphaTo(this, 0, 1, kFadeTime), scaleTo(this, CLOSE_SCALE, OPEN_SCALE, kFadeTime)),
                         scaleTo(this, OPEN_SCALE, 1, kSettleTime))))
            ->registerEvent(ActionEvent::ACTION_STOPPED, this, &DialogBase::onShowActionFinished);
    }
    SoundMgr::getInstance().playSfx("SFX_OPEN_WND");
    dispatchEvent(DialogEvent(DialogEvent::EVENT_OPEN_WND));
    LogUtil::debug("show dialog, file = %s", m_layoutPath);
    return true;
}

bool DialogBase::close()
{
    if (!isInitialized())
        return false;
    // A second `close` during the animation returns true and does not start it anew.
    return std::exchange(m_shown, false) ? internalClose() : true;
}

bool DialogBase::internalClose()
{
    if (!checkDialogMask(kAnimated))
        return closeDirectly();

    using namespace act;
    stopAnimation();
    m_animation.run(
        protect(sequence(combine(alphaTo(this, 1, 0, kFadeTime), scaleTo(this, OPEN_SCALE, CLOSE_SCALE, kFadeTime)),
                         call(this, &DialogBase::realClose))));
    // The dialog is still on the screen; `realClose` takes it off when the fade is over.
    return false;
}

bool DialogBase::closeDirectly()
{
    stopAnimation();
    realClose();
    return true;
}

void DialogBase::realClose()
{
    // A dialog that was not on the modal stack gets no `onClose`, sound or event.
    if (!UiSystem::getInstance().closeModalWindow(this))
        return;
    onClose();
    SoundMgr::getInstance().playSfx("SFX_CLOSE_WND");
    dispatchEvent(DialogEvent(DialogEvent::EVENT_OPEN_CLOSE));
}

void DialogBase::stopAnimation()
{
    m_animation.cancel();
    // A finished closing animation leaves scale 0.75 and alpha 0, which would keep the next
    // opening invisible if it is not animated.
    setScale(1);
    setAlpha(1);
}

bool DialogBase::closeOnBackKey(KEY_CODE code)
{
    if (code != KEY_CODE::BACK)
        return false;
    // The key counts as handled even when `close` returns false.
    close();
    return true;
}

void DialogBase::hideCloseBtn()
{
    // Null until the layout is attached.
    if (m_BtnClose)
        m_BtnClose->setVisible(false);
}

void DialogBase::alignDialog()
{
    CoordinateUtil::centerWindow(this);
}

void DialogBase::showLoadingParticle(IWindow* host)
{
    if (host && !m_loadingClip)
        m_loadingClip = LoopingClips::play("movie_clips/jiazai.xml", *host, Effect::kFollowing);
}

void DialogBase::hideLoadingParticle()
{
    if (!m_loadingClip)
        return;
    m_loadingClip->stop();
    m_loadingClip->bindToWindow(nullptr);
    m_loadingClip = nullptr;
}
