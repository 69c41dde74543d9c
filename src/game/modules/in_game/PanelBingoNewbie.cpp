#include "game/modules/in_game/PanelBingoNewbie.h"

#include "game/modules/in_game/ButtonLotteryNewbie.h"

bool PanelBingoNewbie::postAttachedFromXml()
{
    if (!PanelBingo::postAttachedFromXml())
        return false;
    m_hint.create(*this, "ngs_formal_panel__a22", Picture::SCALE_MODE::STRETCH, {-8, 286, 472, 140});
    return true;
}

void PanelBingoNewbie::onShowNewbieCardNumHint(int32_t number)
{
    const auto place = HandlerGame::getInstance().getNumPos(getCardIndex(), number);
    if (auto* cell = dynamic_cast<ButtonLotteryNewbie*>(place ? getBtnLottery(place->row, place->column) : nullptr))
        cell->showNewbieHint(true);
}
