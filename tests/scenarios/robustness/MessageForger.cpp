/*
 * Fills messages with made-up values by walking the same field lists that read and write them. A
 * table built from the message catalogue leads from an id to a function that casts the message to
 * its type and hands a FieldForger to its fields. The FieldForger knows the shapes, such as lists,
 * maps and blocks, and a Dice decides which values change and to what. forge starts from a new
 * message and makes up everything, while distort changes a share of an existing one.
 */
#include "MessageForger.h"

#include "base/Clock.h"
#include "game/net/IMsgMgr.h"
#include "protocol/AllMessages.h"
#include "protocol/MsgFrame.h"

#include <bit>
#include <limits>

namespace {

constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();

/// Rooms, themes, items, balls and the like.
constexpr int64_t kTellingNumbers[] = {10,  24,  25,  26,  75,  76,   100,  501,  502,  801,  802,   803,
                                       804, 805, 806, 807, 999, 1001, 1002, 1003, 1101, 1201, 86400, 1000000};

/// Draws the values. Each field is made up at `rate`, and otherwise kept.
class Dice {
public:
    // The wildness is drawn once for a whole message, so that some messages are nearly tame and
    // others mostly extreme.
    Dice(Random& random, double rate) : m_random(random), m_rate(rate), m_wildness(random.pick(kWildnesses)) {}

    bool strikes() { return m_random.chance(m_rate); }
    // Gives back the former rate, so that the caller can restore it.
    double exchangeRate(double rate) { return std::exchange(m_rate, rate); }

    /// The caller keeps the low `bits` bits.
    uint64_t number(size_t bits)
    {
        // Most messages begin with a result, and are only read on when it is 0 or 1.
        if (std::exchange(m_atFirstField, false) && m_random.chance(0.6))
            return m_random.chance(0.7) ? 0 : 1;
        // Of the tame values about 60 in 100 come from index(5), 25 from index(16) and 15 from
        // kTellingNumbers.
        if (!m_random.chance(m_wildness))
            return m_random.chance(0.85) ? m_random.index(m_random.chance(0.7) ? 5 : 16)
                                         : m_random.pick(kTellingNumbers);

        // For 8 bits signBit is 128, which a signed field reads as -128; signBit - 1 is its
        // maximum of 127, and ~0 is -1. bits must lie between 1 and 64, or the shift is undefined.
        const uint64_t signBit = uint64_t{1} << (bits - 1);
        const uint64_t now = Clock::nowSeconds();
        const uint64_t extremes[] = {signBit,
                                     signBit - 1,
                                     ~uint64_t{0},
                                     signBit + 1,
                                     kMax32,
                                     m_random.next(),
                                     -m_random.index(100),
                                     m_random.index(256),
                                     now + m_random.index(60)};
        return m_random.pick(extremes);
    }

    float fraction()
    {
        using Limits = std::numeric_limits<float>;
        constexpr float kFractions[] = {0, 0.9f, -1, Limits::max(), Limits::infinity(), Limits::quiet_NaN()};
        return m_random.pick(kFractions);
    }

    size_t count(size_t most)
    {
        constexpr size_t kLongCounts[] = {15, 25, 26, 76, 255, 600};
        // Lists can lie within lists, and 600 items of 600 would be 360000. Hence the budget of
        // two long lists for a message, shared by all levels.
        const bool isLong = m_longListsLeft > 0 && m_random.chance(m_wildness / 2);
        m_longListsLeft -= isLong;
        // A drawn 600 becomes 255 where the count travels in one byte.
        return std::min(most, isLong ? m_random.pick(kLongCounts) : m_random.index(8));
    }

    std::string text()
    {
        static const std::string kTexts[] = {
            "",
            "Ann",
            "-2147483648",
            "%s%s%n%d%",
            "\xff\xc3\x28\xf0\x9f",
            "\xf0\x9f\x8e\xb2 \xe4\xb8\xad\n\n\t",
            "<font size=\"99999\"><img src=\"../x\"/>&#0;</a",
            "{\"a\":[[[1e999]]],",
            "../../none",
            "1,2;3|4:,,;;||",
            std::string(IMsg::kMaxStringLength, 'W'),
        };
        return m_random.pick(kTexts);
    }

private:
    static constexpr double kWildnesses[] = {0.03, 0.15, 0.3, 0.7};

    Random& m_random;
    double m_rate;
    double m_wildness;  ///< The share of extreme values.
    // Cleared by the first call of number; fields that are kept, texts and fractions leave it set.
    bool m_atFirstField = true;
    int m_longListsLeft = 2;
};

/// Walks a `fields` list, as the reader and the writer do.
class FieldForger {
public:
    explicit FieldForger(Dice& dice) : m_dice(dice) {}

    // The fold visits the fields from left to right, so the first number asked for is the first
    // one in the list.
    void operator()(auto&&... fields) { (visit(fields), ...); }

private:
    // Takes what no overload below fits. A class is walked through its own fields with the same
    // Dice; numbers, enums and flags are cast from as many bits as they occupy.
    template <class Value>
    void visit(Value& value)
    {
        if constexpr (std::is_class_v<Value>)
            value.fields(*this);
        else if (m_dice.strikes())
            value = static_cast<Value>(m_dice.number(8 * sizeof(Value)));
    }

    void visit(float& value)
    {
        if (m_dice.strikes())
            value = m_dice.fraction();
    }

    void visit(std::string& text)
    {
        if (m_dice.strikes())
            text = m_dice.text();
    }

    // The size is part of the type, so the values alone can change.
    template <class Value, size_t Size>
    void visit(std::array<Value, Size>& values)
    {
        for (Value& value : values)
            visit(value);
    }

