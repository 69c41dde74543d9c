/*
 * Sets up a run that can be replayed from its seed, and supplies the steps that random runs share.
 * The constructor seeds both the test's generator and the servers, `start` picks a place by the
 * seed and plays there, and the subclass then loops on `goesOn` and `note`. Set-up and events draw
 * from one generator, so an added or removed draw changes everything that follows it in a run.
 * Long waits go through `pass`, and `bringLuck` acts from the server's side.
 */
#include "RandomScenario.h"

#include "base/Format.h"
#include "base/LogUtil.h"
#include "game/loader/ThemeResMgr.h"
#include "game/modules/game_events/PanelEventCenter.h"
#include "game/modules/lobby/PanelLobby.h"
#include "game/modules/slot/lobby/HandlerSlotLobby.h"
#include "server/bingo/StarMeter.h"
#include "server/features/Guide.h"
#include "server/slots/Slots.h"

#include <cstdio>
#include <cstdlib>

namespace {

struct Place {
    enum class Kind { Loading, Lobby, Guide, Shop, EventCenter, Room, SlotMachine, SlotBonusGame, RoomBonusGame };

    const char* name;
    Kind kind;
    // Stays 0 for the places that need no room number.
    int32_t roomId = 0;
};

using enum Place::Kind;

// The order matters, because the seed is an index into this table. Seed 1 is the lobby and seed 14
// the jackpot room; an entry put in between would move the places after it.
constexpr Place kPlaces[] = {
    {"Loading", Loading},
    {"Lobby", Lobby},
    {"Guide", Guide},
    {"Shop", Shop},
    {"EventCenter", EventCenter},
    {"SlotMachine", SlotMachine},
    {"SlotBonusGame", SlotBonusGame},
    {"RoomBonusGame", RoomBonusGame, 1},
    {"ClassicRoom", Room, 10},
    {"MegaRoom", Room, 801},
    {"NineGridRoom", Room, 802},
    {"TreasureRoom", Room, 803},
    {"EasterRoom", Room, 804},
    {"FishRoom", Room, 805},
    {"JackpotRoom", Room, 806},
    {"PuzzleRoom", Room, 807},
    {"ScratchRoom", Room, 501},
    {"DuelRoom", Room, 502},
};

constexpr int32_t kFirstSlotTheme = 1001;
constexpr int32_t kLastSlotTheme = 1003;
constexpr std::string_view kBonusGameRows = "13131 BBB24 24242";
constexpr std::string_view kLuckyRows[] = {kBonusGameRows, "11111 11111 11111", "S313S 24S42 13131"};
constexpr int32_t kStarsForBonusGame = 6;
constexpr double kPatience = 60;

// The text is read as a decimal number, and one without leading digits counts as 0, not as the
// fallback.
uint64_t fromEnvironment(const char* name, uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text ? std::strtoull(text, nullptr, 10) : fallback;
}

}  // namespace

RandomScenario::RandomScenario(int32_t events)
    : m_seed(fromEnvironment("LOTTAROO_SEED", GetParam())),
      m_events(static_cast<int32_t>(fromEnvironment("LOTTAROO_EVENTS", events)))
{
    random.seed(m_seed);
    servers.options.seed = m_seed;
}

RandomScenario::~RandomScenario()
{
    std::fprintf(stderr, "Played %d events\n", m_played);
}

void RandomScenario::start()
{
    // There are 18 places, so seed 14 gives entry 14 and seed 19 gives entry 1 again.
    const Place& place = kPlaces[m_seed % std::size(kPlaces)];
    // A sanitizer leaves no chance to say it later.
    std::fputs(strformat("%s. To replay: LOTTAROO_SEED=%d LOTTAROO_EVENTS=%d\n", place.name, m_seed, m_events).c_str(),
               stderr);

    // The kind of player and the rules have to be settled before the launch.
    if (place.kind == Guide)
        playAsNewcomer();
    setRules(R"({"duels": {"secondsUntilBot": 1}})");
    launch();
    // Elsewhere the guide is turned off, as it would get in the way of reaching the place.
    server().feature<server::Guide>().setOffered(place.kind == Guide);
    if (place.kind == Loading)
        return;
    player.waitForScene(SCENE_IDS::LOBBY, kPatience);

    switch (place.kind) {
    case Loading:
    case Lobby: break;
    case Guide:
        player.waitToSee("Welcome to Lottaroo!");
        player.tap("m_BtnContinue");
        break;
    case Shop: player.tap("m_BtnBuyCash"); break;
    case EventCenter:
        // The random mode lies between 1 and the value of GOLD_WASHING, both included.
        PanelEventCenter::open(
            static_cast<EventMode>(random.between(1, static_cast<int32_t>(EventMode::GOLD_WASHING))));
        break;
    case Room: goToRoom(place.roomId); break;
    case SlotMachine: goToMachine(); break;
    case SlotBonusGame:
        goToMachine();
        // The rows must be set before the spin is started, or they would come too late for it.
        server().feature<server::Slots>().forceSpin(kBonusGameRows);
        player.tap("m_BtnSpinStart");
        player.waitForScene(SCENE_IDS::MINI_GAME, kPatience);
        break;
    case RoomBonusGame:
        // The stars are added before the room is entered, so that the bonus game can be started
        // there at once.
        server().feature<server::StarMeter>().addStars(server().player(), place.roomId, kStarsForBonusGame);
        enterRoom(place.roomId);
        closeRules();
        player.tap("m_BtnMinigame");
        player.waitForScene(SCENE_IDS::MINI_GAME, kPatience);
        break;
    }
}

