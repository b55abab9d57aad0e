/*
 * Writes and reads the eight loan figures as text. Both directions are driven by one table that
 * pairs each key with a pointer to its Loan member, so the order of the file follows the order of
 * the table. Reading never compares the keys and takes the numbers by position.
 */
#include "amort/loan_data_file.h"

#include <array>
#include <cmath>

#include "amort/format_text.h"
#include "core/number_scan.h"

namespace {

struct DataLine {
  const char* key;
  // A pointer to a double member of Loan: loan.*field reaches that figure in any Loan.
  double Loan::*field;
};

// The order of the lines is the order of the figures in a Loan.
constexpr std::array<DataLine, 8> kDataLines{{
    {"Nyears", &Loan::Nyears},
    {"PeriodsPerYear", &Loan::PeriodsPerYear},
    {"YearlyRate", &Loan::YearlyRate},
    {"YearlyRateAPR", &Loan::YearlyRateAPR},
    {"InitialPrincipal", &Loan::InitialPrincipal},
    {"Payment", &Loan::Payment},
    {"PrepaidClosingCosts", &Loan::PrepaidClosingCosts},
    {"ClosingCostsPoints", &Loan::ClosingCostsPoints},
}};

// Passes over white space and one word; npos when no word is left.
std::size_t skip_word(std::string_view text, std::size_t pos) {
  pos = skip_white_space(text, pos);
  if (pos >= text.size()) return std::string_view::npos;
  while (pos < text.size() && !is_white_space(text[pos])) ++pos;
  return pos;
}

}  // namespace

std::string loan_data_text(const Loan& loan) {
  std::string text;
  for (const DataLine& line : kDataLines) text += format_text("%-20s%15g\n", line.key, loan.*line.field);
  return text;
}

int read_loan_figures(std::string_view text, Loan& loan) {
  std::size_t pos = 0;
  int read = 0;
  for (const DataLine& line : kDataLines) {
    // The key word is passed over unread; only its place in the text matters.
    pos = skip_word(text, pos);
    if (pos == std::string_view::npos) break;
    ScanResult number = scan_double(text, pos);
    if (!number.ok || !std::isfinite(number.value)) break;
    loan.*line.field = number.value;
    // Scanning goes on after the number, where the next key word begins.
    pos = number.end;
    ++read;
  }
  return read;
}
