// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMainWindow;

// A fixed-size window on a screen too small for it (a small screen, or a
// large scale factor): when the window is first shown on a screen whose
// available area cannot hold it, its content is put in a scroll area and the
// window is sized and placed within that area. A window that fits is left
// exactly as it is.
void FitToScreenWhenShown(QMainWindow* window);
