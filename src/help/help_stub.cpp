// Placeholder until the help browser lands.
#include "help/help_browser.h"
void show_help_browser() {}
