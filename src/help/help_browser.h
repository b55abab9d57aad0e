#pragma once
// The help browser of the h and ? commands.
// memory_size is shown on the stack and memory page.
void show_help_browser(int memory_size);
