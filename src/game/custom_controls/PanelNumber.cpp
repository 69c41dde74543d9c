/*
 * Shows a number as a centred row of digit pictures and plays a pop with a shine pulse over it.
 * `setValue` arranges the pictures found on attaching, and `runATL` builds a new timeline for each
 * run from shared parts, `addPop` and `addShinePulse`. The whiteness is read while the timeline is
 * built, so `setShineWhite` must come before `runATL` to affect it.
 */
#include "game/custom_controls/PanelNumber.h"

#include "base/Format.h"
#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/Picture.h"

#include <algorithm>

namespace {

constexpr int kMaxDigits = 3;
constexpr float kPopTime = 0.167f;
constexpr float kLineScale = 2;
constexpr float kShineRestScale = 1.1f;
constexpr float kShinePeakScale = 1.2f;

}  // namespace

bool PanelNumber::postAttachedFromXml()
{
    m_PanelNumber = requireChild<Panel>("m_PanelNumber");
    m_PicShine = requireChild<Picture>("m_PicShine");
    for (int place = 0; place < kMaxDigits; ++place) {
        const std::string id = strformat("m_PicNumber%d", place);
        // A layout may have fewer places than `kMaxDigits`. The pictures are kept in ascending
        // order, units first, as `setValue` expects.
        if (m_PanelNumber->findChildById(id))
            m_digits.push_back(m_PanelNumber->requireChild<Picture>(id));
    }
    m_PicBgLine = findChildAs<Picture>("m_PicBgLine");
    if (m_PicBgLine)
        m_PicBgLine->setScale(kLineScale);
    return true;
}

void PanelNumber::setValue(int value)
{
    if (m_digits.empty())
        return;
    // A negative value shows as 0, which also keeps a minus sign out of the digit arithmetic
    // below.
    const std::string text = std::to_string(std::max(value, 0));
    const float width = m_digits.front()->getSize().width;
    const float y = m_digits.front()->getPosition().y;
    // In a panel 100 wide with digits 20 wide, 42 starts at (100 - 40) / 2 = 30: the 4 goes to 30
    // and the 2 to 50.
    const float left = (m_PanelNumber->getSize().width - static_cast<float>(text.size()) * width) / 2;

    for (size_t place = 0; place < m_digits.size(); ++place) {
        Picture& picture = *m_digits[place];
        picture.setVisible(place < text.size());
        if (!picture.isVisible())
            continue;
        // Places count from the right and columns from the left: in 42, place 0 is column 1, the
        // 2.
        const size_t column = text.size() - place - 1;
        const int digit = text[column] - '0';
        // The piece for zero is numbered 10, so 0 takes "formal_label_level_10" and 7 takes
        // "formal_label_level_07".
        picture.setPieceInfo(strformat("formal_label_level_%02d", digit == 0 ? 10 : digit));
        picture.setPosition(left + static_cast<float>(column) * width, y);
    }
}

void PanelNumber::setShineWhite(float whiteness)
{
    // Kept because the pulse starts from this whiteness and returns to it.
    m_shineWhite = whiteness;
    ActionFillingWhite::setWndWhiteness(m_PicShine, whiteness);
    m_PicShine->setAlpha(0.6f);
}

void PanelNumber::runATL(CONST_DEFINE kind)
{
    m_flow.run(kind == CONST_DEFINE::FIRST_SHOW ? createFirstShowATL() : createNormalATL());
}

engine::Ref<TimeLine> PanelNumber::createNormalATL()
{
    auto flow = atl::group("PanelNumber::createNormalATL");
    addPop(*flow);
    // Starting at the rest scale, the pulse ends at the size where it began.
    addShinePulse(*flow, 0.2f, kShineRestScale, 0.18f);
    return flow;
}

engine::Ref<TimeLine> PanelNumber::createFirstShowATL()
{
    auto flow = atl::group("PanelNumber::createFirstShowATL");
    addPop(*flow);
    // The line is optional in the layout. It grows to the same scale that it was given on
    // attaching.
    if (m_PicBgLine)
        flow->then(atl::play(this, act::scaleTo(m_PicBgLine, 0.1f, kLineScale, kPopTime)));
    // Here the shine grows from a tenth of its size, without a delay.
    addShinePulse(*flow, 0, 0.1f, 0.23f);
    return flow;
}

void PanelNumber::addPop(TimeLine& flow)
{
    flow.then(atl::play(this, act::eased(TweenUtil::TWEEN_TYPE_BACK, TweenUtil::EASE_IN,
                                         act::scaleTo(m_PanelNumber, 0.1f, 1.1f, kPopTime))));
}

// Grows the shine to its peak scale while it whitens, then brings it back to the rest scale and
// its set whiteness. `delay` holds back only the growing half. A whiteness of 0.3 rises to 0.4 and
// falls to 0.3 again.
void PanelNumber::addShinePulse(TimeLine& flow, float delay, float fromScale, float growTime)
{
    const auto shine = [this](float scale, float toScale, float white, float toWhite, float time) {
        return atl::play(this, act::combine(act::scaleTo(m_PicShine, scale, toScale, time),
                                            act::whiten(m_PicShine, white, toWhite, time)));
    };
    const float peakWhite = m_shineWhite + 0.1f;
    flow.then(shine(fromScale, kShinePeakScale, m_shineWhite, peakWhite, growTime), delay);
    flow.then(shine(kShinePeakScale, kShineRestScale, peakWhite, m_shineWhite, 0.1f));
}
