/*
 * Shows a reward as a badge and builds the step in which it rises. setReward() turns the kind into
 * pictures and an amount through show(); createRisingATL() returns a timeline that puts the badge
 * on a host, moves it through two stages and takes it off again. The event picture is hidden
 * during the rise and can be given away, so the code that changes it checks for null.
 */
#include "game/modules/in_game/PanelSpecialReward.h"

#include "game/utils/GameDefine.h"
#include "game/utils/PieceInfoID.h"
#include "ui/action/Actions.h"
#include "ui/layout/UiParser.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

namespace {

constexpr float kTextScale = 1.8f;
constexpr float TIME_RISING1 = 4 * GameDefine::SWF_FRAME_TIME;
constexpr float TIME_RISING2 = 11 * GameDefine::SWF_FRAME_TIME;
constexpr Point OFFSET_RISING1{0, -50};
constexpr Point OFFSET_RISING2{0, -100};

}  // namespace

bool PanelSpecialReward::onCreated()
{
    return UiParser::getInstance().attachFromFile("ui/huds/1280x720/specialReward.xml", this);
}

bool PanelSpecialReward::postAttachedFromXml()
{
    m_PicCoin = requireChild<Picture>("m_PicCoin");
    m_PicEventType = requireChild<Picture>("m_PicEventType");
    m_LabelCoins = requireChild<Label>("m_LabelCoins");
    m_LabelCoinsBg = requireChild<Label>("m_LabelCoinsBg");
    m_LabelSign = requireChild<Label>("m_LabelSign");
    m_LabelSignBg = requireChild<Label>("m_LabelSignBg");
    for (Label* label : {m_LabelCoins, m_LabelCoinsBg}) {
        label->setScale(kTextScale);
        // Anchored at the left edge, so a longer amount grows to the right.
        label->setAchorPoint({0, 0.5f});
    }
    for (Label* label : {m_LabelSign, m_LabelSignBg}) {
        label->setScale(kTextScale);
        label->setText("+");
    }
    return true;
}

void PanelSpecialReward::setReward(const REWARD_tag& reward)
{
    m_reward = reward;
    // CASH reaches the fourth branch only when it was not won. A CHEST, won or not, ends in the
    // last one with an amount of 0.
    if (reward.won && reward.kind == KIND::COINS)
        show("formal_icon_a14", PieceInfoID::ICON_COIN, reward.coins);
    else if (reward.won && reward.kind == KIND::LUCKY_SEVEN)
        show(PieceInfoID::ICON_7, PieceInfoID::ICON_COIN, reward.coins);
    else if (reward.won && reward.kind == KIND::CASH)
        show(PieceInfoID::ICON_CASH, PieceInfoID::ICON_CASH, reward.cash);
    else if (reward.kind == KIND::CASH)
        show(PieceInfoID::ICON_DOUBLE_EXP, PieceInfoID::ICON_DOUBLE_EXP, reward.bonus);
    else
        show("null", "null", 0);
}

void PanelSpecialReward::show(std::string_view eventPiece, std::string_view icon, int64_t amount)
{
    if (m_PicEventType)
        m_PicEventType->setPieceInfo(eventPiece);
    m_PicCoin->setPieceInfo(icon);
    m_LabelCoins->setInt64(amount);
    m_LabelCoinsBg->setInt64(amount);
}

void PanelSpecialReward::setTextAlpha(float alpha)
{
    for (Label* label : {m_LabelSign, m_LabelSignBg, m_LabelCoins, m_LabelCoinsBg})
        label->setAlpha(alpha);
}

void PanelSpecialReward::showEventType(bool show)
{
    if (m_PicEventType)
        m_PicEventType->setVisible(show);
}

std::unique_ptr<Picture> PanelSpecialReward::giveOverEventTypePicture()
{
    // The member is cleared in the same step, so later calls skip the picture and a second call
    // here has nothing to detach.
    return detachChild(std::exchange(m_PicEventType, nullptr));
}

engine::Ref<TimeLine> PanelSpecialReward::createRisingATL(const WeakRef<IWindow>& host, Point centre, float floatAwayAt,
                                                          std::string name)
{
    // Turns the centre into a corner: for a centre of (200, 150) and a size of (80, 40) the badge
    // starts at (160, 130).
    const Point start = centre - halfOf(getSize());
    const auto appear = [this, host, start] {
        if (host)
            host->addChild(this);
        setPosition(start);
        setAlpha(0);
        showEventType(false);
    };
    const auto rise = [this, start](Point from, Point to, float alphaFrom, float alphaTo, float duration) {
        return atl::play(this, act::combine(act::moveTo(this, start + from, start + to, duration),
                                            act::alphaTo(this, alphaFrom, alphaTo, duration)));
    };

    auto step = atl::call(this, appear, std::move(name));
    // Carries the badge's changing alpha over to its four labels after an update.
    step->setOnPostUpdate([this] { setTextAlpha(getAlpha()); });
    // An aborted step cleans up too: the badge leaves its host and its event picture is made
    // visible again.
    step->setOnStopOrAbort([this] {
        removeFromParent();
        showEventType(true);
    });
    step->addSubTimeLine(rise({}, OFFSET_RISING1, 0, 1, TIME_RISING1));
    // Sets out from the offset where the first stage ends, 50 above the start, so the badge does
    // not jump. A floatAwayAt below TIME_RISING1 would have both stages moving it at once.
    step->addSubTimeLine(rise(OFFSET_RISING1, OFFSET_RISING2, 1, 0, TIME_RISING2), nullptr, floatAwayAt);
    return step;
}
