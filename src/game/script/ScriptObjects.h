#pragma once

#include "base/IEventDispatcher.h"
#include "engine/Node.h"

#include <memory>
#include <unordered_map>
#include <vector>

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

    /// What is at `address` is gone when `life` is.
    void watch(const void* address, WeakReferable* life) { m_lives[address] = life; }
    /// False for an address that is not watched.
    bool hasDied(const void* address) const
    {
        const auto found = m_lives.find(address);
        return found != m_lives.end() && !found->second;
    }

private:
    std::unordered_map<const IEventDispatcher*, std::unique_ptr<IEventDispatcher>> m_owned;
    std::vector<engine::Ref<engine::Node>> m_nodes;
    std::unordered_map<const void*, WeakRef<WeakReferable>> m_lives;
};
