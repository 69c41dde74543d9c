/*
 * Shows one machine's state and turns touches on the card into requests to the handler. The
 * buttons send the current machine id, and the handler's events for that machine make the card
 * read the state again. Most refreshes go through updateBtnState, which hides the parts that
 * depend on the state, stops the timer and then shows what the new state calls for. The active
 * flag gates the timer, the shine and the dig animation, so a card can be refreshed off screen
 * without starting them.
 */
#include "game/modules/game_events/gold_washing/PanelGoldWashingItem.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/effects/LoopingClips.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/modules/common/PanelCommonRewadItem.h"
#include "game/modules/game_events/gold_washing/DialogBuyComponent.h"
#include "game/modules/game_events/gold_washing/PanelMachinePartItem.h"
#include "game/modules/role/HandlerRole.h"
#include "game/scene/SceneMgr.h"
#include "game/utils/PieceInfoID.h"
#include "game/utils/StringFormater.h"
#include "game/utils/TimerDispatcher.h"
#include "ui/CoordinateUtil.h"
#include "ui/IScreen.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

#include <algorithm>
#include <utility>

namespace {

HandlerGoldWashing& mine()
{
    return HandlerGoldWashing::getInstance();
}

}  // namespace

// The constructor and destructor are defined here because the header only forward-declares
// PanelCommonRewadItem, and destroying the bag's unique_ptr members needs the complete type.
PanelGoldWashingItem::PanelGoldWashingItem() = default;
PanelGoldWashingItem::~PanelGoldWashingItem() = default;

bool PanelGoldWashingItem::postAttachedFromXml()
{
    m_PicGoldDigger = requireChild<Picture>("m_PicGoldDigger");
    m_PanelAnim = m_PicGoldDigger->requireChild("m_PanelAnim");
    m_LblName = requireChild<Label>("m_LblName");
    m_LblState = requireChild<Label>("m_LblState");
    m_PanelDigProgress = requireChild("m_PanelDigProgress");
    m_PanelProgressBar = m_PanelDigProgress->requireChild("m_PanelProgressBar");
    m_LblDigLeftTime = m_PanelDigProgress->requireChild<Label>("m_LblDigLeftTime");
    m_LblStatic = m_PanelDigProgress->requireChild<Label>("m_LblStatic");
    // Kept because updateDigReward centres this label when the bag is full and must be able to put
    // it back.
    m_staticHome = m_LblStatic->getPosition();
    m_PanelRewardShow = requireChild("m_PanelRewardShow");
    m_LblRewardCount = m_PanelRewardShow->requireChild<Label>("m_LblRewardCount");
    m_PicReward = m_PanelRewardShow->requireChild<Picture>("m_PicReward");
    bindBag();
    bindParts();

    using Event = HandlerGoldWashingEvent;
    listenForMachine(Event::EVENT_SYNC_MACHINE_STATE, &PanelGoldWashingItem::updateBtnState);
    listenForMachine(Event::EVENT_UPDATE_DIG_REWARD, &PanelGoldWashingItem::updateDigReward);
    listenForMachine(Event::EVENT_BUY_PART_RET, &PanelGoldWashingItem::onPartBought);
    listenForMachine(Event::EVENT_COLLECT_REPAIR_REWARD_RET, &PanelGoldWashingItem::onGatherRewardPaid);
    listenForMachine(Event::EVENT_COLLECT_DIG_REWARD_RET, &PanelGoldWashingItem::onBagCollected);
    return true;
}

// Pairs each bag place with its flyer. The flyers are detached here and owned by the card, so they
// stay out of the layout until onBagCollected puts them on the scene. The button and the mask both
// send the same collect request.
void PanelGoldWashingItem::bindBag()
{
    m_PanelGoldWashingRun = requireChild("m_PanelGoldWashingRun");
    IWindow& area = *m_PanelGoldWashingRun;
    for (size_t index = 0; index < m_bag.size(); ++index) {
        m_bag[index] = {
            area.requireChild<PanelCommonRewadItem>(strformat("m_PanelRewardItem%d", index)),
            area.detachChild(area.requireChild<PanelCommonRewadItem>(strformat("m_PanelDigRewardShow%d", index))),
        };
    }
    m_BtnCollectDigRewrad = area.requireChild("m_BtnCollectDigRewrad");
    m_LblGetDigReward = m_BtnCollectDigRewrad->requireChild("m_LblGetDigReward");
    bindRequest(m_BtnCollectDigRewrad, &HandlerGoldWashing::requestCollectDigReward);
    bindRequest(area.requireChild("m_BtnMask"), &HandlerGoldWashing::requestCollectDigReward);
}

