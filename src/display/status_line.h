#pragma once
// The top lines of the calculator screen.

#include <string_view>

#include "core/calc_values.h"
#include "core/display_settings.h"

// Sizes, number format and precision on row 2 (it begins with a line end),
// then a line end.
void show_status_line(const CalcValues& values, const DisplaySettings& settings);
// The macro file name and the play speed, without a line end.
void show_macro_file_line(std::string_view file_name, bool slow_play);
