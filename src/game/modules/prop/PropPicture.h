#pragma once

#include "game/modules/prop/HandlerProp.h"
#include "ui/widgets/Picture.h"

/// Shows the icon of a boost or power-up, or nothing for an id that has none.
inline void showProp(Picture& picture, int32_t propId)
{
    const std::string piece = HandlerProp::getInstance().getPropPieceId(propId);
    picture.setPieceInfo(piece.empty() ? "null" : piece);
}