void PanelGoldWashingItem::bindParts()
{
    m_PanelParts = requireChild("m_PanelParts");
    for (size_t index = 0; index < m_parts.size(); ++index) {
        auto* cell = m_PanelParts->requireChild<PanelMachinePartItem>(strformat("m_PanelMachinePartItem%d", index));
        // The part id is read from the cell at the time of the touch, so this binding stays right
        // when updateParts gives the cell another part.
        cell->registerEvent(TouchEvent::TOUCH_EVENT_END, this, [this, cell] { onPartTouched(*cell); });
        m_parts[index] = cell;
    }
    m_BtnRepair = m_PanelParts->requireChild("m_BtnRepair");
    m_BtnCollectGatherReward = m_PanelParts->requireChild("m_BtnCollectGatherReward");
    m_PanelGatherRewardInBtn = m_BtnCollectGatherReward->requireChild<PanelCommonRewadItem>("m_PanelGatherRewardInBtn");
    bindRequest(m_BtnRepair, &HandlerGoldWashing::requestRepairMachine);
    bindRequest(m_BtnCollectGatherReward, &HandlerGoldWashing::requestCollectGatherReward);
}

// The machine id is read at the click, not at binding: buttons are bound before setMachinedId is
// first called, and a card may later be given another machine.
void PanelGoldWashingItem::bindRequest(IWindow* button, void (HandlerGoldWashing::*request)(int32_t))
{
    button->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, request] { (mine().*request)(m_machineId); });
}

// Each card hears the events of all machines and acts only on its own. The test for 0 matters: a
// card without a machine has id 0, and EVENT_COLLECT_DIG_REWARD_RET carries 0 when nothing was
// collected, so the two would otherwise match.
void PanelGoldWashingItem::listenForMachine(std::string_view id, void (PanelGoldWashingItem::*handler)())
{
    mine().registerEvent(id, this, [this, handler](const HandlerGoldWashingEvent& event) {
        if (m_machineId != 0 && event.value == m_machineId)
            (this->*handler)();
    });
}

void PanelGoldWashingItem::setMachinedId(int32_t machineId)
{
    // Set first, since the lookups in both updates below go by it. With no configuration for the
    // id, the picture and name stay as they were.
    m_machineId = machineId;
    if (const HandlerGoldWashing::MACHINE_CFG_tag* config = mine().findMachineCfgById(machineId)) {
        m_PicGoldDigger->setPieceInfo(config->imageId);
        m_PicGoldDigger->setPosition(config->position);
        m_PanelAnim->setPosition(config->digPosition);
        m_LblName->setText(locateGetTranslation(config->name));
    }
    updateBtnState();
    updateParts();
}

void PanelGoldWashingItem::onEnterScreen()
{
    // Must come before the refresh: an inactive card starts no timer, shine or animation, so what
    // earlier refreshes skipped is started here.
    m_active = true;
    updateBtnState();
    updateParts();
}

void PanelGoldWashingItem::onExitScreen()
{
    m_active = false;
    stopWorkTimer();
    showShine(false);
    showDigAnimation(false);
}

void PanelGoldWashingItem::updateBtnState()
{
    // Everything is hidden first, so each state has only to show its own parts and nothing lingers
    // from the state before.
    for (IWindow* part :
         {m_BtnCollectGatherReward, m_PanelGoldWashingRun, m_PanelDigProgress, m_BtnRepair, m_PanelParts})
        part->setVisible(false);
    m_PicGoldDigger->setEnable(false);
    // Stopping here keeps a repeated refresh while working from scheduling a second timer, whose
    // id would overwrite the first and leave that one running.
    stopWorkTimer();

    const HandlerGoldWashing::MachineInfo* machine = mine().getMachineInfoById(m_machineId);
    if (!machine) {
        m_LblState->setText("");
        return;
    }
    switch (machine->state) {
    case MachineState::Working: showWorking(*machine); break;
    case MachineState::Broken: showBroken(*machine); break;
    // The repair button is a child of the parts panel, so both must be visible. It is shown in
    // this state only.
    case MachineState::GatheringComplete:
        m_LblState->setText(locateGetTranslation("Gather Complete"));
        m_BtnRepair->setVisible(true);
        m_PanelParts->setVisible(true);
        break;
    }
}

