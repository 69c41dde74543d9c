#pragma once

#include <cstdint>
#include <string_view>

class IWindow;
class Label;
class Picture;

/// The two children of a row that show a rank: "m_PicRank", a medal for the first three, and "m_LblRank" for others.
class RankBadge {
public:
    void bind(IWindow& row);

    void showRank(int32_t rank) const;
    void showText(std::string_view text) const;

private:
    Picture* m_PicRank = nullptr;
    Label* m_LblRank = nullptr;
};
