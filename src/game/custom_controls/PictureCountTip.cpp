/*
 * Shows a count on a badge and touches the label only when the count changes; it starts hidden,
 * which matches the initial count of 0.
 */
#include "game/custom_controls/PictureCountTip.h"

#include "ui/widgets/Label.h"

namespace {

constexpr int kLargestShown = 10;

}  // namespace

bool PictureCountTip::postAttachedFromXml()
{
    m_LblCount = requireChild<Label>("m_LblCount");
    setVisible(false);
    return true;
}

void PictureCountTip::setCount(int count)
{
    if (!assignIfChanged(m_count, count))
        return;
    setVisible(count > 0);
    m_LblCount->setText(count > kLargestShown ? "!" : std::to_string(count));
}
