#pragma once
// The two-line topic menu on rows 24 and 25, drawn over whatever the page left
// there.
void draw_help_menu();
