#pragma once
// The full-screen refusal of a guarded math command.

// Shows the refusal, waits for one key from the keyboard and clears the screen.
void report_division_error();
