/*
 * Shows one icon of the lobby's menu: its picture, lock, download bar and marks.
 * postAttachedFromXml() finds the children and must run before anything else here.
 * setThemeIconInfo() then fills the icon from the handler's record, and can do so again for
 * another theme. After that, setLoadingProgress() moves only the bar and showUnlockCase() only the
 * hint on the lock, while a tap is passed on as an event.
 */
#include "game/modules/slot/lobby/PanelLobbyIcon.h"

#include "base/Format.h"
#include "game/custom_controls/TouchableButton.h"
#include "game/loader/ThemeResMgr.h"
#include "game/utils/GameDefine.h"
#include "ui/action/Actions.h"
#include "ui/resources/UiResMgr.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/ProgressBarH.h"

namespace {

constexpr std::string_view kComingSoonStyle = "bs_slots_lobby_icon_comming";
constexpr float kHiddenHintX = -250;
constexpr float kHintSlideTime = 0.5f;
constexpr float kHintStayTime = 3;
constexpr int kFullBar = 100;

}  // namespace

bool PanelLobbyIcon::postAttachedFromXml()
{
    m_BtnIcon = requireChild<TouchableButton>("m_BtnIcon");
    m_BtnIcon->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                             [this] { dispatchEvent(PanelLobbyIconEvent(PanelLobbyIconEvent::ICON_CLICKED)); });
    m_PbrDownloadProgress = requireChild<ProgressBarH>("m_PbrDownloadProgress");
    m_PanelLock = requireChild<Panel>("m_PanelLock");
    m_PanelCaseFbLogin = m_PanelLock->requireChild<Panel>("m_PanelCaseFbLogin");
    m_PanelCaseOther = m_PanelLock->requireChild<Panel>("m_PanelCaseOther");
    m_PanelCaseAction = m_PanelCaseOther->requireChild<Panel>("m_PanelCaseAction");
    m_PanelCaseAction->requireChild<Label>("m_LbCase");
    m_LbCaseValue = m_PanelCaseAction->requireChild<Label>("m_LbCaseValue");
    // Read while the hint still stands where the layout put it; showLock() moves it out of sight
    // later.
    m_hintPosition = m_PanelCaseAction->getPosition();
    m_PicUnlock = requireChild<Picture>("m_PicUnlock");
    m_PicRecommendBg = requireChild<Picture>("m_PicRecommendBg");

    // No theme has these marks yet.
    requireChild<Label>("m_PicCountdown/m_LbCountDown")->setText({});
    for (const char* id : {"m_PicCountdown", "m_PicEventLogo", "m_PicFeature"})
        requireChild<Picture>(id)->setVisible(false);
    return true;
}

void PanelLobbyIcon::setThemeIconInfo(int32_t lobbyThemeId)
{
    // Cleared first, so that an icon without a theme ignores setLoadingProgress().
    m_themeId = GameDefine::INVALID_THEME_ID;
    m_lobbyThemeId = lobbyThemeId;
    // A hint still sliding for the previous theme would go on moving the panel that showLock() is
    // about to put back.
    m_hint.cancel();
    if (lobbyThemeId == 0) {
        m_BtnIcon->setBgStyle(kComingSoonStyle);
        for (IWindow* mark : std::array<IWindow*, 4>{m_PbrDownloadProgress, m_PanelLock, m_PicUnlock, m_PicRecommendBg})
            mark->setVisible(false);
        return;
    }

    const auto* record = HandlerSlotLobby::getInstance().getThemeInfoSynthesizeFromLobbyThemeId(lobbyThemeId);
    if (!record)
        return;
    m_themeId = record->theme.themeId;
    m_shortcut = record->shortcut;
    showPicture(record->theme.resourceId);
    showLock(*record);
    m_PbrDownloadProgress->setProgress(0, kFullBar);
    // The bar stands for a download still to come: only for an unlocked theme beyond the default
    // one whose resources are not up to date. A locked theme shows its lock instead.
    m_PbrDownloadProgress->setVisible(record->isUnlocked() && m_themeId > GameDefine::DEFAULT_THEME_ID &&
                                      !ThemeResMgr::getInstance().checkThemeResUpToDate(record->theme.resourceId));
    // Marks a theme that is unlocked but not yet entered, and only on its own icon.
    m_PicUnlock->setVisible(record->isUnlocked() && !record->wasEntered() && !m_shortcut);
    m_PicRecommendBg->setVisible(m_shortcut);
}

void PanelLobbyIcon::showPicture(int32_t resId)
{
    const std::string style = strformat("bs_slots_lobby_icon%02d", resId);
    // A theme whose picture is not among the loaded styles looks like one that is yet to come.
    m_BtnIcon->setBgStyle(UiResMgr::getInstance().hasGraphicsStyle(style) ? style : kComingSoonStyle);
}

void PanelLobbyIcon::showLock(const HandlerSlotLobby::THEME_INFO_SYNTHESIZE_tag& record)
{
    // A social lock has a panel of its own; every other type shares the one with the level.
    const bool social = record.getLockType() == HandlerSlotLobby::LOCK_TYPE::SOCIAL_LOGIN;
    m_PanelLock->setVisible(!record.isUnlocked());
    m_PanelCaseFbLogin->setVisible(social);
    m_PanelCaseOther->setVisible(!social);
    // This place also means "not showing" to isShowing(), so it has to be restored exactly.
    m_PanelCaseAction->setPosition(hiddenHintPosition());
    m_PanelCaseAction->setVisible(false);
    m_LbCaseValue->setInt(record.theme.unlockLevel);
}

void PanelLobbyIcon::setLoadingProgress(float progress)
{
    if (m_themeId <= GameDefine::DEFAULT_THEME_ID)
        return;
    // `progress` is a fraction: 0.456 is cut to 45 of 100, and from 1 on the bar disappears.
    m_PbrDownloadProgress->setVisible(progress < 1);
    m_PbrDownloadProgress->setProgress(static_cast<int>(progress * kFullBar), kFullBar);
}

Point PanelLobbyIcon::hiddenHintPosition() const
{
    return {kHiddenHintX, m_hintPosition.y};
}

bool PanelLobbyIcon::isShowing() const
{
    return m_PanelCaseAction->getPosition().x > kHiddenHintX;
}

void PanelLobbyIcon::showUnlockCase(bool show)
{
    using namespace act;
    // `show` as false does not cut a hint short. isActive() is needed besides isShowing(), because
    // a hint that has just started may not have left its hidden place yet.
    if (!show || isShowing() || m_hint.isActive())
        return;
    const auto slide = [this](TweenUtil::EASE_TYPE ease, Point from, Point to) {
        return eased(TweenUtil::TWEEN_TYPE_CIRCULAR, ease, moveTo(m_PanelCaseAction, from, to, kHintSlideTime));
    };
    m_PanelCaseAction->setVisible(true);
    // The whole hint takes 4 seconds: 0.5 in, 3 at rest and 0.5 out. It ends at the hidden
    // position, which lets the next one start.
    m_hint.run(sequence(slide(TweenUtil::EASE_OUT, hiddenHintPosition(), m_hintPosition), delay(kHintStayTime),
                        slide(TweenUtil::EASE_IN, m_hintPosition, hiddenHintPosition()),
                        call([this] { m_PanelCaseAction->setVisible(false); })));
}

void PanelLobbyIcon::updateBtnMaskSize()
{
    // The hint is visible only at exactly full scale and while it is running. On a scaled icon it
    // keeps sliding unseen, and another call at full scale brings it back if it has not ended.
    m_PanelCaseAction->setVisible(getScale().x == 1 && m_hint.isActive());
}
