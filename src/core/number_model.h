// The number model every computation follows: values are stored as 32-bit
// singles, expressions are evaluated in the x87 80-bit extended format with
// round to nearest, and the operations below end the run with a numbered
// error where an x87 exception (overflow, division by zero, an invalid
// operation) would arise.
#pragma once

#include <cfloat>
#include <cmath>

static_assert(LDBL_MANT_DIG == 64, "tfion needs the x87 80-bit extended format");

namespace tfion {

// An intermediate of an expression: x87 extended precision.
using Ext = long double;

// The singles that the formulas write as constants.
inline constexpr float kOneThird = 0.333333343267440796f;  // nearest single to 1/3
inline constexpr float kLengthConstant = 0.88534f;         // k = 0.88534 / Z^(1/3)
inline constexpr float kPi = 3.141592f;

// The one narrowing to a single: rounds to the nearest single (ties to
// even) into single; false, with single unchanged or infinite, when the
// value is not a number or the rounded magnitude lies beyond the largest
// finite single. Tiny values become denormals or 0 silently.
inline bool NarrowToSingle(Ext value, float& single) {
  if (std::isnan(value)) return false;
  single = static_cast<float>(value);
  return !std::isinf(single);
}

// An operand of the operations below: an extended value, or a stored single
// or a whole-number constant, which widen to the extended format here,
// exactly and on purpose. A double has no way in, so a double constant (an
// inexact 0.1 where 0.1f was meant) cannot slip into an expression.
class Operand {
 public:
  constexpr Operand(Ext value) : value_(value) {}
  constexpr Operand(float value) : value_(static_cast<Ext>(value)) {}
  constexpr Operand(int value) : value_(static_cast<Ext>(value)) {}
  Operand(double) = delete;
  constexpr Ext value() const { return value_; }

 private:
  Ext value_;
};

// Stores a value as a single, as every assignment does; fails with Overflow
// where NarrowToSingle gives false.
float StoreReal32(Operand value);

// The four operations in extended precision. A result beyond the extended
// range fails with Overflow; a nonzero value over 0 with Division by zero;
// 0 over 0 with Overflow (the invalid operation).
Ext Add(Operand a, Operand b);
Ext Sub(Operand a, Operand b);
Ext Mul(Operand a, Operand b);
Ext Div(Operand a, Operand b);

// a^b as the power operator computes it: 2^(b*log2 a) with b*log2 a formed in
// one x87 step, the cases of 0 and negative bases, Illegal function call for
// a negative base with a non-whole exponent and for 0 to a negative one.
Ext Power(Operand a, Operand b);

// The greatest whole number not above a; never fails.
Ext FloorReal(Operand a);

// A real used as a subscript: nearest whole number, ties to even, as a 16-bit
// signed value; outside -32768..32767 fails with Overflow.
int ToSubscript(Operand value);

// The counted loop over a real counter: the counter is set to the stored
// start, the bound is taken once, the test comes before every pass, and the
// step is added in extended precision and stored.
struct CountedLoop {
  float bound;
  float step;
};
CountedLoop BeginLoop(float& counter, Operand start, Operand bound, float step = 1.0f);
bool LoopContinues(const CountedLoop& loop, float counter);
void LoopStep(const CountedLoop& loop, float& counter);

}  // namespace tfion
