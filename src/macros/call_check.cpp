#include "macros/call_check.h"

#include <new>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/keyboard_helpers.h"

namespace {

// Call names longer than this are cut; no key name comes near it.
constexpr std::size_t kMaxCallName = 19;

void drop_lists(MacroTable& table) {
  table.call_lists.clear();
  table.call_lists.shrink_to_fit();
  table.call_counts.clear();
  table.call_counts.shrink_to_fit();
}

// Shows text after a line end, waits for a key, ends the line and empties the
// keyboard.
void report_and_wait(const std::string& text) {
  screen().write("\n" + text);
  read_whole_key();
  screen().write("\n");
  flush_keyboard();
}

void report_no_memory(MacroTable& table) {
  drop_lists(table);
  report_and_wait("Cannot create memory to create CallList in CheckDuplicates().. hit any key");
}

struct BraceCount {
  int open = 0;
  int close = 0;
};

// Comments are not skipped: a brace between two '$' counts.
BraceCount count_braces(TMacro& macro) {
  BraceCount n;
  macro.Rewind();
  while (!macro.at_end) {
    int c = macro.NextChar();
    if (c == '{') ++n.open;
    if (c == '}') ++n.close;
  }
  return n;
}

// The slot of every call name in the body, in body order. A name ends at its
// '}' or once it holds kMaxCallName characters; a '{' inside a name is part of
// the name. The character that comes when a name is full is dropped, even a
// '{', so it starts no call.
void collect_calls(const MacroTable& table, TMacro& macro, CallList& calls) {
  bool in_name = false;
  bool drop_next = false;
  std::string name;
  auto end_name = [&] {
    calls.push_back(table.FindMacro(KeyNameToCode(name)));
    in_name = false;
  };
  macro.Rewind();
  while (!macro.at_end) {
    int c = macro.NextChar();
    if (drop_next) {
      drop_next = false;
    } else if (!in_name) {
      if (c == '{') {
        in_name = true;
        name.clear();
      }
    } else if (c == '}') {
      end_name();
    } else {
      name.push_back(static_cast<char>(c));
      if (name.size() == kMaxCallName) {
        end_name();
        drop_next = true;
      }
    }
  }
}

}  // namespace

bool CheckDuplicates(MacroTable& table) {
  if (table.lists_built) return false;
  const auto slots = static_cast<std::size_t>(table.count);
  try {
    table.call_counts.assign(slots, 0);
    table.call_lists.assign(slots, CallList{});
  } catch (const std::bad_alloc&) {
    report_no_memory(table);
    return false;
  }

  for (std::size_t i = 0; i < slots; ++i) {
    TMacro& macro = *table.macros[i];
    BraceCount braces = count_braces(macro);
    if (braces.open != braces.close) {
      drop_lists(table);
      report_and_wait("Number of {s does not equal number of }s in macro " + KeyCodeToName(table.keys[i]) +
                      "   hit any key ..");
      return false;
    }
    table.call_counts[i] = braces.close;
    try {
      table.call_lists[i].reserve(static_cast<std::size_t>(braces.close));
      collect_calls(table, macro, table.call_lists[i]);
    } catch (const std::bad_alloc&) {
      report_no_memory(table);
      return false;
    }
  }
  table.lists_built = true;
  return true;
}

bool Reaches(const MacroTable& table, int slot, int target) {
  const auto slots = table.call_lists.size();
  if (slot < 0 || static_cast<std::size_t>(slot) >= slots) return false;
  std::vector<char> entered(slots, 0);
  std::vector<int> to_search{slot};
  entered[static_cast<std::size_t>(slot)] = 1;
  while (!to_search.empty()) {
    const CallList& calls = table.call_lists[static_cast<std::size_t>(to_search.back())];
    to_search.pop_back();
    for (int callee : calls)
      if (callee == target) return true;
    // Pushed in reverse so that the callees are searched in list order.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
      int callee = *it;
      if (callee < 0 || static_cast<std::size_t>(callee) >= slots) continue;
      if (entered[static_cast<std::size_t>(callee)]) continue;
      entered[static_cast<std::size_t>(callee)] = 1;
      to_search.push_back(callee);
    }
  }
  return false;
}

void FreeCallLists(MacroTable& table) {
  if (!table.lists_built) return;
  drop_lists(table);
  table.lists_built = false;
}

bool CheckCircular(MacroTable& table) {
  if (!CheckDuplicates(table)) return false;
  KeyCode key = 0;
  for (int i = 0; i < table.count; ++i) {
    if (Reaches(table, i, i)) {
      key = table.keys[static_cast<std::size_t>(i)];
      break;
    }
  }
  FreeCallLists(table);
  if (key == 0) return false;
  screen().write("\nCircular reference on key " + KeyCodeToName(key) +
                 "\nThis is only the first one found, there may be more.\nHit any key to continue..");
  flush_keyboard();
  read_whole_key();
  return true;
}
