#pragma once
// The one entry point for commands: command words, the register forms >n and
// <n, and the file forms >>name and <<name.

#include <string_view>

#include "macros/macro_table.h"

void interpret_command(std::string_view text, MacroTable& table);
