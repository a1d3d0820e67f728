#pragma once

/// The profiles of all fifty types of instruction.

#include "model/script/DialogueProfiles.h"
#include "model/script/FlowProfiles.h"
#include "model/script/LookProfiles.h"
#include "model/script/PresentationProfiles.h"
#include "model/script/StageProfiles.h"
#include "model/script/StateProfiles.h"
