#include "macros/call_check.h"

#include <new>
#include <string>
#include <vector>

#include "macros/key_names.h"

namespace {

// Call names longer than this are cut; no key name comes near it.
constexpr std::size_t kMaxCallName = 19;

void drop_lists(MacroTable& table) {
  table.call_lists.clear();
  table.call_lists.shrink_to_fit();
  table.call_counts.clear();
  table.call_counts.shrink_to_fit();
}

CallCheckResult no_memory(MacroTable& table) {
  drop_lists(table);
  return {CallFinding::kNoMemory, 0};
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

CallCheckResult BuildCallLists(MacroTable& table) {
  if (table.lists_built) return {CallFinding::kListsExist, 0};
  const auto slots = static_cast<std::size_t>(table.count);
  try {
    table.call_counts.assign(slots, 0);
    table.call_lists.assign(slots, CallList{});
  } catch (const std::bad_alloc&) {
    return no_memory(table);
  }

  for (std::size_t i = 0; i < slots; ++i) {
    TMacro& macro = *table.macros[i];
    BraceCount braces = count_braces(macro);
    if (braces.open != braces.close) {
      drop_lists(table);
      return {CallFinding::kUnbalancedBraces, table.keys[i]};
    }
    table.call_counts[i] = braces.close;
    try {
      table.call_lists[i].reserve(static_cast<std::size_t>(braces.close));
      collect_calls(table, macro, table.call_lists[i]);
    } catch (const std::bad_alloc&) {
      return no_memory(table);
    }
  }
  table.lists_built = true;
  return {CallFinding::kOk, 0};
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

CallCheckResult CheckCalls(MacroTable& table) {
  const CallCheckResult built = BuildCallLists(table);
  if (built.finding != CallFinding::kOk) return built;
  KeyCode key = 0;
  for (int i = 0; i < table.count; ++i) {
    if (Reaches(table, i, i)) {
      key = table.keys[static_cast<std::size_t>(i)];
      break;
    }
  }
  FreeCallLists(table);
  // A macro with key 0 found first on a cycle counts as no cycle.
  if (key == 0) return {CallFinding::kOk, 0};
  return {CallFinding::kCircular, key};
}