void PanelGoldWashingItem::showWorking(const HandlerGoldWashing::MachineInfo& machine)
{
    m_PanelGoldWashingRun->setVisible(true);
    m_PanelDigProgress->setVisible(true);
    m_PicGoldDigger->setEnable(true);
    // Needed by updateWorkTime, which startWorkTimer calls at once.
    m_digPeriod = machine.digPeriod;
    showDigAnimation(machine.digSeconds > 0);
    // Comes after the animation is started, because a full bag stops it again.
    updateDigReward();
    startWorkTimer();
}

void PanelGoldWashingItem::showBroken(const HandlerGoldWashing::MachineInfo& machine)
{
    showDigAnimation(false);
    // The bag lies where the parts do, and must be emptied first.
    const bool bagWaits = mine().isBagHasRewardUnCollect(m_machineId);
    // Waiting rewards count as not complete even when all parts are held, so the gather reward can
    // be collected only after the bag is emptied.
    const bool complete = !bagWaits && mine().isGatherComplete(m_machineId);
    m_LblState->setText(locateGetTranslation(complete ? "Gather Complete" : "Need Repair"));
    m_PanelGoldWashingRun->setVisible(bagWaits);
    updateDigReward();

    m_PanelParts->setVisible(!bagWaits);
    // Sits inside the parts panel, so it is still unseen while the bag waits. Once the panel
    // shows, the button appears but stays disabled until the parts are complete.
    m_BtnCollectGatherReward->setVisible(true);
    m_BtnCollectGatherReward->setEnable(complete);
    m_PanelGatherRewardInBtn->setReward({.type = machine.gatherRewardType, .count = machine.gatherRewardCount});
}

void PanelGoldWashingItem::updateParts()
{
    const HandlerGoldWashing::MachineInfo* machine = mine().getMachineInfoById(m_machineId);
    for (size_t index = 0; index < m_parts.size(); ++index) {
        if (machine && index < machine->partsNeeded.size()) {
            // The need must be set before the part id, because setPartId colours the count against
            // it. A machine needing three parts fills cells 0 to 2 and resets cell 3.
            m_parts[index]->setNeedCount(machine->partsNeeded[index].countNeeded);
            m_parts[index]->setPartId(machine->partsNeeded[index].partId);
        } else {
            m_parts[index]->reset();
        }
    }
}

void PanelGoldWashingItem::updateDigReward()
{
    const std::vector<_ST_REWARD>& rewards = mine().getBagRewardInfo(m_machineId);
    for (size_t index = 0; index < m_bag.size(); ++index) {
        if (index < rewards.size())
            m_bag[index].content->setReward(rewards[index]);
        else
            m_bag[index].content->reset();
    }

    // With kBagSize at 2, one reward keeps the countdown caption in its layout place, while a
    // second switches the caption, centres it and stops the digging. The animation is not
    // restarted here; that is left to showWorking.
    if (rewards.size() < HandlerGoldWashing::kBagSize) {
        m_LblStatic->setText(locateGetTranslation("Rewards in:"));
        m_LblStatic->setPosition(m_staticHome);
    } else {
        m_LblStatic->setText(locateGetTranslation("Rewards are ready!"));
        CoordinateUtil::centerWindowToParent(m_LblStatic);
        showDigAnimation(false);
    }
    m_LblGetDigReward->setVisible(!rewards.empty());
    m_BtnCollectDigRewrad->setWindowState(WINDOW_STATE_VIRTUAL, rewards.empty());
    showShine(!rewards.empty());
}

// Safe to call on every refresh: a shine already running is left alone and does not jump back to
// its start. Turning it off also restores the alpha, since cancelling may stop the pulse midway.
void PanelGoldWashingItem::showShine(bool show)
{
    constexpr Color kBright{1.2f, 1.2f, 1.2f, 1.2f};
    if (!show || !m_active) {
        m_shine.cancel();
        m_BtnCollectDigRewrad->setAlpha(1);
    } else if (!m_shine.isActive()) {
        m_shine.run(UiAnimationUtil::getShineAction(m_BtnCollectDigRewrad, 0, act::kForever, 0.6f,
                                                    UiAnimationUtil::DEFAULT_SHINE_COLOR_FROM, kBright));
    }
}

