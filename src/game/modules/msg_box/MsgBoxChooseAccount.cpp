/*
 * Builds a list of login choices from one template row and reports the tapped one. The guest row
 * comes first, then one row for each account that ISystemUtil returns. One check picture is moved
 * between the rows by updateChooseAccount, which two HandlerRole events also call. A tap stores
 * the choice and then ends the box with OK.
 */
#include "game/modules/msg_box/MsgBoxChooseAccount.h"

#include "base/Localization.h"
#include "game/custom_controls/DynamicallyScrollContainer.h"
#include "game/custom_controls/PanelVernier.h"
#include "game/modules/login/AccountMgr.h"
#include "game/modules/msg_box/AccountButton.h"
#include "game/modules/role/HandlerRole.h"
#include "game/platform/ISystemUtil.h"
#include "ui/layout/UiParser.h"

#include <algorithm>

bool MsgBoxChooseAccount::onInitialized()
{
    auto* list = requireChild<DynamicallyScrollContainer>("m_PanelContent/m_ScrollContainer");
    const auto pattern = list->detachChild(list->requireChild<AccountButton>("m_BtnAccountTemplate"));
    m_PicCheck = list->detachChild(list->requireChild("m_PicCheck"));
    if (!pattern || !m_PicCheck)
        return false;
    // The check will be a child of a row, so its place in the list becomes a place within the
    // template. A check at x 310 with a template at x 10 ends up at x 300 in its row.
    m_PicCheck->setPosition(m_PicCheck->getPosition() - pattern->getPosition());
    list->setVernier(requireChild<PanelVernier>("m_PanelContent/m_PanelScrollBar"));
    list->setBasePosition(pattern->getPosition(), DynamicallyScrollContainer::SHOWING_TYPE::VERTICAL);

    const auto addRow = [&](const std::string& name) {
        AccountButton* row = m_rows.emplace_back(list->addChildToContainer(cloneWindow(*pattern)));
        row->setText(name);
        row->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, row] { onRowClicked(*row); });
        return row;
    };
    addRow(locateGetTranslation("Guest Login"))->setGuest(true);
    for (const std::string& name : ISystemUtil::getInstance().getAccounts())
        addRow(name);

    HandlerRole::getInstance().registerEvent(HandlerRoleEvent::ROLE_INITIALIZED, this,
                                             &MsgBoxChooseAccount::updateChooseAccount);
    // Binding changes the account with no new login.
    HandlerRole::getInstance().registerEvent(HandlerRoleEvent::CHAGED_LOGIN_PLATFORM, this,
                                             &MsgBoxChooseAccount::updateChooseAccount);
    return true;
}

void MsgBoxChooseAccount::updateChooseAccount()
{
    // The check leaves its old row first, so it stays off when no row matches. m_PicCheck still
    // owns it; the rows get a bare pointer.
    m_PicCheck->removeFromParent();
    const std::string& account = AccountMgr::getInstance().getCurrentAccount().account;
    // An empty account name stands for the guest, who is found by flag because that row's text is
    // a translated label.
    const auto current = std::ranges::find_if(
        m_rows, [&](const AccountButton* row) { return account.empty() ? row->isGuest() : row->getText() == account; });
    if (current != m_rows.end())
        (*current)->addChild(m_PicCheck.get());
}

void MsgBoxChooseAccount::onShow()
{
    m_ChosenAccount.clear();
}

void MsgBoxChooseAccount::onRowClicked(const AccountButton& row)
{
    // Both values are stored before finish, so the listener can read them. For the guest row the
    // text is the label and no account name, so isGuestChosen has to be asked too.
    m_ChosenAccount = row.getText();
    m_IsGuestChosen = row.isGuest();
    finish(MsgBoxEvent::BUTTON::OK);
}
