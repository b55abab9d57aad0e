/*
 * Tests drive a TerminalKeyboard on the slave end of a pseudo-terminal while the test plays the
 * terminal on the master end. type() sends keystrokes, output_until and rest_of_output collect
 * what the program drew, and set_window resizes the window. A read that would block runs on its
 * own thread through read_in_background, so the test can inspect the frame before answering with a
 * key. Received bytes pile up in output_, and each call hands back and removes a prefix, so the
 * next call sees only what came later.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "console/clipboard_sequence.h"
#include "console/terminal_keyboard.h"
#include "console/terminal_mode.h"
#include "vt_model.h"

namespace {

using namespace std::chrono_literals;

// A TerminalKeyboard on a pseudo-terminal: the test plays the terminal on
// the master side.
class PtyTerminal : public ::testing::Test {
 protected:
  // The pty starts at 80x25 so the keyboard finds a window big enough. cooked_ saves the settings
  // from before the keyboard is built, for comparison after it restores them.
  void SetUp() override {
    struct winsize size {};
    size.ws_col = 80;
    size.ws_row = 25;
    ASSERT_EQ(::openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
    ASSERT_EQ(::tcgetattr(slave_, &cooked_), 0);
    kb_ = std::make_unique<TerminalKeyboard>(screen_, slave_, slave_);
    ASSERT_TRUE(kb_->terminal_entered());
  }
  // The keyboard is destroyed first so that it restores the terminal while the slave descriptor is
  // still open.
  void TearDown() override {
    kb_.reset();
    ::close(master_);
    ::close(slave_);
  }

  // Bytes written to the master arrive as input on the slave; a short write fails the test.
  void type(const std::string& bytes) {
    ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // What the program sent, read until `wanted` shows up or a second passes.
  std::string output_until(const std::string& wanted) {
    auto deadline = std::chrono::steady_clock::now() + 2s;
    while (std::chrono::steady_clock::now() < deadline) {
      struct pollfd fd = {master_, POLLIN, 0};
      // Polling in 20 ms slices keeps the deadline checked often; each read appends to output_.
      if (::poll(&fd, 1, 20) == 1) {
        char buffer[4096];
        ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n > 0) output_.append(buffer, static_cast<std::size_t>(n));
      }
      // The search covers everything gathered so far, including bytes left over from an earlier
      // call.
      std::size_t at = output_.find(wanted);
      if (at != std::string::npos) {
        // Everything up to the end of `wanted` is returned and dropped from output_; anything
        // after it waits for the next call.
        std::string seen = output_.substr(0, at + wanted.size());
        output_.erase(0, at + wanted.size());
        return seen;
      }
    }
    // On timeout the failure is recorded and the gathered bytes are returned but not cleared.
    ADD_FAILURE() << "never saw " << wanted;
    return output_;
  }
  // Whatever else arrives within a short while (the end of a frame).
  std::string rest_of_output() {
    struct pollfd fd = {master_, POLLIN, 0};
    // Reading goes on while data keeps coming within 50 ms of the last read. Then all of output_,
    // leftovers included, is handed back and emptied.
    while (::poll(&fd, 1, 50) == 1) {
      char buffer[4096];
      ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      output_.append(buffer, static_cast<std::size_t>(n));
    }
    std::string rest;
    rest.swap(output_);
    return rest;
  }
  void wait_until_readable() {
    // Ensures the typed bytes have reached the slave before key_waiting is asked.
    struct pollfd fd = {slave_, POLLIN, 0};
    ASSERT_EQ(::poll(&fd, 1, 1000), 1);
  }
  std::future<int> read_in_background() {
    // std::launch::async forces a separate thread, and the returned future's destructor waits for
    // it, so each test types a key before its future is replaced or dropped.
    return std::async(std::launch::async, [this] { return kb_->read_byte(); });
  }
  void set_window(int columns, int rows) {
    struct winsize size {};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    // TIOCSWINSZ on the master sets the size the slave reports.
    ASSERT_EQ(::ioctl(master_, TIOCSWINSZ, &size), 0);
    ::raise(SIGWINCH);  // the pty is not our controlling terminal, so no one else sends it
  }

  int master_ = -1;
  int slave_ = -1;
  struct termios cooked_ {};
  Screen screen_;
  std::unique_ptr<TerminalKeyboard> kb_;
  // Bytes received from the program that no call has returned yet.
  std::string output_;
};

TEST_F(PtyTerminal, KeysArriveAsPcKeyBytes) {
  // The literal is split so that 'a' is not taken into the \x1b hex escape.
  type(
      "\x1b[15;2~a\x7f\r\x1b"
      "a");
  // The sequence and ESC followed by a letter each become two bytes, a 0 and then a code; DEL
  // arrives as 8.
  const int expected[] = {0, 0x58, 'a', 8, '\r', 0, 0x1E};
  for (int byte : expected) EXPECT_EQ(kb_->read_byte(), byte);
}

TEST_F(PtyTerminal, ALoneEscIsTheEscKeyAfterAShortWait) {
  // A lone ESC could be the start of a sequence, so the keyboard waits before deciding; the wait
  // must be at least 20 ms and under a second.
  type("\x1b");
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(kb_->read_byte(), 27);
  auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, 20ms);
  EXPECT_LT(waited, 1s);
}

TEST_F(PtyTerminal, TheScreenIsDrawnBeforeWaitingForAKey) {
  screen_.move_to(3, 2);
  screen_.write("hello");
  std::future<int> key = read_in_background();
  std::string first = output_until("hello");
  // rfind with start position 0 matches only at the very beginning, so this checks a prefix.
  EXPECT_EQ(first.rfind("\x1b[?1049h\x1b[?2004h", 0), 0u) << "alternate screen and paste mode first";
  type("x");
  ASSERT_EQ(key.wait_for(2s), std::future_status::ready);
  EXPECT_EQ(key.get(), 'x');
}

TEST_F(PtyTerminal, PastedTextIsNotTypedAhead) {
  // Bytes between the paste markers are delivered by read_byte, but key_waiting does not count
  // them as typed.
  type("\x1b[200~12\x1b[201~");
  wait_until_readable();
  EXPECT_FALSE(kb_->key_waiting());
  EXPECT_EQ(kb_->read_byte(), '1');
  EXPECT_EQ(kb_->read_byte(), '2');
  type("z");
  wait_until_readable();
  EXPECT_TRUE(kb_->key_waiting());
  EXPECT_EQ(kb_->read_byte(), 'z');
}

// What the command loop does between the passes of a fast play: discard typed
// keys, and see whether one of them was ESC.
bool escape_among_typed_keys(Keyboard& kb) {
  // Empties every waiting byte, not just the first, and reports whether any of them was 27.
  bool escape = false;
  while (kb.key_waiting())
    if (kb.read_byte() == 27) escape = true;
  return escape;
}

TEST_F(PtyTerminal, APasteWithoutItsEndMarkerEndsAfterAQuietTime) {
  type("\x1b[200~12");
  wait_until_readable();
  EXPECT_FALSE(kb_->key_waiting()) << "still within the paste";
  // Past kPasteQuietMs of silence the unfinished paste is closed, and its bytes count as waiting
  // keys.
  std::this_thread::sleep_for(std::chrono::milliseconds(kPasteQuietMs + 50));
  // No end marker came: what it brought is read as ordinary keys.
  EXPECT_TRUE(kb_->key_waiting());
  EXPECT_EQ(kb_->read_byte(), '1');
  EXPECT_EQ(kb_->read_byte(), '2');
  type("\x1b");
  // Polled until a deadline, since the lone ESC may not count as waiting at once.
  auto deadline = std::chrono::steady_clock::now() + 1s;
  bool stopped = false;
  while (!stopped && std::chrono::steady_clock::now() < deadline) stopped = escape_among_typed_keys(*kb_);
  EXPECT_TRUE(stopped) << "ESC after the paste must stop a fast play";
}

TEST_F(PtyTerminal, EscStopsAFastPlayAfterAPasteThatNeverEnds) {
  // Here the pasted bytes are never read before the ESC arrives; they are drained along with it.
  type("\x1b[200~3+");
  std::this_thread::sleep_for(std::chrono::milliseconds(kPasteQuietMs + 50));
  type("\x1b");
  auto deadline = std::chrono::steady_clock::now() + 1s;
  bool stopped = false;
  while (!stopped && std::chrono::steady_clock::now() < deadline) stopped = escape_among_typed_keys(*kb_);
  EXPECT_TRUE(stopped);
}

TEST_F(PtyTerminal, ABlockingReadEndsAPasteThatNeverEnds) {
  type("\x1b[200~7");
  EXPECT_EQ(kb_->read_byte(), '7');
  std::future<int> key = read_in_background();
  // The second read blocks longer than the quiet time, which ends the paste, so '8' and '9' count
  // as typed keys.
  std::this_thread::sleep_for(std::chrono::milliseconds(kPasteQuietMs + 100));
  type("8");
  ASSERT_EQ(key.wait_for(2s), std::future_status::ready);
  EXPECT_EQ(key.get(), '8');
  type("9");
  wait_until_readable();
  EXPECT_TRUE(kb_->key_waiting()) << "a key typed after the quiet time counts as typed";
}

TEST_F(PtyTerminal, FinishRestoresTheTerminalAndCanKeepTheText) {
  screen_.write("usage text");
  std::future<int> key = read_in_background();
  output_until("usage text");
  type("k");
  // The pending read takes 'k' before finish, so no read is still running when the terminal is
  // restored.
  ASSERT_EQ(key.wait_for(2s), std::future_status::ready);
  kb_->finish(true);
  // The text shows up a second time after finish(true), alongside the sequences that leave the
  // alternate screen and paste mode.
  std::string after = output_until("usage text");
  EXPECT_NE(after.find("\x1b[?1049l"), std::string::npos);
  EXPECT_NE(after.find("\x1b[?2004l"), std::string::npos);
  struct termios now {};
  ASSERT_EQ(::tcgetattr(slave_, &now), 0);
  EXPECT_EQ(now.c_lflag, cooked_.c_lflag);
  EXPECT_EQ(now.c_iflag, cooked_.c_iflag);
  EXPECT_EQ(now.c_oflag, cooked_.c_oflag);
}

TEST_F(PtyTerminal, TheKeyboardHoldsTheTerminalRawForExactlyItsLifetime) {
  struct termios now {};
  ASSERT_EQ(::tcgetattr(slave_, &now), 0);
  // While the keyboard lives, canonical input, echo and signal keys are all off.
  EXPECT_EQ(now.c_lflag & (ICANON | ECHO | ISIG), 0u);
  kb_.reset();
  ASSERT_EQ(::tcgetattr(slave_, &now), 0);
  EXPECT_EQ(now.c_lflag, cooked_.c_lflag);
  EXPECT_EQ(now.c_iflag, cooked_.c_iflag);
  EXPECT_EQ(now.c_oflag, cooked_.c_oflag);
}

TEST(TerminalKeyboard, IsUnusableWhereNoTerminalCanBeSetUp) {
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  Screen screen;
  {
    // Pipe ends are no terminal, so setup fails; the keyboard is still built and destroyed within
    // this scope before the pipe is closed.
    TerminalKeyboard kb(screen, pipe_ends[0], pipe_ends[1]);
    EXPECT_FALSE(kb.terminal_entered());
  }
  ::close(pipe_ends[0]);
  ::close(pipe_ends[1]);
}

TEST_F(PtyTerminal, ASmallWindowGetsANoticeAndAFullRedrawWhenLargeAgain) {
  screen_.write("calculator");
  std::future<int> key = read_in_background();
  output_until("calculator");
  set_window(60, 20);
  // 60x20 is too small, so the picture is replaced by a notice naming the size; nothing of the
  // screen is in the output up to it.
  std::string notice = output_until("this one is 60x20.");
  EXPECT_EQ(notice.find("calculator"), std::string::npos);
  set_window(80, 25);
  std::string redrawn = output_until("calculator");
  // \x1b[2J clears the whole terminal, which shows the redraw is a full one.
  EXPECT_NE(redrawn.find("\x1b[2J"), std::string::npos);
  type("x");
  ASSERT_EQ(key.wait_for(2s), std::future_status::ready);
  EXPECT_EQ(key.get(), 'x');
}

TEST_F(PtyTerminal, AWindowOf24RowsShowsAllButTheFirstBlankRow) {
  // Screen row 1 is blank, so it is left out: screen row 2 lands on terminal row 1, row 25 on row
  // 24, and the cursor at column 3 of row 9 on row 8.
  set_window(80, 24);
  screen_.move_to(1, 2);
  screen_.write("status");
  screen_.move_to(1, 25);
  screen_.write("line 25");
  screen_.move_to(3, 9);
  std::future<int> key = read_in_background();
  VtModel vt(80, 25);
  std::string first = output_until("line 25");
  vt.apply(first + rest_of_output());
  EXPECT_EQ(vt.row(), 8);
  EXPECT_EQ(vt.column(), 3);
  ASSERT_TRUE(vt.errors.empty()) << vt.errors.front();
  EXPECT_EQ(vt.line(1), "status");
  EXPECT_EQ(vt.line(24), "line 25");
  EXPECT_EQ(vt.line(25), "") << "a window of 24 rows has no 25th";
  type("x");
  ASSERT_EQ(key.wait_for(2s), std::future_status::ready);

  // Row 1 gets text: now row 3 is left out, and the window is drawn afresh.
  screen_.move_to(1, 1);
  screen_.write("top");
  screen_.move_to(3, 9);
  // The earlier future is already ready, so replacing it does not block. With row 1 filled, row 3
  // is the first blank one: rows 1 and 2 keep their places and the cursor stays on row 8.
  key = read_in_background();
  std::string redrawn = output_until("line 25");
  EXPECT_NE(redrawn.find("\x1b[2J"), std::string::npos) << "a new choice of rows redraws whole";
  vt.apply(redrawn + rest_of_output());
  EXPECT_EQ(vt.line(1), "top");
  EXPECT_EQ(vt.line(2), "status");
  EXPECT_EQ(vt.line(24), "line 25");
  EXPECT_EQ(vt.row(), 8);
  EXPECT_EQ(vt.column(), 3);
  type("y");
  ASSERT_EQ(key.wait_for(2s), std::future_status::ready);
  EXPECT_EQ(key.get(), 'y');
}

TEST_F(PtyTerminal, KeysTypedWhileTheNoticeShowsAreDiscarded) {
  screen_.write("calculator");
  std::future<int> key = read_in_background();
  output_until("calculator");
  set_window(79, 24);
  output_until("this one is 79x24.");
  type("7\r");
  // Gives the typed bytes time to arrive while the notice is still up.
  std::this_thread::sleep_for(100ms);
  set_window(80, 24);
  output_until("calculator");
  type("8");
  ASSERT_EQ(key.wait_for(2s), std::future_status::ready);
  EXPECT_EQ(key.get(), '8') << "a key typed unseen must not run";
}

// The clipboard request as bytes, and the frames around it as a terminal shows them.
const std::string kCopyRequest = "\x1b]52;c;MS41LC0y\x1b\\\x1b]52;p;MS41LC0y\x1b\\";

// The search resumes one past each match, so overlapping occurrences are counted too.
std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

std::string without(std::string text, const std::string& part) {
  // Each search restarts from the beginning, so an occurrence formed by joining what surrounds a
  // removed one is removed as well.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part))
    text.erase(at, part.size());
  return text;
}

TEST_F(PtyTerminal, ACopyGoesOutOnceWithTheNextFrameAndItsNoteStaysUntilAKey) {
  screen_.move_to(1, 2);
  screen_.write("calculator");
  screen_.move_to(1, 9);
  // The copy is only queued here; it goes out with the next frame, which the background read
  // triggers.
  kb_->copy_to_clipboard("1.5,-2");
  std::future<int> key = read_in_background();
  std::string first = output_until("x sent to terminal clipboard: 1.5,-2");
  first += rest_of_output();
  EXPECT_EQ(count_of(first, kCopyRequest), 1u);
  // Two OSC 52 sequences, one for the clipboard and one for the primary selection.
  EXPECT_EQ(count_of(first, "\x1b]52;"), 2u) << "the clipboard and the primary selection, and no query";
  VtModel vt(80, 25);
  // VtModel accepts only CSI sequences, so the clipboard request is cut out before the replay.
  vt.apply(without(first, kCopyRequest));
  ASSERT_TRUE(vt.errors.empty()) << vt.errors.front();
  EXPECT_EQ(vt.line(2), "calculator");
  EXPECT_EQ(vt.line(25), "x sent to terminal clipboard: 1.5,-2");
  EXPECT_EQ(vt.row(), 9);
  EXPECT_EQ(vt.column(), 1);
  // The note is on terminal row 25 only; the Screen's own row 25 stays empty.
  EXPECT_EQ(screen_.line(25), "") << "the note is laid over the terminal's picture only";
  type("5");
  ASSERT_EQ(key.wait_for(2s), std::future_status::ready);
  EXPECT_EQ(key.get(), '5');

  // Written at the cursor, column 1 of row 9, so the next frame shows "5" there.
  screen_.write("5");
  key = read_in_background();
  std::string second = output_until("5");
  second += rest_of_output();
  EXPECT_EQ(count_of(second, "\x1b]52;"), 0u) << "the request is sent once";
  vt.apply(second);
  ASSERT_TRUE(vt.errors.empty()) << vt.errors.front();
  EXPECT_EQ(vt.line(25), "") << "the key cleared the note";
  EXPECT_EQ(vt.line(9), "5");
  type("q");
  ASSERT_EQ(key.wait_for(2s), std::future_status::ready);
}

// The note names what was sent, whole, also for the longest text a value
// has: two parts of seventeen digits with a sign and a three-digit exponent.
TEST_F(PtyTerminal, TheNoteNamesTheLongestTextWhole) {
  // Each part is 24 characters, 49 in all with the comma; with the 30-character prefix the note
  // takes 79 columns, so it fits in 80.
  const std::string longest = "-2.2250738585072014e-308,-1.7976931348623157e+308";
  screen_.move_to(1, 9);
  kb_->copy_to_clipboard(longest);
  std::future<int> key = read_in_background();
  std::string out = output_until("1.7976931348623157e+308");
  out += rest_of_output();
  VtModel vt(80, 25);
  // clipboard_sequence builds the exact request bytes for this text, so they can be cut out before
  // the replay.
  vt.apply(without(out, clipboard_sequence(longest)));
  ASSERT_TRUE(vt.errors.empty()) << vt.errors.front();
  EXPECT_EQ(vt.line(25), "x sent to terminal clipboard: " + longest);
  type("q");
  ASSERT_EQ(key.wait_for(2s), std::future_status::ready);
}

TEST_F(PtyTerminal, ACopyThatNoFrameFollowedGoesOutBeforeTheTerminalIsRestored) {
  screen_.write("calculator");
  std::future<int> key = read_in_background();
  output_until("calculator");
  type("k");
  ASSERT_EQ(key.wait_for(2s), std::future_status::ready);
  kb_->copy_to_clipboard("1.5,-2");
  // No read follows the copy, so it can only go out during finish; output_until stops at the
  // leaving of the alternate screen, so it is counted only in what came before.
  kb_->finish(false);
  std::string out = output_until("\x1b[?1049l");
  EXPECT_EQ(count_of(out, kCopyRequest), 1u);
}

}  // namespace
