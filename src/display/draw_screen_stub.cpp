// Placeholder until the calculator screen lands.
#include "console/console.h"
#include "display/draw_screen.h"
void draw_screen(const MacroTable&) { screen().clear(); }
