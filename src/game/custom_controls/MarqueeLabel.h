#pragma once

#include "ui/widgets/Label.h"

/// One stretch of a `Marquee`'s text.
class MarqueeLabel : public Label {};
