// The slow cases of the results table's value field: magnitudes beyond the
// 64-bit products, and the non-finite values the number model never stores,
// both left to the general exact routines.
#include "textout/table_field.h"

#include "textout/formatted_field.h"

namespace tfion::table_field {

RoundedDigits FourDigitsWide(float value) { return RoundSignificant(value, 4); }

char* WriteNonFiniteValue(float value, char* out) {
  *out++ = ' ';
  return out + WriteField(ReadFieldFormat(" ###.##^^^^"), value, out);
}

}  // namespace tfion::table_field