bool RandomScenario::goesOn()
{
    return m_played < m_events && !host().hasQuit;
}

void RandomScenario::note(const std::string& event)
{
    // Counted before it is printed, so the first event is number 1.
    LogUtil::debug("event %d: %s", ++m_played, event);
}

void RandomScenario::pass(double seconds)
{
    constexpr double kFrameLengths[] = {TestHost::kFrameSeconds, 0.1, 0.25, 0.4, 0.6};
    // The last frame is run whole, so the time can be overshot: `pass(1)` with two frames of 0.6 s
    // runs 1.2 s. A game that has quit gets no more frames.
    while (seconds > 0 && !host().hasQuit) {
        const double length = random.pick(kFrameLengths);
        host().frame(length);
        seconds -= length;
    }
}

void RandomScenario::bringLuck()
{
    // With nobody online, as after the line was cut, this does nothing. A seated player gets help
    // with the round; one without a seat may get lucky rows, in one case of five and only at a
    // slot machine.
    for (server::Player* online : server().world().onlinePlayers()) {
        if (server::Seat* seat = server().feature<server::Bingo>().seatOf(*online))
            helpRound(*seat);
        else if (player.scene() == SCENE_IDS::SLOT_GAME && random.chance(0.2))
            server().feature<server::Slots>().forceSpin(random.pick(kLuckyRows));
    }
}

void RandomScenario::goToRoom(int32_t roomId)
{
    enterRoom(roomId);
    closeRules();
    // Three runs in four join a round with one or two cards. One in five of those wins on the
    // first card and ends the round at once, so the random events begin among the results.
    if (random.chance(0.75)) {
        joinRound(random.between(1, 2));
        if (random.chance(0.2)) {
            seat().win(0);
            room().endRound();
        }
    }
    room().hold(false);
}

void RandomScenario::goToMachine()
{
    const int32_t themeId = random.between(kFirstSlotTheme, kLastSlotTheme);
    const int32_t resId = HandlerSlotLobby::getInstance().getThemeResId(themeId);
    // The machine can be entered only once its resources are there, and these are looked up by
    // resource id, not by theme id.
    waitFor("the download", [=] { return ThemeResMgr::getInstance().checkThemeResUpToDate(resId); }, kPatience);
    PanelLobby::getInstance().jumpToRoomId(themeId);
    player.waitForScene(SCENE_IDS::SLOT_GAME, kPatience);
    // The introduction does not have to appear, so its button is tapped only when it is in sight.
    if (player.seesWindow("m_PanelIntroduction")) {
        pass(0.8);
        player.tap("m_PanelIntroduction/m_BtnOk");
    }
}

void RandomScenario::helpRound(server::Seat& seat)
{
    server::Room& played = seat.room();
    // Before a round, a player with reserved cards gets a countdown of 1, unless the room is a
    // match. Without cards there is nothing to hurry.
    if (!played.isRunning()) {
        if (seat.cardsReserved() > 0 && !played.isMatch())
            played.setCountDown(1);
        return;
    }
    const std::vector<_ST_CARD_POS> cells = seat.openCells();
    // The draws below pick from the open cells, which needs at least one.
    if (cells.empty())
        return;
    // One draw decides among four outcomes: 3% end the round, 7% win, 30% daub a cell and the
    // remaining 60% draw balls. A value of 0.25, for example, daubs.
    const double luck = random.unit();
    if (luck < 0.03) {
        played.endRound();
    } else if (luck < 0.1) {
        seat.win(random.pick(cells).card, random.chance(0.3));
    } else if (luck < 0.4) {
        seat.daubAutomatically(random.pick(cells));
    } else {
        // The three numbers from 1 to 75 are drawn independently, so they may repeat each other or
        // balls already drawn.
        std::array<uint8_t, 3> balls{};
        std::ranges::generate(balls, [this] { return static_cast<uint8_t>(random.between(1, 75)); });
        played.draw(balls);
    }
}
