#pragma once
// The names the program makes beside a file (FILE.lock, FILE.damaged,
// temporary files) must fit the folder: a file may have a name as long as
// the folder takes, and FILE.lock is longer. Where the whole would not fit,
// the file's part is cut and marked with a hash of the file's whole name, so
// that two long names that begin alike still give two names, and every run
// gives the same one.

#include <string>
#include <string_view>

// The path with the ending added to its last part; where that part would be
// longer than the folder's longest name, it is cut (never inside a UTF-8
// character) and "~" and sixteen hexadecimal digits of the hash added before
// the ending.
std::string name_with_ending(const std::string& path, std::string_view ending);
