/*
 * Builds the Stack and Memory page, the only help page whose text depends on a run-time value: the
 * memory size passed in from the help browser.
 */
#include "help/help_pages.h"

HelpPage stack_memory_page(int memory_size) {
  // The longest names here, "SetMemorySize" and "GetMemorySize", have 13 characters, so every name
  // pads to 24.
  constexpr int kWidth = 24;
  // Appended to the store and retrieve descriptions; with memory_size 10 it reads " (0<=n<10)", so
  // the valid n shown run from 0 to 9.
  const std::string range = " (0<=n<" + std::to_string(memory_size) + ")";
  return {
      "HELP STACK AND MEMORY 1/1",
      "",
      help_entry("up down", kWidth, "roll the stack up or down"),
      help_entry("swap", kWidth, "swap the real and imaginary parts of x"),
      help_entry("xy", kWidth, "swap x and y"),
      help_entry("ClearMemory", kWidth, "clear the memory"),
      help_entry("ClearStack", kWidth, "clear the stack"),
      help_entry("ClearAll", kWidth, "clear the memory and the stack"),
      help_entry(">n", kWidth, "store x in memory n" + range),
      help_entry("<n", kWidth, "retrieve memory n" + range),
      help_entry("SetStackSize", kWidth, "set the stack size to Real(x)"),
      help_entry("GetStackSize", kWidth, "put the stack size in x"),
      help_entry("SetMemorySize", kWidth, "set the memory size to Real(x)"),
      help_entry("GetMemorySize", kWidth, "put the memory size in x"),
      help_entry(">>filename", kWidth, "save the stack and memory to the file filename"),
      help_entry("<<filename", kWidth, "read the stack and memory from the file filename"),
      "",
      "The sizes of the stack and memory can be set at start-up, or while the program",
      "runs with the commands \"SetStackSize\" and \"SetMemorySize\".  The start-up",
      "options are shown by starting the program like this (or with --help):",
      "",
      "      pelmora ?",
  };
}
