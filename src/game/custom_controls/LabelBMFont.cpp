/*
 * Lays the label's text out as a bitmap text node and draws that node as its content. `updateText`
 * builds the node from the label's text, font and state flags, and both measuring and drawing call
 * `validateText` before they use it. A null node measures as an empty size and draws nothing.
 */
#include "game/custom_controls/LabelBMFont.h"

#include "ui/CoordinateUtil.h"
#include "ui/render/UiRenderer.h"

#include <algorithm>

bool LabelBMFont::setFontName(std::string_view name)
{
    if (!assignIfChanged(m_fontName, name))
        return false;
    setLabelState(LABEL_STATE_INVALIDATE, true);
    return true;
}

Size LabelBMFont::getTextSize()
{
    validateText();
    return m_node ? m_node->size() : Size{};
}

void LabelBMFont::updateText()
{
    using engine::TextAlign;
    const TextAlign align = checkLabelState(LABEL_STATE_CENTER)  ? TextAlign::Center
                            : checkLabelState(LABEL_STATE_RIGHT) ? TextAlign::Right
                                                                 : TextAlign::Left;
    // Without word wrap the width passed is 0, so the label's own width plays no part in the
    // layout.
    const float lineWidth = checkLabelState(LABEL_STATE_WORD_WRAP) ? getSize().width : 0;
    m_node = engine::BitmapTextNode::create(getText(), m_fontName, lineWidth, align);
    // The anchor is the node's top left corner, the point that `renderText` places.
    if (m_node)
        m_node->setAnchor({0, 1});
    setContentNode(m_node.get());
}

void LabelBMFont::renderText(Point origin, IStyle::STATE)
{
    validateText();
    if (!m_node)
        return;
    const Point topLeft = origin + getPosition() + getAlignmentOffset(m_node->size());
    m_node->setPosition(CoordinateUtil::uiPosition2ScenePosition(topLeft));
    // The clamp keeps the product within a byte; an alpha of 0.5 becomes 127.
    m_node->setOpacity(static_cast<uint8_t>(std::clamp(UiRenderer::getInstance().getTintColor().a, 0.f, 1.f) * 255));
    renderNodes(origin, NODE_LAYER_FLAG_CONTENT);
}
