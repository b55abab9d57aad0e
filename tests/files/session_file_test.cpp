// The session file: its text read back bit for bit, every damage refused,
// where it lives by default, and a damaged or unreadable file never lost.

#include "files/session_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reinterprets the 64 bits as a double with no numeric conversion, so exact patterns such as NaN
// payloads and subnormals can be built.
double from_bits(std::uint64_t bits) { return std::bit_cast<double>(bits); }

// A record with the values that text most easily loses: signed zero, infinities, NaNs carrying
// payloads, subnormals, and the last slot of a 4095-slot memory. It also sets every setting, a
// macro speed and a macro path containing a space.
SessionRecord sample() {
  SessionRecord s;
  s.values.stack.assign(5, Complex{});
  s.values.memory.assign(4095, Complex{});
  s.values.stack.set(0, {-0.0, std::numeric_limits<double>::infinity()});
  s.values.stack.set(1, {from_bits(0x7ff8000000000123), from_bits(0xfff0000000000001)});  // NaN payloads
  s.values.stack.set(4, {from_bits(1), -from_bits(0x000fffffffffffff)});                  // subnormals
  s.values.memory.set(4094, {1.0 / 3, -1e308});
  s.settings = {7, AngleMode::kPiUnits, 13, NumberFormat::kEngineering, false, MemDisplayMode::kHidden};
  s.macro_speed.slow_macros = true;
  s.macro_file = "/home/ann/my macros/filters.mac";
  return s;
}

TEST(SessionFormat, ReadsBackBitForBitWithEverySetting) {
  const SessionRecord s = sample();
  const std::string text = format_session(s);
  // The version line comes first, then both sizes before any entry. The damage cases below edit
  // these exact lines.
  EXPECT_TRUE(text.starts_with("pelmora session 1\nstack_size 5\nmemory_size 4095\n")) << text;
  // Each entry is its index followed by the IEEE 754 bits of both parts as 16 hex digits; for
  // entry 0 these are the bits of -0.0 and +infinity.
  EXPECT_NE(text.find("\nstack 0 8000000000000000 7ff0000000000000\n"), std::string::npos) << text;
  // Entries 2 and 3 are zero in sample(), so no line is written for them, and the bitwise compare
  // below shows that an absent entry reads back as zero.
  EXPECT_EQ(text.find("\nstack 2 "), std::string::npos) << "zero entries are left out";
  const std::optional<SessionRecord> back = parse_session(text);
  ASSERT_TRUE(back);
  // Uses same_bits rather than ==, since a NaN never equals itself and -0.0 equals 0.0; only a
  // bitwise compare proves the payloads and signs survived.
  EXPECT_TRUE(same_bits(back->values, s.values));
  EXPECT_EQ(back->settings, s.settings);
  EXPECT_EQ(back->macro_speed, s.macro_speed);
  EXPECT_EQ(back->macro_file, s.macro_file);
  // Formatting the parsed record again gives identical text, so each record has exactly one
  // written form.
  EXPECT_EQ(format_session(*back), text);
}

TEST(SessionFormat, NoMacroFileAndTheDefaultSettingsReadBack) {
  SessionRecord s;
  s.values.stack.assign(1, Complex{});
  s.values.memory.assign(1, Complex{});
  // With one slot each and both values zero, no entry lines are written. The default settings and
  // an empty macro_file must still come back.
  const std::optional<SessionRecord> back = parse_session(format_session(s));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->settings, DisplaySettings{});
  EXPECT_TRUE(back->macro_file.empty());
}

