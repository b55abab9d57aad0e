#include "files/session_format.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <vector>

namespace {

constexpr std::string_view kFirstLine = "pelmora session 1";

// A setting's words, in the order of its enum values.
constexpr std::array<std::string_view, 3> kAngleUnits = {"degrees", "radians", "pi"};
constexpr std::array<std::string_view, 4> kNumberFormats = {"gen", "fix", "sci", "eng"};
constexpr std::array<std::string_view, 4> kMemoryViews = {"polar", "cartesian", "both", "hidden"};
constexpr std::array<std::string_view, 2> kYesNo = {"no", "yes"};
constexpr std::array<std::string_view, 2> kSpeeds = {"fast", "slow"};

std::string hex_bits(double v) {
  char text[17];
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  for (int i = 15; i >= 0; --i) text[15 - i] = "0123456789abcdef"[(bits >> (4 * i)) & 0xf];
  return std::string(text, 16);
}

// The text is handed on in pieces of about this size, so that the largest
// session (8,190 values, some 400 KB) is never held whole.
constexpr std::size_t kPieceSize = std::size_t{16} * 1024;

bool add_value_lines(std::string& text, std::string_view tag, const auto& entries,
                     const SessionTextSink& put) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Complex v = entries[i];
    if (same_bits(v, Complex{})) continue;
    text += tag;
    text += ' ' + std::to_string(i) + ' ' + hex_bits(v.real()) + ' ' + hex_bits(v.imag()) + '\n';
    if (text.size() < kPieceSize) continue;
    if (!put(text)) return false;
    text.clear();
  }
  return true;
}

template <std::size_t N>
void add_word(std::string& text, std::string_view name, const std::array<std::string_view, N>& words,
              int index) {
  text += name;
  text += ' ';
  text += words[static_cast<std::size_t>(index)];
  text += '\n';
}

// The words of a line, split at each space: a space at either end or a
// second one between words gives an empty word, which nothing accepts. The
// macro file's name is the rest of its line and is not split.
std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> words;
  for (;;) {
    const std::size_t space = line.find(' ');
    words.push_back(line.substr(0, space));
    if (space == std::string_view::npos) return words;
    line.remove_prefix(space + 1);
  }
}

bool read_int(std::string_view word, int min, int max, int& out) {
  const char* end = word.data() + word.size();
  int n = 0;
  auto [ptr, ec] = std::from_chars(word.data(), end, n);
  if (ec != std::errc() || ptr != end || word.empty() || n < min || n > max) return false;
  out = n;
  return true;
}

bool read_bits(std::string_view word, double& out) {
  if (word.size() != 16) return false;
  std::uint64_t bits = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, bits, 16);
  if (ec != std::errc() || ptr != end) return false;
  out = std::bit_cast<double>(bits);
  return true;
}

// A setting given by its word: the enum value, or false and true, in the
// order of words.
template <typename Setting, std::size_t N>
bool read_word(std::string_view word, const std::array<std::string_view, N>& words, Setting& out) {
  for (std::size_t i = 0; i < N; ++i)
    if (words[i] == word) {
      out = static_cast<Setting>(i);
      return true;
    }
  return false;
}

// The lines without their ends, LF or CR LF (a session edited elsewhere may
// end its lines as a macro or a stack file may); nothing when the last line
// has no end, as in a file cut short.
std::optional<std::vector<std::string_view>> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Blank lines at the end, as an editor may leave them, are no part of the
// session; anywhere else a blank line damages it.
bool is_blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Reads a session line by line; the first fault ends it.
class SessionParser {
 public:
  bool line(std::string_view line) {
    if (line.starts_with("macro_file ")) return macro_file(line.substr(11));
    const std::vector<std::string_view> w = words_of(line);
    if (w.size() == 4 && (w[0] == "stack" || w[0] == "memory")) return value(w);
    if (w.size() != 2) return false;
    return setting(w[0], w[1]);
  }

  std::optional<SessionRecord> finish() {
    if ((seen_ & kAllSettings) != kAllSettings) return std::nullopt;
    return std::move(session_);
  }

 private:
  // Each setting once; the sizes before any value.
  enum Seen : unsigned {
    kStackSize = 1,
    kMemorySize = 2,
    kStackShown = 4,
    kFormat = 8,
    kPrecision = 16,
    kAngle = 32,
    kMemoryView = 64,
    kComplex = 128,
    kSpeed = 256,
    kMacroFile = 512,
  };
  static constexpr unsigned kAllSettings = 511;  // the macro file may be missing

  bool first(Seen s) {
    if (seen_ & s) return false;
    seen_ |= s;
    return true;
  }

