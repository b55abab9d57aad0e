#pragma once
// The signals while a file is being written.
//
// A write past the file-size limit (ulimit -f) raises SIGXFSZ, whose default
// ends the program with the file half written; while a file is written that
// signal is ignored, so the write fails (EFBIG) like a write to a full disk.
//
// A temporary file that a signal would leave behind when it ends the program
// can be registered: every signal whose default ends the program then removes
// it first and goes on to the action it had before (the terminal's restoring
// handler, or the default), so the program still ends as that signal ends it.
// There is one such file at a time; the handler only calls unlink(),
// sigaction() and raise().

#include <signal.h>

namespace file_write_signals {

// While it lives, a write past the file-size limit fails instead of ending
// the program.
class SizeLimitAsError {
 public:
  SizeLimitAsError();
  ~SizeLimitAsError();
  SizeLimitAsError(const SizeLimitAsError&) = delete;
  SizeLimitAsError& operator=(const SizeLimitAsError&) = delete;

 private:
  struct sigaction previous_ {};
  bool saved_ = false;
};

// While it lives, every signal that can be held back waits, so that making a
// file and registering it (or renaming it and forgetting it) are one step.
class Held {
 public:
  Held();
  ~Held();
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;

 private:
  sigset_t previous_{};
  bool saved_ = false;
};

// Registers the file to remove should a signal end the program. False when
// another file is registered already or the path does not fit (the file is
// then not protected).
bool remove_on_fatal_signal(const char* path);

// The registered file is no longer to be removed (renamed, or removed already).
void forget_temporary_file();

}  // namespace file_write_signals
