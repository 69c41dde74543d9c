/*
 * Draws one text over the window's background. A new text or font size sets the INVALIDATE bit;
 * render() draws the background, has validateText() rebuild m_layout if the bit is set, and then
 * draws that layout. Draws in between reuse it, since shrinking, position and colour are applied
 * only at drawing time.
 */
#include "ui/widgets/Label.h"

#include "base/StringUtil.h"
#include "ui/render/UiRenderer.h"
#include "ui/resources/UiResMgr.h"

#include <cmath>

namespace {

// Of 30 to spare, a centred block starts at 15, one at the end at 30 and any other at 0.
float alignedStart(float spare, bool centered, bool atEnd)
{
    if (centered)
        return spare / 2;
    return atEnd ? spare : 0;
}

}  // namespace

Label::Label() : m_colorStyle(UiResMgr::getInstance().findColorStyle(UiResMgr::kNullName)) {}

bool Label::setText(std::string_view text)
{
    if (!assignIfChanged(m_text, text))
        return false;
    changeLabelState(LABEL_STATE_INVALIDATE, true);
    // Needed for when the bit was already set, as changeLabelState() then returns without asking
    // for a redraw.
    invalidateRender();
    return true;
}

void Label::setInt64(int64_t value)
{
    setText(StringUtil::int642str(value));
}

void Label::setFontSize(float size)
{
    if (changeRendered(m_fontSize, size))
        changeLabelState(LABEL_STATE_INVALIDATE, true);
}

bool Label::setColorStyle(std::string_view name)
{
    // The colour is looked up at drawing time, so a new one needs a redraw but no new layout.
    return changeRendered(m_colorStyle, UiResMgr::getInstance().findColorStyle(name));
}

Size Label::getTextSize()
{
    // What is drawn next must be what was measured, also after a change of width or style.
    changeLabelState(LABEL_STATE_INVALIDATE, true);
    return StringUtil::isSpace(m_text) ? Size{} : engine::TextRenderer::getInstance().measure(m_text, getTextStyle());
}

bool Label::changeLabelState(uint32_t bits, bool on)
{
    if (!m_labelState.set(bits, on))
        return false;
    invalidateRender();
    return true;
}

void Label::render(Point origin, IStyle::STATE state)
{
    renderBg(origin, state);
    validateText();
    renderText(origin, state);
}

void Label::renderBg(Point origin, IStyle::STATE state)
{
    // Named in full, because Label::render() calls this method and a virtual call would come back
    // here.
    IWindow::render(origin, state);
}

void Label::renderText(Point origin, IStyle::STATE state)
{
    if (m_layout.quads.empty())
        return;
    // This only ever shrinks: a layout 200 wide in a label of 150 is drawn at 0.75, in height as
    // well.
    const float scale = m_layout.size.width > getSize().width ? getSize().width / m_layout.size.width : 1;
    // Half a pixel would blur the glyphs.
    const Point offset = getAlignmentOffset(m_layout.size * scale);
    const Point topLeft = origin + getPosition() + Point{std::floor(offset.x), std::floor(offset.y)};
    UiRenderer::getInstance().drawText(m_layout, topLeft, scale, m_colorStyle->getColor(state));
}

void Label::validateText()
{
    // The bit is cleared directly, since changeLabelState() would ask for another redraw in the
    // middle of this one.
    if (m_labelState.set(LABEL_STATE_INVALIDATE, false))
        updateText();
}

void Label::updateText()
{
    // In place, so that a number that changes in every frame allocates nothing.
    if (StringUtil::isSpace(m_text)) {
        m_layout.size = {};
        m_layout.quads.clear();
    } else {
        engine::TextRenderer::getInstance().layout(m_text, getTextStyle(), m_layout);
    }
}

Point Label::getAlignmentOffset(Size block) const
{
    const Size size = getSize();
    // In the default state, a block of 60 by 20 in a label of 100 by 40 is put at 0, 10.
    return {
        alignedStart(size.width - block.width, checkLabelState(LABEL_STATE_CENTER), checkLabelState(LABEL_STATE_RIGHT)),
        alignedStart(size.height - block.height, checkLabelState(LABEL_STATE_MIDDLE),
                     checkLabelState(LABEL_STATE_BOTTOM))};
}

engine::TextStyle Label::getTextStyle() const
{
    engine::TextStyle style{.font = "Arial",
                            .size = m_fontSize,
                            .bold = checkLabelState(LABEL_STATE_BOLD),
                            .italic = checkLabelState(LABEL_STATE_ITALIC),
                            .underline = checkLabelState(LABEL_STATE_UNDERLINE),
                            .wrapWidth = checkLabelState(LABEL_STATE_WORD_WRAP) ? getSize().width : 0};
    if (checkLabelState(LABEL_STATE_RIGHT))
        style.align = engine::TextAlign::Right;
    else if (checkLabelState(LABEL_STATE_CENTER))
        style.align = engine::TextAlign::Center;
    return style;
}
