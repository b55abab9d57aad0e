/*
 * Turns the key notation into pieces of bytes and queues them on a scripted keyboard that is
 * installed as the console's keyboard, then runs the whole program or only the command loop until
 * it returns or the script runs dry. parse_keys groups bytes that share a typed-ahead flag into
 * one piece, starting a new piece wherever a <later> count is pending. type queues the pieces in
 * order, and the accessors read back the global screen and the keyboard's counters, so a Session
 * must be built before keys are typed or read.
 */
#include "session.h"

#include <memory>

#include "app/command_loop.h"
#include "console/console.h"
#include "console/script_keyboard.h"
#include "core/calc_state.h"
#include "macros/key_names.h"
#include "shell/program.h"

namespace {

// Bytes queued together; typed_ahead marks keys that flush_keyboard discards, and unseen_for
// counts the key-waiting questions for which they stay hidden.
struct Piece {
  std::string bytes;
  bool typed_ahead;
  int unseen_for = 0;
};

bool named_key(const std::string& name, std::string& bytes) {
  if (name == "enter")
    bytes = "\r";
  else if (name == "esc")
    bytes = "\x1b";
  else if (name == "bs")
    bytes = "\b";
  else if (name == "tab")
    bytes = "\t";
  else if (name == "del")
    bytes = "\x7f";
  else if (name.size() == 4 && name.rfind("0x", 0) == 0) {
    // For example <0x45> becomes a zero byte followed by 0x45; only names of exactly four
    // characters that start with "0x" take this path.
    bytes = std::string(1, '\0') + static_cast<char>(std::stoi(name.substr(2), nullptr, 16));
  } else if (KeyCode code = KeyNameToCode(name); code != 0) {
    bytes = std::string(1, '\0') + static_cast<char>(code);
  } else {
    return false;
  }
  return true;
}

std::vector<Piece> parse_keys(std::string_view keys) {
  std::vector<Piece> pieces;
  bool ahead = false;
  int later = 0;
  auto add = [&](const std::string& b) {
    // A pending <later> count always starts a fresh piece, so the count travels with the key that
    // follows it; resetting later after each key keeps it from reaching further pieces.
    if (pieces.empty() || pieces.back().typed_ahead != ahead || later > 0)
      pieces.push_back({"", ahead, later});
    pieces.back().bytes += b;
    later = 0;
  };
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == '<') {
      std::size_t close = keys.find('>', i + 1);
      if (close != std::string_view::npos) {
        std::string name(keys.substr(i + 1, close - i - 1));
        std::string bytes;
        if (name == "ahead" || name == "/ahead") {
          ahead = name == "ahead";
          i = close;
          continue;
        }
        // Outside <ahead>, <later> is no marker: it goes to the key-name lookup and, unless it
        // names a key, is typed as plain characters.
        if (name == "later" && ahead) {
          ++later;
          i = close;
          continue;
        }
        if (named_key(name, bytes)) {
          add(bytes);
          i = close;
          continue;
        }
      }
    }
    // An unclosed '<' or an unknown name types the '<' itself, and the characters after it are
    // then read as plain keys.
    add(std::string(1, keys[i]));
  }
  return pieces;
}

}  // namespace

std::string key_bytes(std::string_view keys) {
  std::string all;
  for (const Piece& p : parse_keys(keys)) all += p.bytes;
  return all;
}

Session::Session(std::vector<std::string> options) : options_(std::move(options)) {
  reset_calc_state();
  // The raw pointer is kept before ownership passes to the console, so keys can still be queued
  // and counted afterwards.
  auto kb = std::make_unique<ScriptKeyboard>();
  keyboard_ = kb.get();
  use_keyboard(std::move(kb));
}

Session& Session::type(std::string_view keys) {
  for (const Piece& p : parse_keys(keys)) keyboard_->add(p.bytes, p.typed_ahead, p.unseen_for);
  return *this;
}

bool Session::run() {
  std::vector<const char*> argv{"pelmora"};
  for (const std::string& o : options_) argv.push_back(o.c_str());
  // ScriptExhausted, raised when the keys run out, ends the run with false; any other exception
  // still propagates.
  try {
    run_program(static_cast<int>(argv.size()), argv.data(), table_);
    return true;
  } catch (const ScriptExhausted&) {
    return false;
  }
}

bool Session::run_loop() {
  try {
    command_loop(table_);
    return true;
  } catch (const ScriptExhausted&) {
    return false;
  }
}

const Screen& Session::screen() const { return ::screen(); }
std::string Session::line(int row) const { return ::screen().line(row); }
std::string Session::text() const { return ::screen().text(); }
std::size_t Session::keys_left() const { return keyboard_->remaining(); }
std::size_t Session::key_questions() const { return keyboard_->questions(); }
