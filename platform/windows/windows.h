#pragma once

// The whole window-system interface the programs include.

#include "platform/windows/gdi.h"
#include "platform/windows/input.h"
#include "platform/windows/kernel.h"
#include "platform/windows/menu.h"
#include "platform/windows/message_box.h"
#include "platform/windows/messages.h"
#include "platform/windows/metrics.h"
#include "platform/windows/profile.h"
#include "platform/windows/rect.h"
#include "platform/windows/resources.h"
#include "platform/windows/scroll_bars.h"
#include "platform/windows/shell.h"
#include "platform/windows/system_colors.h"
#include "platform/windows/types.h"
#include "platform/windows/window.h"
