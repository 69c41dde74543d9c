#include "game/modules/room/summary/SummaryPlayAct.h"

#include "base/Format.h"
#include "base/Saturating.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Label.h"

void SummaryPlayAct::reset(int64_t value)
{
    m_count.cancel();
    show(value);
}

// It is the share that is tweened: a float cannot hold a large amount exactly.
void SummaryPlayAct::play(int64_t from, int64_t to, float delay)
{
    show(from);
    const auto showShare = [this, from, to](float share) {
        show(saturating::add(from,
                             saturating::cast<int64_t>(static_cast<double>(saturating::subtract(to, from)) * share)));
    };
    m_count.run(act::sequence(delay > 0 ? act::delay(delay) : nullptr, act::lerp(showShare, 0, 1, kCountTime)));
}

void SummaryPlayAct::show(int64_t value)
{
    m_label->setText(strformat("+%d", value));
}
