/*
 * Shows the profile that HandlerRank last received. The windows are looked up once in
 * onInitialized; setupUi then sets the id, head and name and leaves the six totals to
 * updateBsseInfo. Only the id and head come in as arguments, while the name and totals are read
 * from the handler, so its answer must be stored before setupUi is called.
 */
#include "game/modules/rank/DialogRankProfile.h"

#include "game/custom_controls/UserImage.h"
#include "game/modules/rank/HandlerRank.h"
#include "game/utils/CoinsUtil.h"
#include "game/utils/PieceInfoID.h"
#include "ui/widgets/Label.h"

bool DialogRankProfile::onInitialized()
{
    m_PanelMask = requireChild("m_PanelMask");
    m_PanelMask->setBgStyle(PieceInfoID::DEFAULT_MODAL_SCREEN_BGSTYLE);
    m_PicHead = requireChild<UserImage>("m_PanelRoleInfo/m_PicHeadBg/m_PicHead");
    m_LblVornId = requireChild<Label>("m_PanelRoleInfo/m_LblVornId");
    m_LblPlayerName = requireChild<Label>("m_LblPlayerName");
    m_PanelRankInfo = requireChild("m_PanelRankInfo");
    return true;
}

void DialogRankProfile::setupUi(int64_t playerId, int32_t headId)
{
    if (!isInitialized())
        return;
    m_LblVornId->setInt64(playerId);
    if (headId < 1)
        m_PicHead->setVornId(playerId);
    else
        m_PicHead->setSystemHeadId(headId);
    // The profile event brings no name, so this is the one that requestRankProfile stored when it
    // asked.
    m_LblPlayerName->setText(HandlerRank::getInstance().getSearchName());
    updateBsseInfo();
}

void DialogRankProfile::updateBsseInfo()
{
    // Paths are relative to m_PanelRankInfo, not to the dialog.
    const auto showFigure = [this](std::string_view path, int32_t figure) {
        m_PanelRankInfo->requireChild<Label>(path)->setText(CoinsUtil::format9DigitsCoinsStr(figure));
    };
    const MsgRankQueryProfileAck::Totals& totals = HandlerRank::getInstance().getProfileInfo();
    showFigure("m_Panel1/m_LblTotalBingos", totals.bingos);
    showFigure("m_Panel2/m_LblTotalCostCoins", totals.coinsSpent);
    showFigure("m_Panel3/m_LblTotalGetExp", totals.experience);
    showFigure("m_Panel4/m_LblTotalBingosThisMonth", totals.monthBingos);
    showFigure("m_Panel5/m_LblTotalCostCoinsThisMonth", totals.monthCoinsSpent);
    showFigure("m_Panel6/m_LblTotalGetExpThisMonth", totals.monthExperience);
}
