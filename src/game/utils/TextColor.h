#pragma once

/// The names of the text colour styles that code picks at run time.
struct TextColor {
    static constexpr const char* TEXT_COLOR_BLACK = "cs_black_txt";
    static constexpr const char* TEXT_COLOR_WHITE = "cs_White";
    static constexpr const char* TEXT_COLOR_BLUE = "cs_BlueTxt";
    static constexpr const char* TEXT_COLOR_RED = "cs_Redtxt";
    static constexpr const char* TEXT_COLOR_BROWN = "cs_BrownTxt";
    static constexpr const char* TEXT_COLOR_YELLOW = "cs_line_color_14";
    static constexpr const char* TEXT_COLOR_CARD_NUM = "cs_BrownTxt";
};
