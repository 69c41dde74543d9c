#pragma once

#include "base/IEventDispatcher.h"

class IWindow;
class Label;

/// The lobby's button to the system messages. It is in sight, with their number, while some are unread.
class SystemMessageButton : public IEventDispatcher {
public:
    void initialize(IWindow& lobby);

private:
    void setUnread(int count);
    void onClicked();

    IWindow* m_PanelSystemMessage = nullptr;
    Label* m_LblSysMsgCount = nullptr;
    int m_unread = 0;
};
