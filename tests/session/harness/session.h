#pragma once
// Whole-program runs for tests: keys in, then the screen, the state and files.
//
// Key notation: plain characters stand for themselves; <enter>, <esc>, <bs>,
// <tab> and <del> are those keys; <name> with a macro key name (<f1>, <@a>,
// <^left>, <#f12>) or <0xNN> is an extended key (0 then the code). Keys between
// <ahead> and </ahead> count as typed ahead, which flush_keyboard discards;
// each <later> among them hides the next typed-ahead key from one more
// question whether a key is waiting (one more pass of the command loop).
// Any other '<' stands for itself.

#include <string>
#include <string_view>
#include <vector>

#include "console/screen.h"
#include "macros/macro_table.h"

class ScriptKeyboard;

class Session {
 public:
  // Starts from the calculator's start values with the given options (after
  // the program path) and a blank screen.
  explicit Session(std::vector<std::string> options = {});

  // Queues keys in the notation above.
  Session& type(std::string_view keys);

  // Runs the program until it quits (true) or the keys run out (false).
  bool run();
  // Runs only the command loop on the state as it stands; same result.
  bool run_loop();

  const Screen& screen() const;
  std::string line(int row) const;
  std::string text() const;
  MacroTable& table() { return table_; }
  std::size_t keys_left() const;
  // Times the program asked whether a key was waiting.
  std::size_t key_questions() const;

 private:
  std::vector<std::string> options_;
  MacroTable table_;
  ScriptKeyboard* keyboard_;  // owned by the console
};

// The key bytes of the notation, with typed-ahead marks dropped.
std::string key_bytes(std::string_view keys);
