/*
 * Opens the help browser with the calculator's current memory size.
 */
#include "app/help_command.h"

#include "core/calc_state.h"
#include "help/help_browser.h"

void show_help() { show_help_browser(calc.memory_size()); }
