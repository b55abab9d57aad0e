#include "macros/playback.h"

#include <new>

#include "console/ascii.h"
#include "console/console.h"
#include "console/keyboard_helpers.h"
#include "console/tell_user.h"
#include "macros/recording.h"

namespace {

TMacro* macro_in(MacroTable& table, int slot) { return table.macros[static_cast<std::size_t>(slot)].get(); }

void refuse_circular_call(KeyCode key) {
  tell_and_wait({"\nAttempt to use circular definition on key \"", KeyCodeToName(key),
                 "\". This is ignored \nHit any key to continue .. "},
                KeysAhead::kDiscardAfter);
}

// The next body character outside any comment, or the '$' that closes one
// (which the entry line reader ignores). In slow play a comment is shown as it
// is passed over. Only called while a macro is running, so the current macro
// has at least one character left.
int next_macro_char(MacroTable& table, const MacroSpeed& speed) {
  TMacro& macro = *macro_in(table, table.current);
  for (;;) {
    int c = macro.NextChar();
    if (c == '$') table.in_comment = !table.in_comment;
    if (!table.in_comment) {
      if (c == '}' && macro.at_end) table.ended_on_call = true;
      return c;
    }
    if (speed.slow_macros) screen().put(static_cast<char>(c));
    if (macro.at_end) {  // a comment still open at the end closes there
      table.in_comment = false;
      return '$';
    }
  }
}

// Shows the character just played and waits for SPACE (next key) or ESC
// (fast play from now on); every other key is ignored.
void slow_play_pause(int c, MacroSpeed& speed) {
  screen().put(c == '\n' ? ';' : static_cast<char>(c));
  const int column = screen().column();
  const int row = screen().row();
  screen().move_to(1, Screen::kRows);
  screen().write("Running slowmacro, hit <SPACE> for next macro key or <ESC> for fast macros..");
  for (;;) {
    int key = read_whole_key();
    if (key == ' ') break;
    if (key == kEsc) {
      speed.slow_macros = false;
      break;
    }
  }
  screen().move_to(column, row);
}

}  // namespace

bool StartMacro(MacroTable& table, KeyCode key) {
  // Whatever happens to this call, a macro that ended on it no longer waits:
  // beneath a started call it is popped once the call ends, otherwise at the
  // next question whether a macro runs.
  struct CallSettled {
    MacroTable& table;
    ~CallSettled() { table.ended_on_call = false; }
  } settled{table};
  const int slot = table.FindMacro(key);
  if (slot < 0 || macro_in(table, slot) == nullptr) return false;
  if (table.call_stack.contains(slot)) {
    refuse_circular_call(key);
    return false;
  }
  try {
    table.call_stack.push(slot);
  } catch (const std::bad_alloc&) {
    return false;
  }
  table.current = slot;
  macro_in(table, slot)->Rewind();
  return true;
}

void NoCallFollows(MacroTable& table) { table.ended_on_call = false; }

bool MacroRunning(MacroTable& table) {
  if (table.ended_on_call) return true;
  while (table.current != -1) {
    const TMacro* macro = macro_in(table, table.current);
    if (macro != nullptr && !macro->at_end) break;
    table.call_stack.pop();
    table.current = table.call_stack.empty() ? -1 : table.call_stack.top();
  }
  return table.current != -1;
}

// A macro that ended on a call stays on the call stack to refuse cycles, but
// it has nothing more to give.
bool MacroHasCharactersLeft(MacroTable& table) {
  if (!MacroRunning(table)) return false;
  if (!table.ended_on_call) return true;
  return table.call_stack.any_of([&](int slot) {
    const TMacro* macro = macro_in(table, slot);
    return macro != nullptr && !macro->at_end;
  });
}

int NextKey(MacroTable& table, MacroSpeed& speed) {
  NoCallFollows(table);  // a read means no call was started after the '}'
  int c = MacroRunning(table) ? next_macro_char(table, speed) : keyboard().read_byte();
  // The last character of the outermost macro is not paused on, even when it
  // closes a call.
  if (speed.slow_macros && MacroHasCharactersLeft(table)) slow_play_pause(c, speed);
  if (table.recording) RecordKey(table, c);
  return c;
}

PlaySetAside::PlaySetAside(MacroTable& table)
    : table_(table),
      call_stack_(table.call_stack),
      current_(table.current),
      in_comment_(table.in_comment),
      ended_on_call_(table.ended_on_call),
      recording_(table.recording) {
  for (int slot = 0; slot < table.count; ++slot) {
    const TMacro* macro = macro_in(table, slot);
    places_.push_back(macro != nullptr ? Place{macro->position, macro->at_end} : Place{0, true});
  }
  table.StopPlay();
  table.recording = false;
}

PlaySetAside::~PlaySetAside() {
  for (int slot = 0; slot < table_.count && slot < static_cast<int>(places_.size()); ++slot) {
    if (TMacro* macro = macro_in(table_, slot)) {
      macro->position = places_[static_cast<std::size_t>(slot)].position;
      macro->at_end = places_[static_cast<std::size_t>(slot)].at_end;
    }
  }
  table_.call_stack = std::move(call_stack_);
  table_.current = current_;
  table_.in_comment = in_comment_;
  table_.ended_on_call = ended_on_call_;
  table_.recording = recording_;
}
