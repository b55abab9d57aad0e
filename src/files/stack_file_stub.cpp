// Placeholder until the stack and memory file lands.
#include "files/stack_file.h"
void save_stack_memory_file(std::string_view) {}
bool load_stack_memory_file(std::string_view) { return false; }
