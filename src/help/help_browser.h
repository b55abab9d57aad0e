#pragma once
// The help browser of the h and ? commands.
void show_help_browser();
