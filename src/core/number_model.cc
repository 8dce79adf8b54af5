// The arithmetic operations of the number model and their failures.
#include "core/number_model.h"

#include <cmath>

#include "core/failure_code.h"
#include "core/power_sequence.h"
#include "platform/x87.h"

namespace tfion {
namespace {

// Arithmetic runs in extended precision, and each result passes a finiteness test, so an infinity
// or NaN becomes a thrown Overflow instead of spreading. Narrowing to a single happens only in the
// store, which the counted loop also uses for its counter and bound.
Ext Checked(Ext result) {
  if (!std::isfinite(result)) throw RunFailure{kOverflow};
  return result;
}

}  // namespace

float StoreReal32(Operand operand) {
  float stored = 0;
  if (!NarrowToSingle(operand.value(), stored)) throw RunFailure{kOverflow};
  return stored;
}

Ext Add(Operand a, Operand b) { return Checked(a.value() + b.value()); }
Ext Sub(Operand a, Operand b) { return Checked(a.value() - b.value()); }
Ext Mul(Operand a, Operand b) { return Checked(a.value() * b.value()); }

Ext Div(Operand a, Operand b) {
  // Tested before dividing, since the quotient alone could not tell 5/0 from an overflow.
  if (b.value() == 0) throw RunFailure{a.value() == 0 ? kOverflow : kDivisionByZero};
  return Checked(a.value() / b.value());
}

namespace {

// 2^(b * log2 a) for a > 0, b != 0, in the steps of the x87 sequence.
Ext PositivePower(Ext a, Ext b) {
  const Ext v = x87::Yl2x(b, a);
  // TwoToThe needs |v| below this limit. A smaller v can still overflow, as 20000 does, and
  // Checked catches that.
  if (std::fabs(v) >= 32767.5L) {
    if (v > 0) throw RunFailure{kOverflow};
    return 0;
  }
  return Checked(TwoToThe(v));
}

}  // namespace

Ext Power(Operand aOperand, Operand bOperand) {
  const Ext a = aOperand.value();
  const Ext b = bOperand.value();
  if (b == 0) return 1;
  if (a == 0) {
    if (b > 0) return 0;
    throw RunFailure{kIllegalFunctionCall};
  }
  if (a > 0) return PositivePower(a, b);
  const Ext magnitude = std::fabs(b);
  // Only whole exponents below 2^64 pass for a negative base.
  if (std::floor(b) != b || magnitude < 1 || magnitude >= 0x1p64L) {
    throw RunFailure{kIllegalFunctionCall};
  }
  const Ext result = PositivePower(-a, b);
  // The sign comes from parity: (-2)^3 computes 2^3 = 8, then negates it to -8.
  const bool odd = std::fmod(magnitude, 2.0L) == 1;
  return odd ? -result : result;
}

Ext FloorReal(Operand a) { return std::floor(a.value()); }

int ToSubscript(Operand value) {
  const Ext rounded = x87::Rndint(value.value());
  // Written as a negated range test so that NaN fails too. Ties go to even: 2.5 gives 2, 3.5 gives
  // 4.
  if (!(rounded >= -32768 && rounded <= 32767)) throw RunFailure{kOverflow};
  return static_cast<int>(rounded);
}

CountedLoop BeginLoop(float& counter, Operand start, Operand bound, float step) {
  counter = StoreReal32(start);
  return CountedLoop{StoreReal32(bound), step};
}

bool LoopContinues(const CountedLoop& loop, float counter) {
  // From 1 to 3 by 1, the passes see 1, 2 and 3, and the counter is left at 4.
  return loop.step >= 0 ? counter <= loop.bound : counter >= loop.bound;
}

void LoopStep(const CountedLoop& loop, float& counter) {
  counter = StoreReal32(static_cast<Ext>(counter) + static_cast<Ext>(loop.step));
}

}  // namespace tfion
