/*
 * Picks the picture for a slot icon or a boost, and does so again only when the ids change. The
 * names of a theme's pictures come from its resource id, which the lobby's handler supplies.
 */
#include "game/modules/slot/in_game/RollIcon.h"

#include "base/Format.h"
#include "game/modules/prop/PropPicture.h"
#include "game/modules/slot/in_game/SlotClips.h"
#include "game/modules/slot/in_game/SlotGrid.h"
#include "game/modules/slot/lobby/HandlerSlotLobby.h"

RollIcon::RollIcon() = default;
RollIcon::~RollIcon() = default;

void RollIcon::setIcon(int32_t themeId, int32_t iconId)
{
    if (themeId == m_themeId && iconId == m_iconId)
        return;
    m_themeId = themeId;
    m_iconId = iconId;
    const std::string piece = getIconPieceInfo(themeId, iconId);
    setPieceInfo(piece.empty() ? "null" : piece);
}

void RollIcon::setIcon(int32_t boostId)
{
    if (assignIfChanged(m_boostId, boostId))
        showProp(*this, boostId);
}

std::string RollIcon::getIconPieceInfo(int32_t themeId, int32_t iconId)
{
    // Must precede the range check, since the gem lies beyond the ordinary icons. It looks the
    // same in every theme.
    if (iconId == SlotGrid::kGemIcon)
        return "ingame_icon_gem";
    if (iconId <= GameDefine::ICON_ID_INVALID || iconId > GameDefine::NUM_ICONS)
        return {};
    // Resource id 1001 and icon 3 give "ingame_icon_1001_03".
    return strformat("ingame_icon_%02d_%02d", HandlerSlotLobby::getInstance().getThemeResId(themeId), iconId);
}

void RollIcon::playSweepAnimation(bool on)
{
    if (!on)
        return SlotClips::drop(m_sweep);
    // Turning the sweep on twice keeps the clip that is already running.
    if (!m_sweep)
        m_sweep = SlotClips::loop("icon_sfx_1", this, Effect::kFollowing);
}
