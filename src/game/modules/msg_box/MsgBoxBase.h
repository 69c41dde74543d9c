#pragma once

#include "game/custom_controls/DialogBase.h"

#include <cstdint>
#include <string>
#include <string_view>

/// Tells a message box's listener how the box was ended.
class MsgBoxEvent : public IEvent {
public:
    EVENT_ID(BUTTON_CLICKED);

    /// Scripts know these numbers.
    enum class BUTTON : uint32_t {
        CLOSE = 1,  ///< Or the back key.
        YES = 2,
        NO = 3,
        OK = 4,
        ACTION = 6,  ///< The main button of a box that asks no question: start, continue, download.
    };

    explicit MsgBoxEvent(BUTTON button) : IEvent(BUTTON_CLICKED), m_button(button) {}

    [[nodiscard]] BUTTON getButtonType() const { return m_button; }

private:
    BUTTON m_button;
};

/// A small dialog with one listener, which learns the button that ended it. Its layout is read at the game's start.
class MsgBoxBase : public DialogBase {
public:
    /// All but the first wait their turn in `MsgBoxMgr`.
    enum class MSGBOX_TYPE : uint32_t { NORMAL = 1, LEVEL_UP = 2, ADS = 4, COMPENSATION = 8, UNLOCK = 16 };

    explicit MsgBoxBase(std::string layoutPath, MSGBOX_TYPE type = MSGBOX_TYPE::NORMAL);

    bool onCreated() { return initializeBox(); }

    /// Shows the box to whoever listened last.
    using DialogBase::show;
    /// The handler is a member function of the listener or a lambda, and takes a `MsgBoxEvent&` or nothing. It
    /// replaces the last one, and is dropped when the listener dies.
    template <class Listener, class Handler>
    bool show(Listener* listener, Handler handler)
    {
        setupNotifyHandler(listener, std::move(handler));
        return show();
    }
    bool show(int32_t scriptHandler);
    /// Shows the box to nobody's handler.
    bool showUnheard();
    /// Opens the box anew, even while it is closing.
    bool specialShow();

    /// Stores the handler as `show` does, without showing the box.
    template <class Listener, class Handler>
    void setCallBackFunction(Listener* listener, Handler handler)
    {
        logNewCallback();
        setupNotifyHandler(listener, std::move(handler));
    }

    /// Tells the listener. False when there is none, or when it is still busy with an earlier button.
    bool notifyEvent(MsgBoxEvent::BUTTON button);

    /// Whether the listener's handler is the one that the box will tell.
    [[nodiscard]] bool isHeardBy(const IEventDispatcher* listener) const { return m_listener.get() == listener; }
    [[nodiscard]] MSGBOX_TYPE getMsgBoxType() const { return m_type; }
    /// Whether the queue may show this box as soon as the one before it has ended.
    [[nodiscard]] virtual bool isAutoPopUp() const { return true; }

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<MsgBoxBase>(); }
    void onBtnCloseClicked() override;
    bool onKeyPressed(KEY_CODE code) override;

    /// Closes the box and then tells the listener, which may therefore show it again.
    void finish(MsgBoxEvent::BUTTON button);
    /// Binds the button at `path` so that it finishes the box.
    Button* bindEndButton(std::string_view path, MsgBoxEvent::BUTTON button);

private:
    template <class Listener, class Handler>
    void setupNotifyHandler(Listener* listener, Handler handler)
    {
        forgetHandler();
        m_listener = listener;
        registerEvent(MsgBoxEvent::BUTTON_CLICKED, listener, std::move(handler));
    }
    void forgetHandler();
    static void logNewCallback();
    bool initializeBox();

    MSGBOX_TYPE m_type;
    WeakRef<IEventDispatcher> m_listener;
    int32_t m_scriptHandler = 0;
    bool m_notifying = false;
};
