#include "support/Scenario.h"

class LobbyScenario : public Scenario {};

TEST_F(LobbyScenario, Look)
{
    startInLobby();
    runFor(1.2);
    screenshot("lobby");
    player.tap("m_TabBtn1");
    runFor(0.5);
    player.tap("m_BtnNext");
    runFor(1.5);
    screenshot("lobby_special");
    player.tap("m_TabBtn4");
    runFor(0.8);
    screenshot("lobby_my_stuff");
    player.tap("m_BtnRoleInfo");
    runFor(0.2);
    screenshot("lobby_heads");
}
