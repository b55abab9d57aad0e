#pragma once

// "MEMORY:" and the registers whose modulus is at least 1e-100, two to a line
// (the second from column 40), or one to a line when both forms are shown.
void show_memory_view();
