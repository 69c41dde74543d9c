/*
 * Sizes a screen once, from the design size at its construction.
 */
#include "ui/IScreen.h"

#include "ui/UiSystem.h"

IScreen::IScreen()
{
    setSize(UiSystem::getInstance().getDesignScreenSize());
}
