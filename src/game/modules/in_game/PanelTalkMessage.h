#pragma once

#include "game/modules/in_game/HandlerGame.h"
#include "ui/Panel.h"

class Label;
class RichLabel;
class UserImage;

/// A line of the chat: the sender's head and name, and a bubble that grows with the text.
class PanelTalkMessage : public Panel {
public:
    bool postAttachedFromXml() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelTalkMessage>(); }

    /// An `own` bubble keeps to the right.
    void setData(const HandlerGame::TALK_MESSAGE_INFO_tag& line, bool own);
    void setRichFontSize(int size);

private:
    void adjustSize();

    IWindow* m_PanelText = nullptr;
    RichLabel* m_LblText = nullptr;
    IWindow* m_PicHeadBg = nullptr;
    UserImage* m_PicHead = nullptr;
    Label* m_LblName = nullptr;
    Size m_layoutSize;
    bool m_own = false;
};