// Each edit of a good file that must make it a damaged one.
TEST(SessionFormat, RefusesEveryDamage) {
  const std::string good = format_session(sample());
  // Makes one edit on a copy of good. If the searched text is absent, the EXPECT fails and good
  // itself is returned, which would parse, so a pattern that no longer matches cannot pass
  // unnoticed.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    const std::size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? good : t.replace(at, from.size(), to);
  };
  // Pairs of a label for the failure message and the damaged text. Together they fix the rules:
  // version 1 only, a final newline required, sizes from 1 with memory below 4096, precision at
  // most 13, each setting exactly once, no unknown names, indices inside the array, exactly 16 hex
  // digits, sizes before entries, no extra words or stray spaces, no CR except before the newline,
  // no blank lines except trailing ones, and no NUL.
  const std::vector<std::pair<std::string, std::string>> damages = {
      {"first line", replaced("pelmora session 1", "pelmora session 2")},
      {"empty", ""},
      {"cut short", good.substr(0, good.size() - 5)},
      {"no last newline", good.substr(0, good.size() - 1)},
      {"size zero", replaced("stack_size 5", "stack_size 0")},
      {"size too large", replaced("memory_size 4095", "memory_size 4096")},
      {"size not a number", replaced("stack_size 5", "stack_size 5x")},
      {"precision out of range", replaced("precision 13", "precision 14")},
      {"unknown format", replaced("number_format eng", "number_format hex")},
      {"setting twice", replaced("complex no\n", "complex no\ncomplex no\n")},
      {"setting missing", replaced("angle_unit pi\n", "")},
      {"unknown line", replaced("complex no\n", "complex no\ncolour blue\n")},
      {"entry outside the stack", replaced("stack 4 ", "stack 5 ")},
      {"negative index", replaced("stack 4 ", "stack -4 ")},
      {"short bits", replaced("stack 0 8000000000000000", "stack 0 800000000000000")},
      {"bits not hexadecimal", replaced("stack 0 8000000000000000", "stack 0 800000000000000g")},
      {"value before the sizes", replaced("pelmora session 1\n", "pelmora session 1\nstack 0 0 0\n")},
      {"extra word", replaced("macro_speed slow", "macro_speed slow now")},
      {"a space after the value", replaced("precision 13", "precision 13 ")},
      {"a space before the name", replaced("precision 13", " precision 13")},
      {"a carriage return inside a line", replaced("complex no\n", "complex\rno\n")},
      {"two carriage returns", replaced("complex no\n", "complex no\r\r\n")},
      {"a blank line before the last", replaced("macro_speed slow\n", "macro_speed slow\n\n")},
      {"a blank first line", "\n" + good},
      {"only blank lines", "\n\r\n \n"},
      {"blank lines, the last cut short", good + "\n "},
      {"a NUL", replaced("precision 13", std::string("precision 1\0", 12))},
  };
  // parse_session must return an empty optional for every case; the label names any case that got
  // through.
  for (const auto& [what, text] : damages) EXPECT_FALSE(parse_session(text)) << what;
}

// Line ends and blank last lines as macro and stack files take them, as an
// editor elsewhere may leave them: the session reads back the same.
TEST(SessionFormat, ReadsCrLfAndBlankLastLines) {
  const std::string good = format_session(sample());
  // Inserts a carriage return before each newline. The newline has then moved one place right, so
  // the search resumes two past the insertion point to skip it.
  auto crlf = [](std::string text) {
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
      text.insert(at, 1, '\r');
    return text;
  };
  // Each form must parse to a record that formats byte for byte as good. Trailing blank lines,
  // even ones holding blanks and tabs, are accepted, while the blank lines inside the text above
  // are refused.
  const std::vector<std::pair<std::string, std::string>> forms = {
      {"CR LF line ends", crlf(good)},
      {"a blank last line", good + "\n"},
      {"blank last lines, one of blanks and tabs", good + "\n \t\n\n"},
      {"CR LF and a blank last line", crlf(good) + "\r\n"},
      {"one line in CR LF", good.substr(0, good.find('\n')) + "\r" + good.substr(good.find('\n'))},
  };
  for (const auto& [what, text] : forms) {
    const std::optional<SessionRecord> back = parse_session(text);
    ASSERT_TRUE(back) << what;
    EXPECT_EQ(format_session(*back), good) << what;
  }
}

// Gives each test its own new folder under /tmp, made by mkdtemp and removed with rm -rf
// afterwards.
class SessionFile : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/session_file_test.XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    folder_ = name;
  }
  // The return code is ignored, so a failed removal does not fail the test.
  void TearDown() override { [[maybe_unused]] int rc = std::system(("rm -rf '" + folder_ + "'").c_str()); }

  // The temporary stream is flushed and closed at the end of the statement, before any later read
  // of the file.
  static void put(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
  static std::string text_of(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::string folder_;
};

TEST_F(SessionFile, WritesThroughNewFoldersOfMode700AndReadsBack) {
  const std::string path = folder_ + "/state/pelmora/session";
  // Neither parent folder exists yet: write_session_file must create both, each with permission
  // bits of exactly 0700.
  ASSERT_TRUE(write_session_file(path, sample()));
  for (const std::string& f : {folder_ + "/state", folder_ + "/state/pelmora"}) {
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0) << f;
    // Masks off the file type and the setuid, setgid and sticky bits, leaving only the permission
    // bits.
    EXPECT_EQ(st.st_mode & 0777, 0700u) << f;
  }
  const SessionFileRead read = read_session_file(path);
  ASSERT_EQ(read.outcome, SessionRead::kRead);
  EXPECT_TRUE(same_bits(read.session->values, sample().values));
}

