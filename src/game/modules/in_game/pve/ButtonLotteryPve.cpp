/*
 * Dresses a cell by formatting a randomly picked piece name with the theme's resource id.
 */
#include "game/modules/in_game/pve/ButtonLotteryPve.h"

#include "base/Format.h"
#include "game/utils/GameDefine.h"
#include "ui/widgets/Picture.h"

void ButtonLotteryPve::resetTheme(int32_t resId)
{
    m_PicBg->setPieceInfo(strformat(GameDefine::getRandomLotteryPieceId(), resId));
}
