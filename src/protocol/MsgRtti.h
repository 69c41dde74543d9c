#pragma once

#include <string_view>

/// Names a message class, and its ancestors, for log lines and tools.
class MsgRtti {
public:
    constexpr MsgRtti(const char* name, const MsgRtti* base) : m_name(name), m_base(base) {}

    const char* getClsName() const { return m_name; }
    /// Null for the root of the family.
    const MsgRtti* getBaseRtti() const { return m_base; }

    bool isType(std::string_view name) const { return name == m_name; }
    /// Whether an ancestor has the name; the class itself does not count.
    bool isDerived(std::string_view name) const { return m_base && (m_base->isType(name) || m_base->isDerived(name)); }

private:
    const char* m_name;
    const MsgRtti* m_base;
};
