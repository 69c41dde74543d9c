#pragma once

#include "protocol/MsgCreatorSet.h"

/// A creator for every class of MsgCatalog.inc.
MsgCreatorSet::Creators catalogCreators();
/// The side that may send each class of MsgCatalog.inc.
std::map<uint16_t, MsgOrigin> catalogOrigins();
