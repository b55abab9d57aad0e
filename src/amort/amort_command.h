#pragma once
// The amort command: the full-screen loan amortization program.
void run_amort_command();
