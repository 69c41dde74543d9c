/*
 * Gives message boxes their single listener and their common way to end. A show call with a
 * handler first forgets the previous one, whether native or script. Buttons, the close button and
 * the back key all lead to finish, which closes the box and then reports the button through
 * notifyEvent.
 */
#include "game/modules/msg_box/MsgBoxBase.h"

#include "base/LogUtil.h"
#include "game/sound/SoundMgr.h"
#include "ui/layout/UiParser.h"
#include "ui/widgets/Button.h"

MsgBoxBase::MsgBoxBase(std::string layoutPath, MSGBOX_TYPE type) : DialogBase(std::move(layoutPath)), m_type(type) {}

bool MsgBoxBase::initializeBox()
{
    if (UiParser::getInstance().attachFromFile(getLayoutPath(), this))
        return true;
    LogUtil::debug("parseing message box failed %s", getLayoutPath());
    return false;
}

bool MsgBoxBase::show(int32_t scriptHandler)
{
    forgetHandler();
    m_scriptHandler = scriptHandler;
    registerEvent(MsgBoxEvent::BUTTON_CLICKED, scriptHandler);
    return show();
}

bool MsgBoxBase::showUnheard()
{
    forgetHandler();
    return show();
}

bool MsgBoxBase::specialShow()
{
    // The listener is kept; only the box is closed and shown again.
    closeDirectly();
    return show();
}

void MsgBoxBase::forgetHandler()
{
    // Both kinds of handler are dropped, since either may have been set last. Exchanging clears
    // the member in the same step, so no stale handler remains recorded.
    unregisterEvent(MsgBoxEvent::BUTTON_CLICKED, std::exchange(m_listener, nullptr).get());
    unregisterEvent(MsgBoxEvent::BUTTON_CLICKED, std::exchange(m_scriptHandler, 0));
}

void MsgBoxBase::logNewCallback()
{
    LogUtil::debug("set callback function");
}

bool MsgBoxBase::notifyEvent(MsgBoxEvent::BUTTON button)
{
    // A handler that ends up here again while it is being told gets false, and no second event
    // goes out.
    if (std::exchange(m_notifying, true))
        return false;
    const bool heard = dispatchEvent(MsgBoxEvent(button));
    m_notifying = false;
    return heard;
}

void MsgBoxBase::finish(MsgBoxEvent::BUTTON button)
{
    // The buttons can still be hit while the box fades out, and a double tap must not buy or retry twice.
    if (!isShow())
        return;
    close();
    notifyEvent(button);
}

Button* MsgBoxBase::bindEndButton(std::string_view path, MsgBoxEvent::BUTTON button)
{
    auto* window = requireChild<Button>(path);
    // The button's value is captured by copy because the handler outlives this call.
    window->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, button] { finish(button); });
    return window;
}

void MsgBoxBase::onBtnCloseClicked()
{
    SoundMgr::getInstance().restoreBgm();
    finish(MsgBoxEvent::BUTTON::CLOSE);
}

bool MsgBoxBase::onKeyPressed(KEY_CODE code)
{
    if (code != KEY_CODE::BACK)
        return false;
    // The back key counts as handled even when finish ignores it because the box is already
    // closing.
    finish(MsgBoxEvent::BUTTON::CLOSE);
    return true;
}
