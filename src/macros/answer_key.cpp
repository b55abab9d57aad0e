/*
 * Reads one whole key and returns it upper-cased, so y and Y match.
 */
#include "macros/answer_key.h"

#include <cctype>

#include "macros/whole_key.h"

int read_answer_key() { return std::toupper(read_whole_key()); }
