#pragma once
// The one entry point for commands: command words, the register forms >n and
// <n, and the file forms >>name and <<name.

#include <string_view>

#include "app/command_table.h"
#include "macros/macro_table.h"

// Runs text as a command, and gives the row of the word it is, whose marks
// the command loop reads; nullptr for a prefix form and for a text that
// names nothing (which does nothing).
const Command* interpret_command(std::string_view text, MacroTable& table);
