#pragma once

/// Asks whether to forfeit the cards, and on a yes leaves the current bingo room.
void askToQuitGame();
