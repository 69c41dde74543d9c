/*
 * Turns the picture once through about two pi radians, then hides it if m_autoHide is set at that
 * moment, so the flag may still change during the turn.
 */
#include "game/modules/in_game/PictureShine.h"

#include "ui/action/Actions.h"

void PictureShine::rotate(float seconds)
{
    constexpr float kFullTurn = 6.28f;
    m_turn.run(act::sequence(act::rotateBy(this, kFullTurn, seconds), act::call([this] {
                                 if (m_autoHide)
                                     setVisible(false);
                             })));
}
