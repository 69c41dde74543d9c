#pragma once

#include "game/modules/mise/HandlerMise.h"
#include "game/modules/msg_box/MsgBoxBase.h"

class Label;

/// The publisher's advertisement. It is due once on each new day, and the same one on two days at most.
class MsgBoxAds : public MsgBoxBase, public SharedWindow<MsgBoxAds> {
public:
    MsgBoxAds() : MsgBoxBase("ui/huds/1280x720/MsgBoxAds.xml", MSGBOX_TYPE::ADS) {}

    /// Sets the box up with the running advertisement; false when there is none, or it is not due.
    [[nodiscard]] bool setupIfDue();
    void setupUi(const HandlerMise::ADS_INFO_tag& advertisement);

    /// Whether the last advertisement was shown on another day than that of the login.
    [[nodiscard]] static bool isChangeDay();
    /// Whether this advertisement may be shown once more.
    [[nodiscard]] static bool checkShowTimes(const std::string& title, const std::string& content, int64_t endTime);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<MsgBoxAds>(); }
    bool onInitialized() override;
    void onShow() override;
    void onClose() override { m_newDay = false; }

private:
    void setupClaimButton();
    void onBtnClaimClicked();

    Label* m_LblTitle = nullptr;
    Label* m_LblContent = nullptr;
    Button* m_BtnClaim = nullptr;
    Label* m_LblRateUs = nullptr;
    HandlerMise::ADS_INFO_tag m_advertisement;
    bool m_newDay = false;
};
