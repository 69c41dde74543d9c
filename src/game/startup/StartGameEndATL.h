#pragma once

#include "ui/timeline/TimeLine.h"

/// The last step of the start-up: leaves the loading scene for the lobby, or for the room that the player was in.
class StartGameEndATL : public TimeLine {
public:
    StartGameEndATL() : TimeLine("StartGameEndATL") {}

private:
    void onStart() override;
};
