#pragma once
// Entering a new figure with one of the keys P I T Y L R N.

#include <optional>
#include <string_view>

#include "amort/loan.h"

inline constexpr std::string_view kNumberOutOfRange = "Number out of range";

bool is_entry_key(int key);

// The loan after entering v with the key, or nothing when a figure would not
// be a finite number. A stored value that differs from the old one marks the
// figures inconsistent; R and N are not re-solved here.
std::optional<Loan> loan_after_entry(const Loan& loan, int key, double v);

// The whole entry: refuses with a message (changing nothing) when a figure
// would not be finite; after R and N the rate is solved again.
void enter_loan_value(Loan& loan, int key, double v);
