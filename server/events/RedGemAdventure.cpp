#include "server/events/RedGemAdventure.h"

#include "server/events/RewardLists.h"
#include "server/events/RubyShop.h"

#include <utility>

namespace server {
namespace {

constexpr int32_t kGoal = 21;

struct AdventureState {
    static constexpr std::string_view kKey = "redGemAdventure";

    int32_t date = 0;  ///< Of the last play.
    int32_t plays = 0;
    std::vector<Reward> board;  ///< Empty between plays.
    int32_t position = 0;

    void fields(auto& io) { io("date", date)("plays", plays)("board", board)("position", position); }
};

bool isPlaying(const Player& player)
{
    return !player.state<AdventureState>().board.empty();
}

void endPlay(Player& player, bool paid)
{
    AdventureState& state = player.edit<AdventureState>();
    const std::vector<Reward> board = std::exchange(state.board, {});
    const auto passed = static_cast<size_t>(std::exchange(state.position, 0));
    if (!paid)
        return;
    std::vector<Reward> pile;
    for (size_t square = 0; square < std::min(passed, board.size()); ++square)
        addToPile(pile, board[square]);
    player.pay(pile);
}

}  // namespace

RedGemAdventure::RedGemAdventure(World& world)
    : Feature(world), m_settings(world.rules().read<Settings>("redGemAdventure")), m_today(world.today())
{
    handle(&RedGemAdventure::onInfoRequest);
    handle(&RedGemAdventure::onStart);
    handle(&RedGemAdventure::onThrow);
    handle(&RedGemAdventure::onCollect);
}

void RedGemAdventure::onTick()
{
    if (std::exchange(m_today, world().today()) == world().today())
        return;
    // The new day's free plays wait for a play's end: the message would redraw the board under the figure.
    for (Player* player : world().onlinePlayers()) {
        if (!isPlaying(*player))
            sendInfo(*player);
    }
}

int32_t RedGemAdventure::playsToday(const Player& player) const
{
    const AdventureState& state = player.state<AdventureState>();
    return state.date == world().today() ? state.plays : 0;
}

void RedGemAdventure::sendInfo(Player& player) const
{
    const AdventureState& state = player.state<AdventureState>();
    MsgRubyInfoAck info;
    info.freePlays = m_settings.freePlays;
    info.cashCost = m_settings.cashCost;
    info.rubies = RubyShop::rubiesOf(player);
    // Paid plays are not counted, since the lobby's badge would go down by each.
    info.playsUsed = std::min(playsToday(player), m_settings.freePlays);
    info.started = isPlaying(player) ? 1 : 0;
    info.position = state.position;
    info.board = toWire(state.board);
    player.send(info);
}

void RedGemAdventure::onStart(Player& player, const MsgRubyStartReq&)
{
    if (isPlaying(player) || m_settings.squares.empty())
        return;
    const int32_t plays = playsToday(player);
    if (plays < m_settings.freePlays || player.charge(Reward::cash(m_settings.cashCost))) {
        AdventureState& state = player.edit<AdventureState>();
        state.date = world().today();
        state.plays = plays + 1;
        for (int32_t square = 1; square < kGoal; ++square)
            state.board.push_back(world().random().pick(m_settings.squares));
        state.board.push_back(m_settings.goal);
    }
    sendInfo(player);
}

void RedGemAdventure::onThrow(Player& player, const MsgRubyGoReq&)
{
    if (!isPlaying(player)) {
        sendInfo(player);
        return;
    }
    Random& random = world().random();
    MsgRubyGoAck answer;
    answer.steps = takeStacked(m_stacked).value_or(random.between(1, 6) + random.between(1, 6));
    player.send(answer);

    const int32_t position = player.edit<AdventureState>().position += answer.steps;
    if (position >= kGoal)
        endPlay(player, position == kGoal);
}

void RedGemAdventure::onCollect(Player& player, const MsgRubyEndReq&)
{
    endPlay(player, true);
}

}  // namespace server
