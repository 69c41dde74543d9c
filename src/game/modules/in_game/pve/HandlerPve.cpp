/*
 * Keeps one shared flag for being in a stage; reset clears it.
 */
#include "game/modules/in_game/pve/HandlerPve.h"

HandlerPve& HandlerPve::getInstance()
{
    static HandlerPve instance;
    return instance;
}

bool HandlerPve::reset()
{
    m_inPveRoom = false;
    return true;
}
