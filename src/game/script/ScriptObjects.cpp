#include "game/script/ScriptObjects.h"

#include "ui/action/IAction.h"

#include <unordered_set>

namespace {

/// Deeper groups would overflow the stack as they run, since each runs the ones inside it.
constexpr int kDeepestNesting = 64;

}  // namespace

std::vector<const IAction*> ScriptObjects::linked(const Links& links, const IAction* from, Side fromSide)
{
    std::vector<const IAction*> found;
    const auto [first, last] = links.equal_range(from);
    for (auto link = first; link != last; ++link) {
        const auto& [group, action] = link->second;
        // A link whose end has died, or whose address now holds another action, links nothing.
        const IAction* start = fromSide == Side::Group ? group.get() : action.get();
        const IAction* other = fromSide == Side::Group ? action.get() : group.get();
        if (start == from && other)
            found.push_back(other);
    }
    return found;
}

bool ScriptObjects::mayNest(const IAction* group, const IAction* action) const
{
    if (!action)
        return true;
    // Level by level: the groups above `group`, then the actions below `action`, which must not include `group`.
    int levels = 1;
    for (std::vector<const IAction*> above = {group}; group && !above.empty(); ++levels) {
        std::unordered_set<const IAction*> next;
        for (const IAction* holder : above) {
            for (const IAction* outer : linked(m_holders, holder, Side::Action))
                next.insert(outer);
        }
        above.assign(next.begin(), next.end());
        if (levels > kDeepestNesting)
            return false;
    }
    for (std::vector<const IAction*> below = {action}; !below.empty(); ++levels) {
        std::unordered_set<const IAction*> next;
        for (const IAction* held : below) {
            if (held == group)
                return false;
            for (const IAction* inner : linked(m_held, held, Side::Group))
                next.insert(inner);
        }
        below.assign(next.begin(), next.end());
        if (levels > kDeepestNesting)
            return false;
    }
    return true;
}

void ScriptObjects::nest(IAction* group, IAction* action)
{
    if (!group || !action)
        return;
    m_held.emplace(group, Nesting{group, action});
    m_holders.emplace(action, Nesting{group, action});
}
