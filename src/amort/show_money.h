#pragma once
// Money fields: whole cents, thousands commas, parentheses for a negative
// amount, general notation above a thousand million.

#include <string>

// The text of one money field of the given width.
std::string money_text(double amount, int width);

// Writes the money field at the cursor.
void show_money(double amount, int width);
