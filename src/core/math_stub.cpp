// Placeholder until the math commands land.
#include "core/math_commands.h"
bool run_math_command(std::string_view) { return false; }
void report_division_error() {}
