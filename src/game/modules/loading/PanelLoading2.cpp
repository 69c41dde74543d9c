/*
 * Shows loading progress on a bar and swaps the logo for the icon of the theme being downloaded.
 * The base class feeds updatePercent, while the icon follows ThemeResMgr's download event,
 * independently of the progress. The glow is added when the panel is entered or a loading starts,
 * whichever comes first.
 */
#include "game/modules/loading/PanelLoading2.h"

#include "base/Format.h"
#include "game/effects/LobbyThemeParticle.h"
#include "game/loader/ThemeResMgr.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/utils/PieceInfoID.h"
#include "ui/resources/UiResMgr.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/ProgressBarH.h"

namespace {

constexpr int32_t kBarSteps = 1000;
constexpr int32_t kFirstSlotThemeId = 1001;
constexpr const char* kComingSoonIcon = "slots_lobby_icon_comming_normal";

}  // namespace

bool PanelLoading2::postAttachedFromXml()
{
    m_LblStatusInfo = requireChild<Label>("m_LblStatusInfo");
    m_PbrProgress = requireChild<ProgressBarH>("m_PbrProgress");
    m_PanelParticle = requireChild<Panel>("m_PanelParticle");
    m_PicLogo = requireChild<Picture>("m_PicLogo");
    fitToDevice();
    ThemeResMgr::getInstance().registerEvent(ThemeResMgrEvent::THEME_RES_DOWNLOAD_START, this,
                                             &PanelLoading2::onThemeDownloadStart);
    return true;
}

void PanelLoading2::onEnterPanel()
{
    // Both paths lead here, so the flag prevents a second glow. It keeps addNode's result, which
    // means that a failed attempt is made again next time.
    if (!m_hasGlow)
        m_hasGlow = m_PanelParticle->addNode(LobbyThemeParticle::create().get(),
                                             NODE_LAYER_FLAG_FRONT | NODE_LAYER_LISTEN_UPDATE);
}

void PanelLoading2::updatePercent(float shown, float /*dt*/, const std::string& state)
{
    m_LblStatusInfo->setText(state);
    // The bar would draw itself again for every step given, moved or not.
    if (const int32_t steps = static_cast<int32_t>(shown * kBarSteps); steps != m_shownSteps) {
        // Progress counts in thousandths: 0.4567 and 0.4569 both give 456, so the second is
        // skipped. The initial -1 matches no step, so even a first 0 is drawn.
        m_shownSteps = steps;
        m_PbrProgress->setProgress(steps, kBarSteps);
    }
}

void PanelLoading2::onThemeDownloadStart(ThemeResMgrEvent& event)
{
    if (event.themeId < 1)
        return;
    // Ids from 1001 up name their icon directly; a smaller one, such as 12, is first turned into a
    // mini game id.
    const int32_t iconId = event.themeId >= kFirstSlotThemeId
                               ? event.themeId
                               : HandlerLobby::getInstance().findMiniGameIdByThemeResId(event.themeId);
    const std::string icon = strformat(PieceInfoID::UNLOCK_SLOT_ID, iconId);
    // A theme without an icon in the loaded resources gets the coming-soon picture.
    m_PicLogo->setPieceInfo(UiResMgr::getInstance().hasPieceInfo(icon) ? icon : kComingSoonIcon);
}
