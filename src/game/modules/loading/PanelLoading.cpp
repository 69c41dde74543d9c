/*
 * Shows start-up progress as text and runs the logo animation beside it. Attaching binds the
 * labels and gathers the logo's windows into m_logo, which playLogoAnim hands to a new LoadingATL.
 * The base class then drives updatePercent, and onLoadingEnded stops the animation and frees
 * textures.
 */
#include "game/modules/loading/PanelLoading.h"

#include "base/Deployment.h"
#include "base/Format.h"
#include "base/Localization.h"
#include "base/Url.h"
#include "engine/TextureCache.h"
#include "game/app/Lottaroo.h"
#include "game/custom_controls/LabelLoading.h"
#include "game/custom_controls/ProgressHighLightBar.h"
#include "game/modules/in_game/PictureShine.h"
#include "game/modules/login/AccountMgr.h"
#include "game/modules/login/HandlerLogin.h"
#include "game/platform/ISystemUtil.h"
#include "protocol/LocalMessages.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiEvents.h"
#include "ui/UiSystem.h"
#include "ui/widgets/Button.h"

bool PanelLoading::postAttachedFromXml()
{
    requireChild("m_PicBingo")->setVisible(false);
    m_LblDetail = requireChild<Label>("m_LblDetail");
    m_LblMsg = requireChild<LabelLoading>("m_PanelMsg/m_LblMsg");
    m_LblPercent = requireChild<Label>("m_PanelMsg/m_LblPercent");

    auto* bar = requireChild<ProgressHighLightBar>("m_PanelLoadingBar/m_PanelProgressBar");
    bar->setHighLightOffet(5, 0);
    bar->setProgress(0.0f);
    // This screen reports its progress through the percentage label, so the bar stays at zero and
    // out of sight.
    bar->setVisible(false);

    bindLogo();

    IWindow* liveSupport = requireChild("m_PanelLiveSupport");
    liveSupport->requireChild<Button>("m_BtnLiveChat")
        ->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelLoading::onBtnLiveChatClicked);

    // Centres the panel first; the live support and hint windows are then placed against the
    // screen.
    fitToDevice();
    CoordinateUtil::adjustPosition(liveSupport, -1, 0);
    CoordinateUtil::setWindowTopMost(liveSupport);
    CoordinateUtil::setWindowBottom(requireChild("m_PanelHint"));
    return true;
}

void PanelLoading::bindLogo()
{
    IWindow* stage = requireChild("m_PanelParticle");
    auto* shine = stage->requireChild<PictureShine>("m_PicShine");
    const auto shineIndex = static_cast<size_t>(stage->getChildIndex(shine));
    // The twin goes in at the shine's own index, which keeps it at that depth instead of on top of
    // the stage's other children.
    PictureShine* twin = stage->addChild(cloneWindow(*shine), shineIndex);

    m_logo.stage = stage;
    m_logo.picture = stage->requireChild("m_PicLogo");
    // If the twin could not be added, the shine stands in for both, since LoadingATL uses the two
    // pointers without a null check.
    m_logo.shines = {shine, twin ? twin : shine};
    for (size_t i = 0; i < m_logo.fountains.size(); ++i)
        m_logo.fountains[i] = stage->requireChild(strformat("m_PanelParticle%d", i));
    // Has to come last, as it goes through all the pointers gathered above.
    m_logo.hideAll();
}

void PanelLoading::playLogoAnim()
{
    m_logoAnim.run(engine::makeRef<LoadingATL>(m_logo));
}

void PanelLoading::onLoadingStarted()
{
    m_LblMsg->reset();
}

void PanelLoading::updatePercent(float shown, float dt, const std::string& state)
{
    m_LblDetail->setText(state);
    // The cast cuts off the fraction: 0.999 still reads 99%, and 100% waits until the bar is full.
    m_LblPercent->setText(strformat("%d%%", static_cast<int32_t>(shown * 100)));
    // A full bar gets a fixed text; until then the label is updated with the frame time and a word
    // that depends on whether the login is reloading.
    if (shown >= 1.0f)
        m_LblMsg->setText(locateGetTranslation("Loading..."));
    else
        m_LblMsg->update(locateGetTranslation(HandlerLogin::getInstance().isReloading() ? "Reloading" : "Loading"), dt);
}

void PanelLoading::onLoadingEnded()
{
    // Cancelled before the clean-up, so that textures the animation alone was using can count as
    // unused.
    m_logoAnim.cancel();
    UiSystem::getInstance().recycleTextures();
    engine::TextureCache::getInstance().removeUnused();
}

// Back quits the game and is reported as handled; other keys are left to the caller.
bool PanelLoading::onKeyPressed(KEY_CODE code)
{
    if (code != KEY_CODE::BACK)
        return false;
    Lottaroo::endGame();
    return true;
}

void PanelLoading::onBtnLiveChatClicked()
{
    ISystemUtil& system = ISystemUtil::getInstance();
    const auto& account = AccountMgr::getInstance().getCurrentAccount();
    // The order of the arguments must match the placeholders of the configured address, which
    // takes vornId twice.
    const std::string url =
        Url::format(deployment().LIVE_SUPPORT_URL, deployment().GAME_ID, account.token, account.vornId, account.vornId,
                    system.getVersionName(), system.getDeviceModel());
    system.sendLocalMessage(MsgStartActivity::of(url));
}