void PanelGoldWashingItem::showDigAnimation(bool show)
{
    if (!show || !m_active) {
        m_PanelAnim->removeAllNodes();
        // Cleared together with the nodes, because a clip still held here would make the next
        // start be skipped.
        m_digClip = nullptr;
    } else if (!m_digClip) {
        m_digClip = LoopingClips::play("movie_clips/wajueji.xml", *m_PanelAnim, Effect::kFollowing, {0, 70});
    }
}

void PanelGoldWashingItem::startWorkTimer()
{
    if (!m_active)
        return;
    // Fills the labels and the bar straight away, without waiting for the timer.
    updateWorkTime();
    m_workTimerId = TimerDispatcher::getInstance().scheduleTimerFunction(this, &PanelGoldWashingItem::updateWorkTime, 1,
                                                                         TimerDispatcher::kForever);
}

void PanelGoldWashingItem::stopWorkTimer()
{
    // The id is zeroed as it is handed over, so a second stop does not pass on a stale id.
    TimerDispatcher::getInstance().unScheduleTimerFunction(std::exchange(m_workTimerId, 0));
    setDigProgress(0);
}

void PanelGoldWashingItem::updateWorkTime()
{
    m_LblState->setText(locateGetTranslation("Drill Lifespan: ") +
                        StringFormater::strFormatTimeString(mine().getRemainWorkTime(m_machineId)));

    const int32_t secondsLeft = mine().getRemainDigTime(m_machineId);
    m_LblDigLeftTime->setVisible(secondsLeft > 0);
    m_LblDigLeftTime->setText(StringFormater::strFormatTimeString2(secondsLeft));
    // With a period of 60 and 45 seconds left the bar stands at 1 - 45/60 = 0.25. At 0 left, or at
    // the full 60 or more, it is empty. The strict bounds also rule out a division by a period of
    // 0.
    const bool underWay = secondsLeft > 0 && secondsLeft < m_digPeriod;
    setDigProgress(underWay ? 1 - static_cast<float>(secondsLeft) / static_cast<float>(m_digPeriod) : 0);
}

void PanelGoldWashingItem::setDigProgress(float fraction)
{
    const Size area = m_PanelDigProgress->getSize();
    // The bar is cut, not squeezed: at 0.25 an area 200 wide shows its left 50.
    m_PanelProgressBar->setClipRect(Rect{0, 0, area.width * fraction, area.height});
}

void PanelGoldWashingItem::onPartTouched(const PanelMachinePartItem& cell) const
{
    // A cell that was reset has part id 0, and there is nothing to buy for it.
    if (cell.getPartId() == 0)
        return;
    DialogBuyComponent& dialog = DialogBuyComponent::getInstance();
    dialog.show();
    dialog.setupUi(cell.getPartId(), m_machineId);
}

// A bought part may complete the set, which changes the state text and enables the collect button.
// The cells follow the part counts through events of their own.
void PanelGoldWashingItem::onPartBought()
{
    if (mine().getBuyResult() == HandlerGoldWashing::BUY_RESULT::BOUGHT)
        updateBtnState();
}

void PanelGoldWashingItem::onGatherRewardPaid()
{
    const _ST_REWARD& reward = mine().getGatherReward();
    m_LblRewardCount->setText(strformat("+ %d", reward.count));
    m_PicReward->setPieceInfo(PieceInfoID::getRewardIcon(static_cast<int32_t>(reward.type)));
    // The repair button's position is relative to the parts panel, so the two are added to get a
    // place within the card.
    m_gatherRise.play(*m_PanelRewardShow, m_PanelParts->getPosition() + m_BtnRepair->getPosition());
    HandlerRole::getInstance().notifyCoinsCrinkle(reward);
}

void PanelGoldWashingItem::onBagCollected()
{
    updateBtnState();
    // On the scene itself, so that the list does not clip them.
    IScreen* scene = SceneMgr::getInstance().getScene(SCENE_IDS::EVENT_CENTER);
    const std::vector<HandlerGoldWashing::DugReward>& collected = mine().getCollectedRewards();
    for (size_t index = 0; index < std::min(collected.size(), m_bag.size()); ++index) {
        // The scene is given a bare pointer and the card keeps ownership of the flyer. It starts
        // from the screen position of its bag place, since it is no longer laid out inside the
        // card.
        const auto& [content, flyer] = m_bag[index];
        if (!scene || !flyer)
            return;
        flyer->setReward(collected[index].reward);
        scene->addChild(flyer.get());
        m_bagRises[index].play(*flyer, content->getScreenPosition());
    }
}
