#pragma once

#include "game/custom_controls/DialogBase.h"
#include "protocol/RoomType.h"

#include <map>

class Label;
class Picture;

/// Explains how the current room is played. Four types of room have a page of their own; the others share one that
/// takes its texts from the rooms' rules.
class DialogRule : public DialogBase, public SharedWindow<DialogRule> {
public:
    DialogRule() : DialogBase("ui/huds/1280x720/dialogRule.xml") {}

    static void showFor(RoomType type);
    /// Only once the dialog has been shown.
    void setupMode(RoomType type);

protected:
    /// It draws as a dialog does: what it shows is its pages.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogRule>(); }
    bool onInitialized() override;
    bool onKeyPressed(KEY_CODE code) override { return closeOnBackKey(code); }

private:
    void setupCommonRule(RoomType type);

    std::map<RoomType, Panel*> m_fixedPages;
    Panel* m_PanelCommonRule = nullptr;
    Label* m_LblTitle = nullptr;
    Label* m_LblContent = nullptr;
    Label* m_LblRoomName = nullptr;
    Picture* m_PicRule = nullptr;
};
