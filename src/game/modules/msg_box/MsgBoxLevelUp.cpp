/*
 * Shows waiting levels one at a time, oldest first, with a short animation and a sound. setupUi
 * adds to m_pendingLevels and onShow takes one from its front: after levels 7 and 8 are added, the
 * first showing has 7 and the second 8.
 */
#include "game/modules/msg_box/MsgBoxLevelUp.h"

#include "game/custom_controls/PanelNumber.h"
#include "game/modules/role/HandlerRole.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundMgr.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Picture.h"

namespace {

constexpr float kStampTime = 0.15f;
constexpr float kEchoTime = 0.15f;
constexpr float kNumberTime = 0.2f;

}  // namespace

bool MsgBoxLevelUp::onInitialized()
{
    bindEndButton("m_BtnContinue", MsgBoxEvent::BUTTON::CLOSE);
    m_PicBg = requireChild<Picture>("m_PicBg");
    m_PicLevelTitle = requireChild<Picture>("m_PicLevelTitle");
    m_PicLevelTitleMask = requireChild<Picture>("m_PicLevelTitleMask");
    m_PanelLevelUp = requireChild<PanelNumber>("m_PanelLevelUp");
    m_PicLevelTitleMask->setVisible(false);
    hideCloseBtn();
    setDialogMask(kAnimated, false);
    // Levels still waiting when a role is initialized are dropped, so they are not shown
    // afterwards.
    HandlerRole::getInstance().registerEvent(HandlerRoleEvent::ROLE_INITIALIZED, this,
                                             [this] { m_pendingLevels.clear(); });
    return true;
}

void MsgBoxLevelUp::onShow()
{
    // Calling front on an empty deque is undefined, so a showing with no level waiting skips the
    // number, animation and sound.
    if (m_pendingLevels.empty())
        return;
    m_PanelLevelUp->setValue(m_pendingLevels.front());
    m_pendingLevels.pop_front();
    playShowAct();
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_LEVEL_UP);
}

void MsgBoxLevelUp::onClose()
{
    m_PicBg->removeAllNodes();
}

void MsgBoxLevelUp::playShowAct()
{
    using namespace act;
    // The last showing left the number and mask visible, so they are hidden until the title has
    // landed.
    showNumber(false);
    // The title shrinks from 2 to 1, then the callback reveals the other two. The mask fades as it
    // grows to 1.5, and the number grows from 0.4 to 1, ending 0.05 after the mask.
    m_showAct.run(sequence(scaleTo(m_PicLevelTitle, 2, 1, kStampTime), call([this] { showNumber(true); }),
                           combine(alphaTo(m_PicLevelTitleMask, 0.6f, 0, kEchoTime),
                                   scaleTo(m_PicLevelTitleMask, 1, 1.5f, kEchoTime),
                                   scaleTo(m_PanelLevelUp, 0.4f, 1, kNumberTime))));
}

void MsgBoxLevelUp::showNumber(bool shown)
{
    m_PicLevelTitleMask->setVisible(shown);
    m_PanelLevelUp->setVisible(shown);
}
