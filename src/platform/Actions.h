#pragma once
// Every kind of timed action, in one include.

#include "platform/Action.h"
#include "platform/ActionManager.h"
#include "platform/Animate.h"
#include "platform/CompositeActions.h"
#include "platform/EaseActions.h"
#include "platform/InstantActions.h"
#include "platform/IntervalActions.h"
