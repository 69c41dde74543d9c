#pragma once

#include "game/modules/msg_box/MsgBoxBase.h"

#include <memory>
#include <vector>

class AccountButton;

/// Lists the guest and the device's Google accounts, with a check on the one in use. A tap on a row reports OK.
class MsgBoxChooseAccount : public MsgBoxBase, public SharedWindow<MsgBoxChooseAccount> {
public:
    MsgBoxChooseAccount() : MsgBoxBase("ui/huds/1280x720/ChooseAccount.xml") {}

    /// Moves the check to the current account's row; no row has it when that account is not the device's.
    void updateChooseAccount();

    [[nodiscard]] const std::string& getChosenAccount() const { return m_ChosenAccount; }
    [[nodiscard]] bool isGuestChosen() const { return m_IsGuestChosen; }

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<MsgBoxChooseAccount>(); }
    bool onInitialized() override;
    void onShow() override;

private:
    void onRowClicked(const AccountButton& row);

    std::vector<AccountButton*> m_rows;
    std::unique_ptr<IWindow> m_PicCheck;  ///< Lent to a row.
    std::string m_ChosenAccount;
    bool m_IsGuestChosen = false;
};
