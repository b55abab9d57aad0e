#include "console/locale_alt.h"

#include <langinfo.h>
#include <locale.h>

#include <string_view>

EightBitAlt eight_bit_alt_of_locale() {
  // A locale the system cannot load leaves the C library in "C": one byte.
  locale_t user = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  if (user == static_cast<locale_t>(0)) return EightBitAlt::kSingleByte;
  std::string_view codeset = ::nl_langinfo_l(CODESET, user);
  bool utf8 = codeset == "UTF-8";
  ::freelocale(user);
  return utf8 ? EightBitAlt::kUtf8 : EightBitAlt::kSingleByte;
}
