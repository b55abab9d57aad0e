#pragma once
// The loan screen's own three help pages.

// Shows the pages one after another; ESC at a page's prompt ends the help.
// Leaves the screen cleared.
void show_amortization_help();
