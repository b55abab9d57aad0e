#pragma once
#include <cstddef>
#include <string>

// A small line editor at the cursor for a text of at most size - 1 characters
// from '!' to '~'; Backspace erases. It ends at Enter or when the text is full.
std::string EditLine(std::size_t size);
