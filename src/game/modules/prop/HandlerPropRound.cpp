// HandlerProp during a bingo round: the gauge, firing, and what lies on the cells.

#include "base/LogUtil.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/prop/HandlerProp.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/utils/GameDefine.h"

#include <optional>

namespace {

// The effect whose amount onMsgPropEventNotify also announces as coins.
constexpr int32_t kEffectCoins = 2;

/// The steps of firing, as the server's records count them.
enum class FireStep : uint32_t { NotReady = 2, Sent = 3, NotSent = 4, Fired = 5, Refused = 6 };

// What the value means depends on the step: the gauge state for NotReady, the server's result for
// Refused, and 0 for the others.
void logFire(FireStep step, int32_t value = 0)
{
    HandlerMise::getInstance().serverLog(MsgLog::EVENT_TYPE::UseBoost, static_cast<uint32_t>(step), value,
                                         HandlerRoom::getInstance().getCurrRoomId());
}

/// Nothing on the wire keeps a cell inside the cards; one far outside has no key.
std::optional<int32_t> keyOf(const _ST_CARD_POS& cell)
{
    // Each index must lie in 0 to 255: 255 passes, while -1 and 256 leave the cell without a key.
    const auto isSmall = [](int32_t index) { return index >= 0 && index <= UINT8_MAX; };
    if (!isSmall(cell.card) || !isSmall(cell.row) || !isSmall(cell.column))
        return std::nullopt;
    return GameDefine::formatPrimaryKey(cell.card, cell.row, cell.column);
}

// Type 4 has the value 0, so its cells still get a record. An unknown type has no value at all,
// and onMsgSpecialReward then stores nothing for its cells.
std::optional<int32_t> cellValueOf(const MsgSpecialReward& reward)
{
    switch (reward.type) {
    case 1:  // coins under a number
    case 2: return static_cast<int32_t>(reward.amount);
    case 3: return reward.value;
    case 4: return 0;
    default: return std::nullopt;
    }
}

HandlerPropEvent cellEvent(std::string_view id, const _ST_CARD_POS& cell)
{
    HandlerPropEvent event(id);
    event.card = cell.card;
    event.row = cell.row;
    event.column = cell.column;
    return event;
}

}  // namespace

// The gauge must be ready even under the guide, because its state is checked first. While the
// guide runs, it takes over the shot, and nothing is sent or logged here. The gauge itself is left
// as it is until the server answers.
void HandlerProp::requestUseProp()
{
    if (getState() != PROP_STATE::READY) {
        logFire(FireStep::NotReady, static_cast<int32_t>(getState()));
        return;
    }
    if (HandlerNewbie& guide = HandlerNewbie::getInstance(); guide.isNewbieHelp())
        return guide.onUseProp();
    logFire(sendMessage(MsgPropTriggerReq()) ? FireStep::Sent : FireStep::NotSent);
}

const HandlerProp::PROP_EFFECT_tag* HandlerProp::findPropEffect(int32_t card, int32_t row, int32_t column) const
{
    const auto key = keyOf({card, row, column});
    // A cell without a key ends up like one without an effect: both give null.
    const auto found = key ? m_effects.find(*key) : m_effects.end();
    return found != m_effects.end() ? &found->second : nullptr;
}

HandlerProp::SPECIAL_REWARD_tag HandlerProp::getSpecialRewardValue(int32_t key) const
{
    const auto found = m_specialRewards.find(key);
    return found != m_specialRewards.end() ? found->second : SPECIAL_REWARD_tag{};
}

// Leaves the gauge's state and progress alone, and also the special rewards, which have their own
// reset.
void HandlerProp::resetGameData()
{
    m_effects.clear();
    m_propInfo.readyPropId = 0;
    m_specialRewardCells.clear();
    m_usedCells.clear();
}

