#pragma once
// Macro playback: the characters of a body reach the entry line reader one at
// a time, exactly where keystrokes would. A body calls another macro by naming
// its key in braces; the command loop starts the call at its next pass, and
// the call stack lets the caller go on after the '}' once the callee ends.
// A macro whose body ends with a call counts as playing until that call has
// ended, so a cycle of such tail calls is refused like any other.

#include <vector>

#include "core/macro_speed.h"
#include "macros/macro_table.h"

// Starts the macro bound to key; true if it started. A key without a
// macro is refused silently; a macro that is already playing is refused with
// a message and a wait for a key, and the macros playing go on. A macro whose
// last '}' closed the call being started stays on the call stack beneath it.
bool StartMacro(MacroTable& table, KeyCode key);
// The line that a macro's last '}' ended starts no call: the macro ends now.
void NoCallFollows(MacroTable& table);
// True while a macro is being played, or a macro's last '}' has just closed a
// call that has not been started yet. Macros that have given their last
// character are dropped here, so their caller becomes current again.
bool MacroRunning(MacroTable& table);
// True while a played macro still has characters to give. A macro whose last
// '}' closed a call that has not been started yet does not count here: its
// lines have all been read, so the line that it ended is finished with.
bool MacroHasCharactersLeft(MacroTable& table);
// The entry line reader's only source of characters: the next character of the
// playing macro (comments passed over), or else the next byte from the
// keyboard. In slow play it shows the character and pauses (ESC there turns
// slow play off); while a recording runs the character is recorded.
int NextKey(MacroTable& table, MacroSpeed& speed);

// The play under way set aside, so that a macro can be played on its own (a
// macro run as a function) and the play taken up again where it stood: the
// macros being played, where each stands, and a recording under way, which
// records nothing meanwhile. Between the two, nothing is playing.
class PlaySetAside {
 public:
  explicit PlaySetAside(MacroTable& table);
  ~PlaySetAside();
  PlaySetAside(const PlaySetAside&) = delete;
  PlaySetAside& operator=(const PlaySetAside&) = delete;

 private:
  struct Place {
    int position;
    bool at_end;
  };
  MacroTable& table_;
  MacroCallStack call_stack_;
  int current_;
  bool in_comment_;
  bool ended_on_call_;
  bool recording_;
  std::vector<Place> places_;
};
