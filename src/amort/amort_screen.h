#pragma once
// The full-screen loan program: the figures, the brief help and the keys.

#include "amort/loan.h"

// Runs until the user types q or Q.
void run_amortization(Loan& loan);

// Clears the screen, draws the nine lines of figures and the brief help, and
// leaves the cursor at column 1 of row 24. show_apr adds the annual
// percentage rate to the interest line.
void draw_amortization_screen(const Loan& loan, bool show_apr);