void HandlerProp::onMsgTriggerProgress(const MsgPropTriggerProgress& message)
{
    // The message's value changes meaning with its kind: progress while charging, seconds while
    // cooling down, and a prop id when ready.
    switch (message.kind) {
        using enum MsgPropTriggerProgress::Kind;
    case Charging:
        m_propInfo.state = PROP_STATE::CHARGING;
        m_propInfo.current = message.value;
        m_propInfo.maximum = message.maximum;
        break;
    case CoolingDown:
        m_propInfo.state = PROP_STATE::COOL_DOWN;
        m_propInfo.coolDownSecs = message.value;
        // The timer gives the time left, while coolDownSecs keeps the full length.
        m_coolDown.startup(message.value);
        break;
    case Ready:
        m_propInfo.state = PROP_STATE::READY;
        m_propInfo.readyPropId = message.value;
        // Ready brings no progress, so the gauge is filled from the last known maximum: if
        // charging reported 3 of 8, it now reads 8 of 8.
        m_propInfo.current = m_propInfo.maximum;
        break;
    }
    LogUtil::debug("onMsgTriggerProgress state = %d curProgress = %d", m_propInfo.state, m_propInfo.current);
    raise(HandlerPropEvent::EVENT_CHANGE_PROP_STATE);
}

void HandlerProp::onMsgUsePropAck(const MsgPropTriggerAck& message)
{
    LogUtil::debug("HandlerProp onMsgUsePropAck Result = %d", message.result);
    if (message.result == 0) {
        // Cells and effect are stored before the event, which carries neither. A refusal keeps
        // those of the last successful shot.
        m_usedCells = message.cells;
        m_usedEffect = message.boostKind;
        // Only the progress is emptied; the state stays as it was until the next progress message.
        m_propInfo.current = 0;
        raise(HandlerPropEvent::EVENT_USE_PROP_SUCCESS);
        logFire(FireStep::Fired);
    } else {
        logFire(FireStep::Refused, message.result);
    }
    updatePendingUpgrade(true);
}

void HandlerProp::onMsgPropEventNotify(const MsgPropEventNotify& message)
{
    LogUtil::debug("HandlerProp::onMsgPropEventNotify Effect = %d", message.effect);
    const _ST_CARD_POS cell{message.card, message.row, message.column};
    if (const auto key = keyOf(cell))
        m_effects.try_emplace(*key, PROP_EFFECT_tag{message.effect, message.amount, message.extra});
    // Goes out even for a cell without a key, for which findPropEffect then gives null.
    dispatchEvent(cellEvent(HandlerPropEvent::EVENT_NOTIFY_PROP_RESP, cell));

    if (message.effect == kEffectCoins) {
        HandlerPropEvent event(HandlerPropEvent::EVENT_NOFITY_ADD_COINS);
        event.amount = message.amount;
        dispatchEvent(event);
    }
}

void HandlerProp::onMsgSpecialReward(const MsgSpecialReward& message)
{
    const std::optional<int32_t> value = cellValueOf(message);
    // Replaced as a whole, even for an unknown type, since the event does not carry the cells.
    m_specialRewardCells = message.cells;
    for (const _ST_CARD_POS& cell : message.cells) {
        if (const auto key = keyOf(cell); key && value)
            m_specialRewards[*key] = {*key, message.type, *value};
    }
    LogUtil::debug("HandlerProp::onMsgSpecialReward  type = %d, value = %d", message.type, value.value_or(-1));

    HandlerPropEvent event(HandlerPropEvent::EVENT_SPECAIL_REWARD);
    event.type = message.type;
    event.amount = message.amount;
    event.value = message.value;
    event.extras = message.extras;
    event.playEffect = message.playEffect;
    dispatchEvent(event);
}

// Only passes the effect on to listeners; m_effects is not touched, so findPropEffect does not
// learn of it from here.
void HandlerProp::onMsgMarkItemAck(const MsgMarkItemAck& message)
{
    HandlerPropEvent event =
        cellEvent(HandlerPropEvent::EVENT_MARK_EFFECT_RECONNECT, {message.card, message.row, message.column});
    event.effect = message.effect;
    dispatchEvent(event);
}
