/*
 * Takes a fixed room of 40 by 40 in the line and, for a clip file of the emoticon table, plays the
 * clip there on a panel of its own.
 */
#include "game/custom_controls/rich_text/ImageElement.h"

#include "game/custom_controls/rich_text/Emoticons.h"
#include "game/effects/LoopingClips.h"

ImageElement::ImageElement(std::string clipFile) : m_clipFile(std::move(clipFile))
{
    m_size = {40, 40};
}

void ImageElement::onLaidOut(IWindow& label)
{
    // No code in the table is empty, so an empty result means an unknown file.
    if (Emoticons::getEmoticonSymbol(m_clipFile).empty())
        return;

    m_clipPanel = std::make_unique<Panel>();
    m_clipPanel->setPosition(m_position);
    m_clipPanel->setSize(m_size);
    m_clipPanel->setWindowState(IWindow::WINDOW_STATE_VIRTUAL, true);
    label.addChild(m_clipPanel.get());
    LoopingClips::play(m_clipFile, *m_clipPanel, Effect::kFollowing);
}
