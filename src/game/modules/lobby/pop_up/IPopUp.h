#pragma once

#include "base/IEventDispatcher.h"

class DialogBase;

/// Raised by a pop-up on itself.
struct IPopUpEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(EVENT_NOTIFY_BEGIN);
    EVENT_ID(EVENT_NOTIFY_END);
};

/// One kind of notice in the lobby's queue: it opens a dialog and tells when that is over. It is used again and again.
class IPopUp : public IEventDispatcher {
public:
    /// False when it has ended at once.
    bool begin();
    void end();
    [[nodiscard]] bool isRunning() const { return m_running; }

protected:
    virtual void onBegin() = 0;

    /// Shows the dialog, and ends when it closes.
    void doPopupDialog(DialogBase& dialog);

private:
    bool m_running = false;
};

/// The pop-up that only shows a shared dialog.
template <class Dialog>
class DialogPopUp final : public IPopUp {
    void onBegin() override { doPopupDialog(Dialog::getInstance()); }
};
