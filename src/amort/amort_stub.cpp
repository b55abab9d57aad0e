// Placeholder until the amortization screen lands.
#include "amort/amort_command.h"
void run_amort_command() {}
