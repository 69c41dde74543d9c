#pragma once

#include "game/modules/msg_box/MsgBoxBase.h"

#include <deque>

struct MsgBoxMgrEvent : IEvent {
    using IEvent::IEvent;

    EVENT_ID(NOT_ABOUT_LEVEL_MSGBOX);  ///< A queued box has ended, and no level-up box is left.
};

/// Makes the message boxes, and holds back those that must not interrupt play.
///
/// A queued box stays in the queue while it is shown, until its listener calls `removeShowMsgBox`. The same box can
/// stand in the queue more than once.
class MsgBoxMgr : public IEventDispatcher {
public:
    using MSGBOX_TYPE = MsgBoxBase::MSGBOX_TYPE;

    static MsgBoxMgr& getInstance();

    /// Makes every box and reads its layout; false at the first that fails.
    static bool initialize();
    static void terminate();
    /// Empties the queue. The boxes are neither closed nor told.
    void reset() { m_queue.clear(); }

    /// Shows the box now if its type and the queue allow, and otherwise later.
    template <class Listener, class Handler>
    void addShowMsgBox(MsgBoxBase& box, Listener* listener, Handler handler)
    {
        if (mayShowNow(box.getMsgBoxType()))
            box.show(listener, std::move(handler));
        else
            box.setCallBackFunction(listener, std::move(handler));
        enqueue(box);
    }
    /// Ends one turn of the box, and shows the next box that pops up by itself.
    void removeShowMsgBox(MsgBoxBase& box);
    /// Shows a waiting box of this type; for the screens whose end lifts a hold. False when there is none to show.
    bool showDelayPopUpMsgBox(MSGBOX_TYPE type);

    [[nodiscard]] static bool cannotPopUpMsgBox(MSGBOX_TYPE type);
    [[nodiscard]] bool isNotAboutLevelUpMsgbox() const { return !findQueued(MSGBOX_TYPE::LEVEL_UP); }

private:
    MsgBoxMgr() = default;

    [[nodiscard]] bool mayShowNow(MSGBOX_TYPE type) const;
    [[nodiscard]] MsgBoxBase* findQueued(MSGBOX_TYPE type) const;
    void enqueue(MsgBoxBase& box);

    std::deque<MsgBoxBase*> m_queue;
};
