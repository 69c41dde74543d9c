/*
 * Works out, from the ladder's settings and a given map of levels, which prop rises next, what a
 * step costs and how strong a prop is.
 */
#include "server/economy/PropLadder.h"

#include <algorithm>

namespace server {

int32_t PropLadder::levelOf(const Levels& levels, int32_t id) const
{
    // A stored level outside the ladder, say after steps were removed, is pulled back into range.
    const auto found = levels.find(id);
    return found != levels.end() ? std::clamp(found->second, firstLevel, topLevel()) : firstLevel;
}

int32_t PropLadder::next(const Levels& levels) const
{
    const auto level = [&](const Prop& prop) { return levelOf(levels, prop.id); };
    const auto lowest = std::ranges::min_element(props, {}, level);
    return lowest != props.end() && level(*lowest) < topLevel() ? lowest->id : 0;
}

PropLadder::Step PropLadder::stepFrom(int32_t level) const
{
    return level < topLevel() ? steps[static_cast<size_t>(level - firstLevel)] : Step{};
}

std::array<int32_t, 2> PropLadder::strengths(int32_t id, int32_t level) const
{
    std::array<int32_t, 2> values{};
    const auto prop = std::ranges::find(props, id, &Prop::id);
    if (prop == props.end() || level < 1)
        return values;
    // With first 10 and perLevel 5, level 3 gives 10 + 5 * 2 = 20.
    for (size_t index = 0; index < std::min(values.size(), prop->strengths.size()); ++index)
        values[index] = prop->strengths[index].first + prop->strengths[index].perLevel * (level - 1);
    return values;
}

}  // namespace server
