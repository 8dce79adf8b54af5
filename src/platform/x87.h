// The x87 instructions behind the power operator. The calculator's results
// depend on b*log2(a) being formed in one step of 64-bit-significand
// arithmetic: the printed digits of every f(0), and so every suggestion and
// table, follow from that one rounding, which only the x87 gives directly.
#pragma once

#include <cfloat>

static_assert(LDBL_MANT_DIG == 64, "tfion needs the x87 80-bit extended format");

namespace tfion::x87 {

// b * log2(a) in one instruction (fyl2x); a > 0.
inline long double Yl2x(long double b, long double a) {
  long double result;
  __asm__("fyl2x" : "=t"(result) : "0"(a), "u"(b) : "st(1)");
  return result;
}

// Nearest whole number, ties to even (frndint in the default rounding mode).
inline long double Rndint(long double v) {
  long double result;
  __asm__("frndint" : "=t"(result) : "0"(v));
  return result;
}

// 2^f - 1 for |f| <= 1 (f2xm1).
inline long double F2xm1(long double f) {
  long double result;
  __asm__("f2xm1" : "=t"(result) : "0"(f));
  return result;
}

// r * 2^n for a whole n (fscale).
inline long double Scale(long double r, long double n) {
  long double result;
  __asm__("fscale" : "=t"(result) : "0"(r), "u"(n));
  return result;
}

}  // namespace tfion::x87
