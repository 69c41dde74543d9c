#pragma once

#include "protocol/MsgCreatorSet.h"

/// A creator for every class of MsgCatalog.inc.
MsgCreatorSet::Creators catalogCreators();