  bool setting(std::string_view name, std::string_view word) {
    DisplaySettings& d = session_.settings;
    CalcValues& v = session_.values;
    if (name == "stack_size") return first(kStackSize) && read_size(word, v.stack);
    if (name == "memory_size") return first(kMemorySize) && read_size(word, v.memory);
    if (name == "stack_display_size")
      return first(kStackShown) && read_int(word, 1, kMaxEntries, d.stack_display_size);
    if (name == "precision") return first(kPrecision) && read_int(word, 1, 13, d.precision);
    if (name == "number_format") return first(kFormat) && read_word(word, kNumberFormats, d.number_format);
    if (name == "angle_unit") return first(kAngle) && read_word(word, kAngleUnits, d.angle_mode);
    if (name == "memory_view") return first(kMemoryView) && read_word(word, kMemoryViews, d.mem_display_mode);
    if (name == "complex") return first(kComplex) && read_word(word, kYesNo, d.show_complex);
    if (name == "macro_speed")
      return first(kSpeed) && read_word(word, kSpeeds, session_.macro_speed.slow_macros);
    return false;
  }

  // A size makes its array, so that the values that follow have their place.
  template <typename Array>
  static bool read_size(std::string_view word, Array& array) {
    int size = 0;
    if (!read_int(word, 1, kMaxEntries, size)) return false;
    array.assign(static_cast<std::size_t>(size), Complex{});
    return true;
  }

  bool macro_file(std::string_view name) {
    if (name.empty() || !first(kMacroFile)) return false;
    session_.macro_file = std::string(name);
    return true;
  }

  bool value(const std::vector<std::string_view>& w) {
    const bool stack = w[0] == "stack";
    const std::size_t size = stack ? session_.values.stack.size() : session_.values.memory.size();
    int index = 0;
    double re = 0, im = 0;
    if (size == 0 || !read_int(w[1], 0, static_cast<int>(size) - 1, index)) return false;
    if (!read_bits(w[2], re) || !read_bits(w[3], im)) return false;
    const auto at = static_cast<std::size_t>(index);
    stack ? session_.values.stack.set(at, {re, im}) : session_.values.memory.set(at, {re, im});
    return true;
  }

  SessionRecord session_;
  unsigned seen_ = 0;
};

}  // namespace

bool begins_like_a_session(std::string_view text) {
  const std::string first = std::string(kFirstLine) + '\n';
  return text.size() < first.size() ? first.starts_with(text) : text.starts_with(first);
}

std::string format_session(const SessionRecord& session) {
  std::string all;
  write_session_text(session, [&all](std::string_view piece) {
    all += piece;
    return true;
  });
  return all;
}

bool write_session_text(const SessionRecord& s, const SessionTextSink& put) {
  const DisplaySettings& d = s.settings;
  std::string text;
  text.reserve(kPieceSize + 128);
  text += kFirstLine;
  text += '\n';
  text += "stack_size " + std::to_string(s.values.stack_size()) + '\n';
  text += "memory_size " + std::to_string(s.values.memory_size()) + '\n';
  text += "stack_display_size " + std::to_string(d.stack_display_size) + '\n';
  add_word(text, "number_format", kNumberFormats, static_cast<int>(d.number_format));
  text += "precision " + std::to_string(d.precision) + '\n';
  add_word(text, "angle_unit", kAngleUnits, static_cast<int>(d.angle_mode));
  add_word(text, "memory_view", kMemoryViews, static_cast<int>(d.mem_display_mode));
  add_word(text, "complex", kYesNo, d.show_complex ? 1 : 0);
  add_word(text, "macro_speed", kSpeeds, s.macro_speed.slow_macros ? 1 : 0);
  // A name that would break its line is not kept.
  if (!s.macro_file.empty() && s.macro_file.find_first_of("\n\r") == std::string::npos)
    text += "macro_file " + s.macro_file + '\n';
  return add_value_lines(text, "stack", s.values.stack, put) &&
         add_value_lines(text, "memory", s.values.memory, put) && put(text);
}

std::optional<SessionRecord> parse_session(std::string_view text) {
  std::optional<std::vector<std::string_view>> lines = lines_of(text);
  if (!lines) return std::nullopt;
  while (!lines->empty() && is_blank(lines->back())) lines->pop_back();
  if (lines->empty() || lines->front() != kFirstLine) return std::nullopt;
  SessionParser parser;
  for (std::size_t i = 1; i < lines->size(); ++i)
    if (!parser.line((*lines)[i])) return std::nullopt;
  return parser.finish();
}
