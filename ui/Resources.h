// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Registers the pictures compiled into the windows' library. A static library's
// resources are not registered by themselves: call this once, before the first
// window is built.
void InitResources();
