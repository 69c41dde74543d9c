/*
 * Shows one reward as an icon with its amount, and builds the pop-in step for this item or for
 * another window.
 */
#include "game/modules/common/PanelCommonRewadItem.h"

#include "game/modules/common/RewardIcon.h"
#include "game/utils/CoinsUtil.h"
#include "game/utils/PieceInfoID.h"
#include "ui/action/Actions.h"
#include "ui/resources/UiResMgr.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

bool PanelCommonRewadItem::postAttachedFromXml()
{
    m_PicType = requireChild<Picture>("m_PicType");
    m_LblValue = requireChild<Label>("m_LblValue");
    return true;
}

void PanelCommonRewadItem::setReward(const _ST_REWARD& reward)
{
    std::string icon = getRewardIcon(reward);
    // Cash gets the big icon only if the panel is more than twice as wide as the normal one: with
    // an icon 60 wide, a panel of 121 gets it and one of 120 does not.
    if (reward.type == RewardType::Cash &&
        getSize().width > 2 * UiResMgr::getInstance().findPieceInfo(icon)->getSize().width)
        icon = PieceInfoID::ICON_CASH_BIG;
    m_PicType->setVisible(true);
    m_PicType->setPieceInfo(icon.empty() ? "null" : icon);
    m_LblValue->setVisible(!icon.empty());
    // Boosts are counted in plain digits; the other types use the coin format.
    m_LblValue->setText(reward.type == RewardType::Boost ? std::to_string(reward.count)
                                                         : CoinsUtil::format9DigitsCoinsStr(reward.count));
}

void PanelCommonRewadItem::reset()
{
    m_LblValue->setText("");
    m_PicType->setPieceInfo("null");
}

engine::Ref<TimeLine> PanelCommonRewadItem::createPopIn(IWindow& window)
{
    // The scale goes to 0 before the window is made visible, so it does not flash at full size
    // before the step starts.
    window.setScale(0);
    window.setVisible(true);
    return atl::play(&window,
                     act::eased(TweenUtil::TWEEN_TYPE_BACK, TweenUtil::EASE_OUT, act::scaleTo(&window, 0, 1, 0.3f)));
}