    template <class Value>
    void visit(std::vector<Value>& values)
    {
        visitItems(values, std::numeric_limits<uint8_t>::max());
    }

    // The type of the count sets the limit: 255 for uint8_t, 65535 for uint16_t.
    template <class Width, class Container, wire::CutRecord Cut>
    void visit(wire::List<Width, Container, Cut>& list)
    {
        visitItems(list.items, std::numeric_limits<Width>::max());
    }

    // Left alone, because the count must agree with its items. Both refer to the same container,
    // which the visit of wire::Items changes.
    template <class Width, class Container>
    void visit(wire::Count<Width, Container>&)
    {}

    template <class Width, class Container>
    void visit(wire::Items<Width, Container>& list)
    {
        visitItems(list.count.items, std::numeric_limits<Width>::max());
    }

    template <class Width, class Container, wire::Repeat OnRepeat>
    void visit(wire::Map<Width, Container, OnRepeat>& map)
    {
        // Keys cannot be changed inside a map, so the entries are copied out, made up and put
        // back. Where keys are unique, two that come out equal leave one entry, and the map ends
        // up shorter than the drawn count.
        std::vector<std::pair<typename Container::key_type, typename Container::mapped_type>> entries(
            map.entries.begin(), map.entries.end());
        visitItems(entries, std::numeric_limits<Width>::max());
        map.entries = Container(entries.begin(), entries.end());
    }

    template <class Key, class Value>
    void visit(std::pair<Key, Value>& entry)
    {
        (*this)(entry.first, entry.second);
    }

    template <class Value>
    void visit(wire::Block<Value>& block)
    {
        if constexpr (requires { block.value.begin(); }) {
            visit(block.value);
        } else {
            // A plain value is made up byte by byte, so at a low rate part of it survives. The
            // cast requires a trivially copyable type.
            auto bytes = std::bit_cast<std::array<uint8_t, sizeof(Value)>>(block.value);
            visit(bytes);
            block.value = std::bit_cast<Value>(bytes);
        }
    }

    template <class Width>
    void visit(wire::Bytes<Width>& field)
    {
        visit(field.bytes);
    }

    void visit(wire::FixedText& field) { visit(field.text); }

    template <class Item>
    void visitItems(std::vector<Item>& items, size_t most)
    {
        const size_t count = m_dice.strikes() ? m_dice.count(most) : items.size();
        // Shortens at once but does not lengthen yet: items that were there are visited at the
        // current rate, and new ones are added below.
        items.resize(std::min(count, items.size()));
        for (Item& item : items)
            visit(item);

        // A new item has nothing worth keeping, so it is made up entirely, including lists inside
        // it. If 3 items grow to 5, the last two are made at rate 1, and then the old rate returns
        // for the fields that follow.
        const double rate = m_dice.exchangeRate(1);
        while (items.size() < count)
            visit(items.emplace_back());
        m_dice.exchangeRate(rate);
    }

    template <class Container>
    void visitItems(Container& items, size_t most)
    {
        std::vector<typename Container::value_type> copy(items.begin(), items.end());
        // The copy is a vector, for which the overload above is the closer match, so this does not
        // call itself.
        visitItems(copy, most);
        items = Container(copy.begin(), copy.end());
    }

    Dice& m_dice;
};

using Visitors = std::map<uint16_t, void (*)(IMsg&, FieldForger&)>;

template <class Message>
void addIfOnTheWire(Visitors& visitors)
{
    // Local messages and MsgConnectionState are left out, as they do not travel. The cast in the
    // function holds because it is stored under the id of the type it casts to.
    if constexpr (!std::is_base_of_v<IMsgLoc, Message> && Message::kId != MsgConnectionState::kId)
        visitors[Message::kId] = [](IMsg& message, FieldForger& io) { static_cast<Message&>(message).fields(io); };
}

const Visitors& visitors()
{
    static const Visitors all = [] {
        Visitors found;
// The catalogue expands to one call for each message it lists, so a new entry there is forged
// without a change here.
#define MESSAGE(Name) addIfOnTheWire<Name>(found);
#include "protocol/MsgCatalog.inc"
#undef MESSAGE
        return found;
    }();
    return all;
}

// The Dice comes by value: its first-field mark and its budget of long lists count for this
// message alone.
void makeUp(IMsg& message, Dice dice)
{
    FieldForger io(dice);
    // A message whose id is not in the table stays as it is.
    if (const auto visitor = visitors().find(message.getMsgId()); visitor != visitors().end())
        visitor->second(message, io);
}

}  // namespace

std::vector<uint16_t> MessageForger::ids()
{
    std::vector<uint16_t> ids;
    for (const auto& [id, visitor] : visitors())
        ids.push_back(id);
    return ids;
}

std::vector<uint8_t> MessageForger::forge(uint16_t id)
{
    std::vector<uint8_t> frame;
    while (frame.empty()) {  // Too long for a frame.
        // A new message and a new Dice for each attempt, so the wildness is drawn again too and a
        // shorter result can follow. The message is used unchecked, so id must be one that
        // createMessage knows.
        const std::unique_ptr<IMsg> message = IMsgMgr::createMessage(id);
        makeUp(*message, Dice(m_random, 1));
        frame = encodeFrame(*message);
    }
    return frame;
}

void MessageForger::distort(IMsg& message)
{
    // At 0.1, a message with 20 plain fields has about two of them changed.
    constexpr double kRates[] = {0.03, 0.1, 0.3};
    makeUp(message, Dice(m_random, m_random.pick(kRates)));
}
