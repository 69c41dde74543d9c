/*
 * Keeps one button per pay line in m_pool and shows the first ones in a column. Attaching copies
 * position, size and font size from the layout's model button and then empties the panel; reset
 * adds pooled buttons back, restyled for the theme and levelled with the line ends. The pool grows
 * but is not cut down here, so each button keeps its line number for good, and a click passes that
 * number on in a PanelLinesEvent.
 */
#include "game/modules/slot/in_game/PanelLines.h"

#include "base/Format.h"
#include "game/modules/slot/lobby/HandlerSlotLobby.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/GameDefine.h"
#include "ui/CoordinateUtil.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Button.h"

#include <algorithm>

namespace {

constexpr int32_t kMostLinesInOneColumn = 30;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.3f;

}  // namespace

PanelLines::PanelLines() = default;
PanelLines::~PanelLines() = default;

bool PanelLines::postAttachedFromXml()
{
    const Button* model = requireChild<Button>("m_BtnLine1");
    m_buttonPosition = model->getPosition();
    m_buttonSize = model->getSize();
    m_fontSize = model->getFontSize();
    removeAllChildren();
    return true;
}

void PanelLines::reset(int32_t themeId, int32_t lineCount, bool leftSide, float scale)
{
    const int32_t resId = HandlerSlotLobby::getInstance().getThemeResId(themeId);
    const auto lineEnd = leftSide ? &GameDefine::getBeginLinePoint : &GameDefine::getEndLinePoint;

    removeAllChildren();
    std::vector<Button*> buttons;
    for (int32_t line = 0; line < std::min(lineCount, GameDefine::MAX_LINE); ++line) {
        const float y = CoordinateUtil::scenePosition2UiPosition(lineEnd(line, lineCount, scale)).y;
        const GameDefine::OFFSET_INFO& offsets = GameDefine::getLineOffsetInfo(line, lineCount);
        Button* button = buttons.emplace_back(getButton(line));
        // The line end is turned into a height inside this panel, less half a button to centre it.
        // An end at 300 with the panel at 100 and buttons 40 high gives 180, so the button spans
        // 180 to 220 around 200.
        button->setPosition(m_buttonPosition.x, y - getScreenPosition().y - m_buttonSize.height / 2);
        button->setBgStyle(strformat("bs_theme%d_bg_connection", resId));
        button->setColorStyle(strformat("cs_line_color_%02d", resId));
        button->setVisible(leftSide ? offsets.showLeftButton : offsets.showRightButton);
        addChild(button);
    }
    if (lineCount > kMostLinesInOneColumn)
        zigzag(std::move(buttons), leftSide);
}

void PanelLines::zigzag(std::vector<Button*> buttons, bool leftSide) const
{
    // Outwards means left for the left column and right for the right one. With x 10 and width 40
    // the moved buttons stand at -10 or 30.
    const float outerX = m_buttonPosition.x + (leftSide ? -0.5f : 0.5f) * m_buttonSize.width;
    std::ranges::sort(buttons, &PanelLines::sortByPos);
    for (size_t index = 1; index < buttons.size(); index += 2)
        buttons[index]->setPosition(outerX, buttons[index]->getPosition().y);
}

// Visible buttons come first, from the top down, so that the alternation in zigzag has no gaps
// where a hidden button would stand.
bool PanelLines::sortByPos(const Button* a, const Button* b)
{
    return a->isVisible() != b->isVisible() ? a->isVisible() : a->getPosition().y < b->getPosition().y;
}

Button* PanelLines::getButton(int32_t line)
{
    for (auto next = static_cast<int32_t>(m_pool.size()); next <= line; ++next) {
        Button& button = *m_pool.emplace_back(std::make_unique<Button>());
        button.setPosition(m_buttonPosition);
        button.setSize(m_buttonSize);
        button.setFontSize(m_fontSize);
        button.setLabelState(Label::LABEL_STATE_BOLD, true);
        button.setCustomData(next);
        button.setInt(next + 1);
        button.registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, next] { onBtnLineClicked(next); });
    }
    return line < 0 ? nullptr : m_pool[line].get();
}

void PanelLines::animateButton(int32_t line)
{
    if (line < 0 || line >= std::ssize(m_pool))
        return;
    Button* button = m_pool[line].get();
    runAction(this, act::sequence(act::scaleTo(button, 1, kPulseScale, kPulseTime),
                                  act::scaleTo(button, kPulseScale, 1, kPulseTime)));
}

void PanelLines::onBtnLineClicked(int32_t line)
{
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_CLICK_LINE);
    dispatchEvent(PanelLinesEvent(line));
}
