#pragma once
// The engine's asynchronous library in one include: tasks, waits, combinators, completion
// sources, cancellation and frame-stepped routines.
#include "engine/async/Cancellation.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/async/WhenAll.h"
