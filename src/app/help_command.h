#pragma once
// The words h and ?: the help browser, which shows the size of the memory.

void show_help();
