/*
 * Keeps two maps by message id, creators and origins, filled from the catalogue on first use, and
 * answers lookups from them. Building them is thread-safe, as for any function-local static, but
 * no lock guards later changes.
 */
#include "protocol/MsgCreatorSet.h"

#include "protocol/IMsg.h"
#include "protocol/MsgCatalog.h"

namespace {

std::map<uint16_t, MsgOrigin>& origins()
{
    static std::map<uint16_t, MsgOrigin> instance = catalogOrigins();
    return instance;
}

/// Builds both tables at once, so that both outlive whoever first used the registry.
MsgCreatorSet::Creators& creators()
{
    origins();
    static MsgCreatorSet::Creators instance = catalogCreators();
    return instance;
}

}  // namespace

bool MsgCreatorSet::AddCreator(uint16_t id, Creator creator, MsgOrigin origin)
{
    // The origin is written only for a new id, so a repeated one keeps its first creator and
    // origin together.
    if (creators().try_emplace(id, creator).second)
        origins()[id] = origin;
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

std::optional<MsgOrigin> MsgCreatorSet::originOf(uint16_t id)
{
    // Called only to build the creators' table too.
    creators();
    const auto found = origins().find(id);
    return found == origins().end() ? std::nullopt : std::optional(found->second);
}
