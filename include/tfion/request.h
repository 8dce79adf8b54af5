// What a caller asks of the library, one request type per model, with the
// numbers in the form the caller has them: the exact decimal text a user
// typed, or a value. What may be left out is a std::optional, so that no
// number doubles as "not given". The library reads the numbers and holds
// every rule about them; each function reads only its arguments.
// A model added later (the equation of state) enters the same way: a
// request of Numbers, a names table with the library's defaults, a Check
// function and a Solve that runs the same rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <tfion/export.h>
#include <tfion/status.h>

namespace tfion {

// One number of a request. A value converts to it implicitly (taken
// exactly); TextNumber and ShortestNumber make the other two forms.
struct Number {
  enum class Form : int {
    kExtended = 0,  // `extended`, taken exactly as it is
    kDouble = 1,    // `shortest`, read as the shortest decimal that prints it (0.1 is 1/10)
    kText = 2,      // `text`, a decimal read exactly, every digit kept (blanks around ignored)
  };
  Number() noexcept = default;
  Number(long double value) noexcept : extended(value) {}  // NOLINT: a value is a number

  Form form = Form::kExtended;
  long double extended = 0.0L;
  double shortest = 0.0;
  std::string text;
};

// The same number given the same way (a value and its text are not equal).
inline bool operator==(const Number& a, const Number& b) {
  return a.form == b.form && a.extended == b.extended && a.shortest == b.shortest &&
         a.text == b.text;
}
inline bool operator!=(const Number& a, const Number& b) { return !(a == b); }

// The number a user typed: "2.7", " 1e-3 ", "-0.5e+2"; inf and nan are
// numbers too, which the rules then refuse.
TFION_API Number TextNumber(std::string_view text);

// A double read as the shortest decimal that prints it, as a user who sees
// it would type it: ShortestNumber(2.7) is 27/10, not the double nearest it.
TFION_API Number ShortestNumber(double value) noexcept;

// An ion of the Thomas-Fermi model: 0 < N <= Z, both finite; N = Z is the
// neutral atom. Given as texts or values, Z and N are read exactly and
// q = (Z - N) / Z and 1 - q = N / Z are rounded once from the exact ratios.
struct IonRequest {
  Number z;  // nuclear charge Z
  Number n;  // number of electrons N
};

// A state of the Thomas-Fermi cell: Z, and the cell's size by its mass
// density with a molar mass, or by its radius (a molar mass then gives the
// density and More's fit too), at a temperature (not given: 0, the cold cell);
// with `corrections`, the quantum and exchange correction beside it.
struct CellRequest {
  Number z;                           // nuclear charge Z > 0 (need not be whole)
  std::optional<Number> density;      // mass density, g/cm^3
  std::optional<Number> molarMass;    // A, g/mol
  std::optional<Number> radius;       // cell radius R, bohr
  std::optional<Number> temperature;  // T, eV, 0 or more; not given: 0
  bool corrections = false;           // also the quantum and exchange correction
};

// The same request, field by field (for tests and for callers that keep requests).
inline bool operator==(const CellRequest& a, const CellRequest& b) {
  return a.z == b.z && a.density == b.density && a.molarMass == b.molarMass &&
         a.radius == b.radius && a.temperature == b.temperature && a.corrections == b.corrections;
}
inline bool operator!=(const CellRequest& a, const CellRequest& b) { return !(a == b); }

// The names under which a caller shows a cell's fields in the reasons: the
// defaults are the library's (and the Python module's); the command line
// gives its options' names ("--density", "--mass A").
struct CellNames {
  // The fields' own names, in reasons about one number ("the density is
  // not a number: 'x'", "the radius must be greater than 0").
  std::string_view z = "Z";
  std::string_view density = "the density";
  std::string_view molarMass = "the molar mass";
  std::string_view radius = "the radius";
  std::string_view temperature = "the temperature";
  // The fields as the caller's options, in the rules of what goes with
  // what: "give the cell's size once: density or radius, not both", "missing
  // the cell's size: density with mass, or radius", "density needs mass,
  // the molar mass in g/mol".
  std::string_view densityOption = "density";  // the option alone
  std::string_view radiusOption = "radius";
  std::string_view densityUse = "density";  // the option with its value, as a usage shows it
  std::string_view massUse = "mass";
  std::string_view radiusUse = "radius";
};

// kOk when the ion is one the model has; otherwise kBadInput and the
// reason, as Solve would give it ("N is not a number: 'x'", "N must not
// exceed Z (the model has no bound negative ion)").
TFION_API InputCheck CheckIon(const IonRequest& ion) noexcept;

// kOk when the request's numbers read and its size is given one way: a
// density with a molar mass, or a radius; otherwise kBadInput and the
// reason, in the words of `names`. The first part of CheckCell, for a caller
// that refuses its own input in stages.
TFION_API InputCheck CheckCellSize(const CellRequest& cell,
                                   const CellNames& names = CellNames()) noexcept;

// kOk when the request is a cell the model has and the method covers;
// otherwise kBadInput (kOutOfRange) and the reason, as SolveCell would give
// it. The checks in their order: the numbers of the size and T read (a
// molar mass of 0 refused as it is read), the size given one way, Z read,
// then each number in its range: Z > 0, the density, the molar mass and the
// radius > 0, T >= 0, all finite; then the state within the range the method
// covers (kOutOfRange, the quantity that passes a bound named with the bound).
TFION_API InputCheck CheckCell(const CellRequest& cell,
                               const CellNames& names = CellNames()) noexcept;

}  // namespace tfion
