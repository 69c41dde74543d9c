#pragma once

#include <cstdint>
#include <map>
#include <string>

/// One step of the guide. The fields are named as the attributes of the script; an absent attribute reads as zero.
struct _ST_NEWBIE {
    enum class ACTION {
        HINT = 1,
        CALL_NUMBER = 2,
        OTHERS_BINGO = 3,
        HINT_CARD_NUMBER = 4,
        HINT_BINGO = 5,
        HIDE_ALL = 6,
        MASK_AND_HINT = 7,
        HIDE_MASK = 8,
        SHOW_QUICK_BAR = 9,
        SHOW_UPGRADE_NUM = 10,
        HIDE_UPGRADE_NUM = 11,
        MASK = 12,
        SHOW_TASK_HINT = 13,
        HIDE_TASK_HINT = 14,
        SHOW_LUCKY7_HINT = 15,
        HIDE_LUCKY7_HINT = 16,
    };
    enum class MASK_TYPE { NONE, CIRCLE, RECTANGLE };
    enum class HINT_TYPE { NONE, ARROW_AND_BUBBLE, ARROW };
    /// The side of its target on which a hint stands.
    enum class ORIENTATION { NONE, LEFT, RIGHT, UP, DOWN };

    static constexpr float kAdjustToTopEdge = 1;
    static constexpr float kAdjustByOffset = 3;

    int32_t Index = 0;
    ACTION Action{};
    bool Auto = false;  ///< The next step follows by itself...
    int32_t Delay = 0;  ///< ...after so many seconds.

    bool Locate = false;       ///< At `posX`, `posY`, and not at the centre of `TargetWindow`.
    std::string TargetWindow;  ///< Ids joined by ".", each anywhere below the one before.
    float posX = 0;
    float posY = 0;
    float posAdjust = 0;

    bool bingo = false;  ///< The card points at its bingo button.
    int32_t number = 0;  ///< To call, or to point at on the card.
    int32_t specialType = 0;
    bool maskClick = false;  ///< A touch on the table leads to the next step.

    MASK_TYPE MaskType{};
    bool ShowMask = false;  ///< Otherwise the mask only holds off touches.
    int32_t MaskWidth = 0;
    int32_t MaskHeight = 0;
    int32_t Radius = 0;
    bool Modal = false;

    HINT_TYPE hintType{};
    ORIENTATION hintOrien{};
    int32_t hintFontSize = 0;
    std::string hint;  ///< Translated.
    float ArrowOffsetX = 0;
    float ArrowOffsetY = 0;
    float HintOffsetX = 0;
    float HintOffsetY = 0;
    float TextOffsetX = 0;  ///< Shifts the arrow's bubble, and is the place of the text panel.
    float TextOffsetY = 0;
};

/// The steps of a script by their index; of two with one index the first counts. Empty when the file is unusable.
[[nodiscard]] std::map<int32_t, _ST_NEWBIE> loadNewbieScript(const std::string& path);
