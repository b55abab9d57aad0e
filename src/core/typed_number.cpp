#include "core/typed_number.h"

#include <string>

namespace {

// Powers of 1000 from 10^-24 to 10^24; the blank stands for none.
constexpr std::string_view kSiPrefixes = "yzafpnum kMGTPEZY";
constexpr int kNoPrefixIndex = 8;

// K is kilo too, as resistors and capacitors are marked (4K7, 10K).
constexpr char kKiloInCapitals = 'K';

bool is_prefix_character(char c) {
  return c == kKiloInCapitals || (c != ' ' && kSiPrefixes.find(c) != std::string_view::npos);
}

// E before a digit or a sign belongs to an exponent; p or P before a number
// separates the polar form. Either way the letter reads as without prefixes.
bool keeps_older_meaning(std::string_view text, std::size_t at) {
  const std::size_t next = at + 1;
  switch (text[at]) {
    case 'E': return next < text.size() && (is_digit(text[next]) || text[next] == '+' || text[next] == '-');
    case 'p':
    case 'P': return find_decimal(text, next).ok;
    default: return false;
  }
}

bool prefix_stands_at(std::string_view text, std::size_t at) {
  return at < text.size() && is_prefix_character(text[at]) && !keeps_older_meaning(text, at);
}

// The end of a prefix at `at`: digits right after it take the place of the
// decimals when the number has no point of its own (4k7).
std::size_t prefix_end(std::string_view text, std::size_t at, const DecimalSpan& span) {
  return span.has_point ? at + 1 : skip_digits(text, at + 1);
}

}  // namespace

int si_prefix_exponent(char c) {
  if (!is_prefix_character(c)) return 0;
  if (c == kKiloInCapitals) return 3;
  return 3 * (static_cast<int>(kSiPrefixes.find(c)) - kNoPrefixIndex);
}

double TypedNumber::value() const {
  if (prefix_at == std::string_view::npos) return decimal_value(text);
  // The same number in decimal notation: 4k7 as 4.7e3, 100n as 100e-9.
  std::string decimal(text);
  if (prefix_at + 1 < decimal.size())
    decimal[prefix_at] = '.';
  else
    decimal.erase(prefix_at);
  decimal += 'e';
  decimal += std::to_string(si_prefix_exponent(text[prefix_at]));
  return decimal_value(decimal);
}

TypedNumberScan with_si_prefix(std::string_view text, const DecimalSpan& span) {
  std::size_t end = span.end;
  std::size_t prefix_at = std::string_view::npos;
  if (prefix_stands_at(text, end)) {
    prefix_at = end - span.start;
    end = prefix_end(text, end, span);
  }
  return {true, {text.substr(span.start, end - span.start), prefix_at}, end};
}
