#pragma once

// The PNG writer lives with the surfaces it writes; this name stays for the code that includes it here.
#include "platform/windows/png_writer.h"
