#pragma once
// Where a name leads when a file is written to it: symbolic links followed
// one by one, also to a file that does not exist yet (that is the file to
// make).
//
// A link is followed only where the system's protected_symlinks rule would
// follow it, whether or not the system has that rule on: in a sticky folder
// that everyone may write (such as /tmp), a link leads on only when it belongs
// to the user or to the folder's owner. Otherwise another user could plant a
// link there and have a save replace or make a file of their choosing.

#include <optional>
#include <string>

// The path to write, or nothing when a link on the way is refused, cannot be
// read, or the links go round for longer than the system follows them.
std::optional<std::string> link_target(std::string path);

// The folder part of a path, with its final '/'; empty for a bare name.
std::string folder_of(const std::string& path);
