// Where the cell's first-order quantum and exchange correction stops being
// small: its shares of the pressure, of E and F, and of the thermal energy
// E(T) - E(T = 0), and the verdict whether the corrected state needs a
// warning beside it.
#pragma once

#include "cell/cell_result.h"
#include "cell/qe_correction.h"

namespace tfion {

enum class QeVerdict {
  kSmall,     // no warning
  kPressure,  // |Delta P| >= P / 2
  kThermal,   // the shift of E(T) - E(0) is half of it or more
};

struct QeValidity {
  QeVerdict verdict = QeVerdict::kSmall;
  long double pressureShare = 0.0L;  // Delta P / P
  long double energyShare = 0.0L;    // Delta E / |E|
  long double freeEnergyShare = 0.0L;
  // (Delta E(T) - Delta E(0)) / (E(T) - E(0)); NaN where not needed (or T = 0).
  long double thermalShare = 0.0L;
};

// The verdict on the solved cell `cell` and its correction `q`. No warning
// where the shares of P, E and F are all below 0.5%; else a warning where
// |Delta P| >= P / 2 or, at T > 0, where the correction's share of the
// thermal energy is half or more (the cell at T = 0 and the same radius is
// then solved and corrected too, loosely; beyond mu / T = 1e3 the degenerate
// gas's Sommerfeld forms give both thermal energies instead, to (T / mu)^2,
// where the differences would lose their digits to rounding). Thread-safe.
QeValidity JudgeCorrection(const CellResult& cell, const QeCorrection& q);

}  // namespace tfion
