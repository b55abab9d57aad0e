#pragma once
// The word phasor: the stack entries that the calculator screen shows, drawn
// as a phasor diagram until a key is hit.

// Draws the diagram and waits for one key, which is read whole and not run.
// Keys come from the keyboard, never from a playing macro.
void show_phasor_diagram();
