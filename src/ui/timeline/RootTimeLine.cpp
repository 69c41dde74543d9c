#include "ui/timeline/RootTimeLine.h"

RootTimeLine& RootTimeLine::getInstance()
{
    // Never destroyed: other singletons cancel their flows from their destructors, in no known order.
    static RootTimeLine& root = *new RootTimeLine;
    return root;
}

RootTimeLine::RootTimeLine() : TimeLine("RootTimeLine")
{
    setFlag(FLAG_REMOVE_ENDED | FLAG_REWIND_IDLE, true);
}
