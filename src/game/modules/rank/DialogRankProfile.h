#pragma once

#include "game/custom_controls/DialogBase.h"

class Label;
class UserImage;

/// A ranked player's head, name, id and figures, as the last profile that the server sent has them.
class DialogRankProfile : public DialogBase, public SharedWindow<DialogRankProfile> {
public:
    DialogRankProfile() : DialogBase("ui/huds/1280x720/dialogRankProfile.xml") {}

    /// Whether it dims the dialog below it, from the next `show` on.
    void setMaskShowState(bool shown) { m_showMask = shown; }
    /// After `show`. A head id below 1 stands for the player's photo.
    void setupUi(int64_t playerId, int32_t headId);

protected:
    bool onInitialized() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogRankProfile>(); }
    void onShow() override { m_PanelMask->setVisible(m_showMask); }
    bool onKeyPressed(KEY_CODE code) override { return closeOnBackKey(code); }

private:
    void updateBsseInfo();

    IWindow* m_PanelMask = nullptr;
    UserImage* m_PicHead = nullptr;
    Label* m_LblVornId = nullptr;
    Label* m_LblPlayerName = nullptr;
    IWindow* m_PanelRankInfo = nullptr;
    bool m_showMask = false;
};
