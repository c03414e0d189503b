#pragma once

// The runtime layer the windows are written against.
#include "platform/controls.h"
#include "platform/listbox.h"
#include "platform/memory_budget.h"
#include "platform/services.h"
#include "platform/shown_text.h"
#include "platform/textfile.h"
#include "platform/thread.h"
#include "platform/window.h"
