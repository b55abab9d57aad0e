#pragma once
// The stack and memory file: >>name writes it, <<name and -s read it.

#include <string_view>

// name is the text after ">>" as typed.
void save_stack_memory_file(std::string_view name);
// name is the text after "<<" or "-s" as typed; true when the file was loaded.
bool load_stack_memory_file(std::string_view name);
