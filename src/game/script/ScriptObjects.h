#pragma once

#include "base/IEventDispatcher.h"
#include "engine/Node.h"

#include <memory>
#include <unordered_map>
#include <vector>

class IAction;

/// The game's objects as one script knows them. It owns those that the script has made, until they are handed on or
/// the script ends, and it knows which of the others have died.
class ScriptObjects {
public:
    /// Of the script that lives; there must be one.
    static ScriptObjects& current();

    template <std::derived_from<IEventDispatcher> Object, class... Args>
    Object* make(Args&&... args)
    {
        auto made = std::make_unique<Object>(std::forward<Args>(args)...);
        Object* object = made.get();
        adopt(std::move(made));
        return object;
    }

    void adopt(std::unique_ptr<IEventDispatcher> object)
    {
        if (const IEventDispatcher* address = object.get())
            m_owned.emplace(address, std::move(object));
    }

    /// Null for an object that the script has not made, or has handed on already.
    template <std::derived_from<IEventDispatcher> Object>
    std::unique_ptr<Object> release(Object* object)
    {
        auto entry = m_owned.extract(object);
        return std::unique_ptr<Object>(entry && entry.mapped().release() ? object : nullptr);
    }

    template <class Node>
    Node* keep(const engine::Ref<Node>& node)
    {
        m_nodes.emplace_back(node);
        return node.get();
    }

    /// Whether `group`, or a new group when it is null, may take `action`: not when that would run a group inside
    /// itself, nor deeper than the actions can be run. Only a script can nest actions so, and only here.
    [[nodiscard]] bool mayNest(const IAction* group, const IAction* action) const;
    /// Records that `group` holds `action` now.
    void nest(IAction* group, IAction* action);

    /// What is at `address` is gone when `life` is.
    void watch(const void* address, WeakReferable* life) { m_lives[address] = life; }
    /// False for an address that is not watched.
    bool hasDied(const void* address) const
    {
        const auto found = m_lives.find(address);
        return found != m_lives.end() && !found->second;
    }

private:
    struct Nesting {
        WeakRef<IAction> group;
        WeakRef<IAction> action;
    };

    using Links = std::unordered_multimap<const IAction*, Nesting>;
    enum class Side { Group, Action };

    /// The other ends of the links that start at `from`, on that side of them.
    static std::vector<const IAction*> linked(const Links& links, const IAction* from, Side fromSide);

    std::unordered_map<const IEventDispatcher*, std::unique_ptr<IEventDispatcher>> m_owned;
    Links m_held;     ///< By group.
    Links m_holders;  ///< By action.
    std::vector<engine::Ref<engine::Node>> m_nodes;
    std::unordered_map<const void*, WeakRef<WeakReferable>> m_lives;
};
