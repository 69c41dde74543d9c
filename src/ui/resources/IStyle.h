#pragma once

#include <cstddef>
#include <string>
#include <utility>

/// A named look, owned by `UiResMgr`. It keeps its address when a later list redefines it, so windows hold a pointer.
class IStyle {
public:
    enum class STATE { NORMAL, DOWN, HOVER, DISABLED };
    static constexpr size_t kNumStates = 4;

    enum class RENDER_EFFECT { NONE, DARKER, BRIGHTER, GREY };

    explicit IStyle(std::string id) : m_id(std::move(id)) {}
    virtual ~IStyle() = default;

    [[nodiscard]] const std::string& getId() const { return m_id; }

    /// Takes over the definition of `other`; false, and nothing changes, when that is another kind of style.
    virtual bool copyFrom(const IStyle& other) = 0;

protected:
    IStyle(const IStyle&) = default;
    IStyle& operator=(const IStyle&) = default;

    /// `copyFrom` for the class `Style`.
    template <class Style>
    static bool copyAs(Style& self, const IStyle& other)
    {
        const auto* same = dynamic_cast<const Style*>(&other);
        if (same)
            self = *same;
        return same != nullptr;
    }

private:
    std::string m_id;
};
