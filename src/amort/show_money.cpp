#include "amort/show_money.h"

#include <algorithm>
#include <cmath>

#include "amort/format_text.h"
#include "console/console.h"

namespace {

// Amounts above this are written in general notation, without the field.
constexpr double kLargestFieldAmount = 1e9;
// The rest of the fraction, in cents, from which the cents are raised.
constexpr double kRoundUpFrom = 0.499999999;

struct Cents {
  long long whole = 0;  // the integer part
  int cents = 0;        // 0 to 99
};

// The magnitude rounded to whole cents, a cent counting as half reached from
// just below one half.
Cents round_to_cents(double magnitude) {
  Cents c;
  double whole = std::floor(magnitude);
  double hundredths = (magnitude - whole) * 100;
  double cents = std::floor(hundredths);
  c.whole = static_cast<long long>(whole);
  c.cents = static_cast<int>(cents);
  if (hundredths - cents > kRoundUpFrom) ++c.cents;
  if (c.cents >= 100) {
    c.cents -= 100;
    ++c.whole;
  }
  return c;
}

// The integer digits with a comma after the thousands, millions and milliards.
std::string grouped_digits(long long whole) {
  std::string digits = std::to_string(whole);
  std::string text;
  int position = static_cast<int>(digits.size()) - 1;
  for (char d : digits) {
    text += d;
    if (position == 3 || position == 6 || position == 9) text += ',';
    --position;
  }
  return text;
}

}  // namespace

std::string money_text(double amount, int width) {
  if (!(std::fabs(amount) <= kLargestFieldAmount)) return general_text(amount);
  bool negative = amount < 0;
  Cents rounded = round_to_cents(std::fabs(amount));
  int d = rounded.whole == 0 ? 0 : static_cast<int>(std::to_string(rounded.whole).size());
  int k = rounded.whole >= 1000000 ? 2 : rounded.whole >= 1000 ? 1 : 0;
  std::string text(static_cast<std::size_t>(std::max(0, width - d - 5 - k)), ' ');
  if (d > 0) text += ' ';
  text += negative ? '(' : ' ';
  text += d > 0 ? grouped_digits(rounded.whole) : "0";
  text += format_text(".%02d", rounded.cents);
  if (negative) text += ')';
  return text;
}

void show_money(double amount, int width) { screen().write(money_text(amount, width)); }
