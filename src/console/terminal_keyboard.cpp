#include "console/terminal_keyboard.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "console/clipboard_sequence.h"
#include "console/console.h"
#include "console/end_of_run.h"
#include "console/end_signals.h"
#include "console/final_text.h"
#include "console/locale_alt.h"
#include "console/screen_note.h"
#include "console/shown_rows.h"
#include "console/terminal.h"
#include "console/terminal_mode.h"
#include "console/wake_pipe.h"
#include "console/window_view.h"
#include "console/write_all.h"

TerminalKeyboard::TerminalKeyboard(Screen& screen, int in_fd, int out_fd, CharacterSet set)
    : mode_(in_fd, out_fd),
      screen_(screen),
      in_fd_(in_fd),
      out_fd_(out_fd),
      set_(set),
      decoder_(eight_bit_alt_of(set)),
      writer_(set) {
  update_window_size();
}

TerminalKeyboard::~TerminalKeyboard() { finish(false); }

void TerminalKeyboard::update_window_size() {
  struct winsize size {};
  if (::ioctl(out_fd_, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
    // Unknown: assume it holds the whole screen.
    window_columns_ = Screen::kColumns;
    window_rows_ = Screen::kRows;
  } else {
    window_columns_ = size.ws_col;
    window_rows_ = size.ws_row;
  }
  window_too_small_ = window_columns_ < Screen::kColumns || window_rows_ < kFewestWindowRows;
}

void TerminalKeyboard::send(std::string_view bytes) {
  // A terminal that is gone ends the run at the next read.
  if (!bytes.empty()) write_all(out_fd_, bytes);
}

void TerminalKeyboard::present() {
  std::string out;
  if (screen_modes_pending_) {
    out += terminal_mode::screen_modes_on();
    writer_.forget();
  }
  // Moves no cursor and draws nothing, so the frame's own bytes may follow.
  out += clipboard_request_;
  clipboard_request_.clear();
  if (window_too_small_) {
    if (!notice_shown_) out += writer_.too_small_notice(window_columns_, window_rows_);
    notice_shown_ = true;
  } else {
    std::optional<Screen> noted;
    if (!note_.empty()) noted = with_note(screen_, note_);
    const Screen& picture = noted ? *noted : screen_;
    std::vector<int> rows = choose_shown_rows(picture, window_rows_);
    if (rows != shown_rows_) writer_.forget();
    shown_rows_ = std::move(rows);
    out += writer_.frame(window_view(picture, shown_rows_));
    notice_shown_ = false;
  }
  send(out);
  if (screen_modes_pending_) {
    terminal_mode::screen_modes_sent();
    screen_modes_pending_ = false;
  }
}

void TerminalKeyboard::handle_signal_events() {
  wake_pipe::drain();
  terminal_mode::Events events = terminal_mode::take_events();
  if (events.resumed) {
    terminal_mode::reenter_after_resume();
    screen_modes_pending_ = true;
  }
  if (events.resized || events.resumed) {
    update_window_size();
    writer_.forget();
    notice_shown_ = false;
  }
}

void TerminalKeyboard::read_terminal() {
  unsigned char buffer[256];
  ssize_t n = ::read(in_fd_, buffer, sizeof buffer);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (n <= 0) throw EndOfRun{false};  // the terminal hung up
  last_input_ = std::chrono::steady_clock::now();
  std::vector<DecodedKey> decoded;
  for (ssize_t i = 0; i < n; ++i) decoder_.feed(buffer[i], decoded);
  keys_.insert(keys_.end(), decoded.begin(), decoded.end());
}

int TerminalKeyboard::poll_timeout(Wait wait) const {
  if (decoder_.awaiting_more()) return kEscapeTimeoutMs;
  if (wait == Wait::kNo) return 0;
  if (!decoder_.in_paste()) return -1;
  auto quiet = std::chrono::steady_clock::now() - last_input_;
  auto left =
      std::chrono::milliseconds(kPasteQuietMs) - std::chrono::duration_cast<std::chrono::milliseconds>(quiet);
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// A paste start with no end marker, then quiet: it was no paste. What it
// brought counts as typed, so that the typed-ahead rule (and an ESC that
// stops a fast play) applies again.
bool TerminalKeyboard::end_paste_after_quiet_time() {
  if (!decoder_.in_paste() || decoder_.awaiting_more()) return false;
  if (std::chrono::steady_clock::now() - last_input_ < std::chrono::milliseconds(kPasteQuietMs)) return false;
  decoder_.end_paste();
  for (DecodedKey& key : keys_) key.pasted = false;
  return true;
}

bool TerminalKeyboard::take_input(Wait wait) {
  if (end_signals::requested()) throw EndOfRun{false};  // SIGHUP or SIGTERM, deferred
  int timeout = poll_timeout(wait);
  struct pollfd fds[2] = {{in_fd_, POLLIN, 0}, {wake_pipe::read_fd(), POLLIN, 0}};
  int ready = ::poll(fds, 2, timeout);
  if (end_signals::requested()) throw EndOfRun{false};
  if (ready < 0) {
    if (errno != EINTR) throw EndOfRun{false};
    handle_signal_events();
    return true;
  }
  if (ready == 0) {
    if (end_paste_after_quiet_time()) return true;
    if (!decoder_.awaiting_more()) return false;
    std::vector<DecodedKey> decoded;
    decoder_.time_out(decoded);
    keys_.insert(keys_.end(), decoded.begin(), decoded.end());
    return true;
  }
  if (fds[1].revents != 0) handle_signal_events();
  if (fds[0].revents != 0) read_terminal();
  return true;
}

int TerminalKeyboard::read_byte() {
  for (;;) {
    // Keys typed while the window cannot show the screen would run unseen.
    if (window_too_small_) keys_.clear();
    if (!keys_.empty()) {
      DecodedKey key = keys_.front();
      keys_.pop_front();
      note_.clear();
      return key.byte;
    }
    // Keys already sent are read before anything is drawn, so a burst of
    // typing costs one frame, not one per key.
    if (take_input(Wait::kNo)) continue;
    present();
    take_input(Wait::kYes);
  }
}

bool TerminalKeyboard::key_waiting() {
  // Pasted keys in front: look on, so that a paste that never ends is seen.
  while ((keys_.empty() || keys_.front().pasted) && take_input(Wait::kNo)) {
  }
  return !keys_.empty() && !keys_.front().pasted;
}

void TerminalKeyboard::copy_to_clipboard(std::string_view text) {
  clipboard_request_ = clipboard_sequence(text);
  // Whether the terminal takes the request is never known here, so the note
  // says what was sent. Short enough that the longest text of a value (two
  // parts of 24 characters) still fits before column 80.
  note_ = "x sent to terminal clipboard: ";
  note_ += text;
}

void TerminalKeyboard::finish(bool keep_text) {
  if (finished_) return;
  finished_ = true;
  send(clipboard_request_);  // a copy that no frame followed
  clipboard_request_.clear();
  mode_.leave();
  if (keep_text) send(text_left_at_end(screen_, final_output(), set_));
}

std::unique_ptr<Keyboard> open_terminal_keyboard() {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) return nullptr;
  auto keyboard =
      std::make_unique<TerminalKeyboard>(screen(), STDIN_FILENO, STDOUT_FILENO, character_set_of_locale());
  if (!keyboard->terminal_entered()) return nullptr;
  return keyboard;
}
