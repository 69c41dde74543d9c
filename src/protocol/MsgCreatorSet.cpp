#include "protocol/MsgCreatorSet.h"

#include "protocol/IMsg.h"
#include "protocol/MsgCatalog.h"

namespace {

MsgCreatorSet::Creators& creators()
{
    static MsgCreatorSet::Creators instance = catalogCreators();
    return instance;
}

}  // namespace

bool MsgCreatorSet::AddCreator(uint16_t id, Creator creator)
{
    creators().try_emplace(id, creator);
    return true;
}

const MsgCreatorSet::Creators& MsgCreatorSet::getCreatorSet()
{
    return creators();
}

std::unique_ptr<IMsg> MsgCreatorSet::create(uint16_t id)
{
    const auto found = creators().find(id);
    return found == creators().end() ? nullptr : found->second();
}
