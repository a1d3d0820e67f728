#pragma once

/// Every action, for source files that animate. Headers forward-declare the few that they name.

#include "platform/actions/AppearanceActions.h"
#include "platform/actions/CompositeActions.h"
#include "platform/actions/Easings.h"
#include "platform/actions/FunctionActions.h"
#include "platform/actions/InstantActions.h"
#include "platform/actions/MoveActions.h"
#include "platform/actions/RepeatActions.h"
#include "platform/actions/ShapeActions.h"
#include "platform/actions/TargetedActions.h"