// A missing file, and a path whose parent is a plain file, both read as kNone, a first run.
// Writing through the plain file fails and leaves its contents as they were.
TEST_F(SessionFile, NoFileIsAFirstRunAndAFileInTheWayFailsTheWrite) {
  EXPECT_EQ(read_session_file(folder_ + "/none").outcome, SessionRead::kNone);
  put(folder_ + "/plain", "x");
  EXPECT_EQ(read_session_file(folder_ + "/plain/session").outcome, SessionRead::kNone);
  EXPECT_FALSE(write_session_file(folder_ + "/plain/session", sample()));
  EXPECT_EQ(text_of(folder_ + "/plain"), "x");
}

TEST_F(SessionFile, ADamagedFileIsMovedAsideUnderANameNoFileHas) {
  const std::string path = folder_ + "/session";
  put(path, "first damage\n");
  SessionFileRead read = read_session_file(path);
  EXPECT_EQ(read.outcome, SessionRead::kDamaged);
  EXPECT_EQ(read.kept.how, KeptHow::kMoved);
  // The first damaged file is renamed with the suffix .damaged and the next with .damaged.2, so
  // neither overwrites an earlier copy.
  EXPECT_EQ(read.kept.name, path + ".damaged");
  put(path, "second damage\n");
  read = read_session_file(path);
  EXPECT_EQ(read.kept.how, KeptHow::kMoved);
  EXPECT_EQ(read.kept.name, path + ".damaged.2");
  EXPECT_EQ(text_of(path + ".damaged"), "first damage\n");
  EXPECT_EQ(text_of(path + ".damaged.2"), "second damage\n");
  // access returns 0 only if something exists at the path, so the session name must now be free.
  EXPECT_NE(::access(path.c_str(), F_OK), 0) << "the name is free for this run's session";
}

// Written in place, a kill between the new text and the cut of the old tail
// would leave a mix; a new file renamed over the old one leaves either whole.
TEST_F(SessionFile, AFileWithOtherLinksIsReplacedAndTheLinksKeepTheOldText) {
  const std::string path = folder_ + "/session";
  const std::string backup = folder_ + "/backup";
  SessionRecord old = sample();
  old.values.memory.set(7, {1, 2});
  ASSERT_TRUE(write_session_file(path, old));
  // The hard link raises the link count to two, and backup shares the inode with path.
  ASSERT_EQ(::link(path.c_str(), backup.c_str()), 0);
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  ASSERT_TRUE(write_session_file(path, sample()));
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  // A new inode shows that the file was replaced by a rename rather than rewritten. The mode
  // carries over to it, and it has a single link.
  EXPECT_NE(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_nlink, 1u);
  EXPECT_EQ(text_of(path), format_session(sample()));
  EXPECT_EQ(text_of(backup), format_session(old));
}

TEST_F(SessionFile, AnUnreadableFileIsLeftAlone) {
  const std::string path = folder_ + "/session";
  // A folder where the session file should be cannot be read as text. The outcome is kUnreadable,
  // no kept name is given, and the folder stays in place rather than being moved aside.
  ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
  const SessionFileRead read = read_session_file(path);
  EXPECT_EQ(read.outcome, SessionRead::kUnreadable);
  EXPECT_TRUE(read.kept.name.empty());
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
}

// The place without a name given, as the variables set it.
TEST(SessionPath, FollowsXdgStateHomeThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    std::string path;
  };
  // XDG_STATE_HOME is used only when set, non-empty and absolute. Otherwise HOME/.local/state is
  // used, but only when HOME is absolute. With neither usable, the path is empty.
  const Case cases[] = {
      {"/x/state", "/home/ann", "/x/state/pelmora/session"},
      {nullptr, "/home/ann", "/home/ann/.local/state/pelmora/session"},
      {"", "/home/ann", "/home/ann/.local/state/pelmora/session"},
      {"relative/state", "/home/ann", "/home/ann/.local/state/pelmora/session"},
      {nullptr, nullptr, ""},
      {nullptr, "relative", ""},
  };
  const char* saved_xdg = std::getenv("XDG_STATE_HOME");
  const char* saved_home = std::getenv("HOME");
  // setenv and unsetenv may invalidate the pointers getenv returned, so the values are copied into
  // strings first. The saved pointers then only record whether each variable was set.
  const std::string xdg_before = saved_xdg ? saved_xdg : "", home_before = saved_home ? saved_home : "";
  // A null value unsets the variable, which differs from setting it to the empty string, as the
  // rows above show.
  auto set = [](const char* name, const char* value) { value ? ::setenv(name, value, 1) : ::unsetenv(name); };
  for (const Case& c : cases) {
    set("XDG_STATE_HOME", c.xdg);
    set("HOME", c.home);
    EXPECT_EQ(default_session_path(), c.path)
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
  set("XDG_STATE_HOME", saved_xdg ? xdg_before.c_str() : nullptr);
  set("HOME", saved_home ? home_before.c_str() : nullptr);
}

}  // namespace
