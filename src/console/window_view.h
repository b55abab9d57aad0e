#pragma once
// The picture a window shows when it holds only some rows of the screen: the
// chosen rows stacked from the top, the cursor on its row's new place, the
// rows below them blank. The frame writer draws it like any screen.

#include <vector>

#include "console/screen.h"

// rows: screen rows in order, one of them the cursor's row. With every row
// the view is the screen itself.
Screen window_view(const Screen& screen, const std::vector<int>& rows);
