#pragma once

// Everything a game task needs: tasks, waits, cancellation, WhenAll and the async lock.
#include "Engine/Tasks/AsyncLock.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/WhenAll.h"
