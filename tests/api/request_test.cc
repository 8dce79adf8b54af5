// The requests: a number as typed text, as a double's shortest decimal or
// as an extended value, each read exactly; the rules of a cell's request in
// their order, in the library's words or in the caller's names.
#include <tfion/request.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include <tfion/cell.h>
#include <tfion/ion.h>

#include "support/same_bits.h"

namespace tfion {
namespace {

using testing::SameBits;

constexpr long double kAluminium = 26.9815385L;

// The extended value nearest to a decimal, by the C library's own reader.
long double Nearest(const char* decimal) { return std::strtold(decimal, nullptr); }

IonRequest Ion(Number z, Number n) {
  IonRequest ion;
  ion.z = std::move(z);
  ion.n = std::move(n);
  return ion;
}

TEST(IonRequest, ReadsEachFormOfANumberExactly) {
  const long double tiny = std::ldexp(1.0L, -50);
  const struct {
    const char* name;
    IonRequest ion;
    long double n, q;  // what N and q must be: the exact values rounded once
  } cases[] = {
      {"texts", Ion(TextNumber("26"), TextNumber("20")), 20, 6.0L / 26.0L},
      {"blanks around a text", Ion(TextNumber(" 26\t"), TextNumber("20 ")), 20, 6.0L / 26.0L},
      // N = 26 - 2^-50 exactly: q = 2^-50 / 26, one rounding of an exact quotient.
      {"an extended value", Ion(26, 26 - tiny), 26 - tiny, tiny / 26},
      // q = 10^-20 exactly, which forming 1 - 0.999... in extended would lose.
      {"a long text", Ion(TextNumber("1"), TextNumber("0.99999999999999999999")),
       Nearest("0.99999999999999999999"), Nearest("1e-20")},
      // The double 0.999 is read as the decimal it prints as, 999/1000.
      {"a double", Ion(1, ShortestNumber(0.999)), Nearest("0.999"), Nearest("0.001")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckIon(c.ion).status, Status::kOk) << c.name;
    const IonResult result = Solve(c.ion);
    ASSERT_EQ(result.status, Status::kOk) << c.name << ": " << result.reason;
    EXPECT_TRUE(SameBits(result.quantities.n, c.n)) << c.name;
    EXPECT_TRUE(SameBits(result.quantities.q, c.q)) << c.name;
  }
  // A double is not the extended value nearest its decimal.
  EXPECT_NE(static_cast<long double>(0.999), Nearest("0.999"));
  // ReadIon gives the same reading, to be solved later.
  for (const auto& c : cases) {
    IonInput read;
    ASSERT_EQ(ReadIon(c.ion, &read).status, Status::kOk) << c.name;
    EXPECT_TRUE(SameBits(read.n, c.n)) << c.name;
    EXPECT_TRUE(SameBits(read.q, c.q)) << c.name;
  }
  IonInput untouched;
  const InputCheck refused = ReadIon(Ion(26, TextNumber("x")), &untouched);
  EXPECT_EQ(refused.reason, "N is not a number: 'x'");
  EXPECT_EQ(untouched.n, 0.0L);
}

TEST(IonRequest, ReadsTheExtremeExtendedValues) {
  // Their exact decimals run to 4933 digits before the point and to 16445
  // after it; a value whose decimal did not fit would be refused as no number.
  const long double largest = std::numeric_limits<long double>::max();
  const long double smallest = std::numeric_limits<long double>::denorm_min();
  const struct {
    long double z, n;
    const char* reason;
  } cases[] = {
      {largest, largest, ""},
      {largest, largest / 3, ""},
      {1, smallest, ""},
      {smallest * 3, smallest, ""},
      {-largest, 1, "Z must be greater than 0"},
      // Read, but N / Z = 2^-16445 / 2^16384 is below every extended number.
      {largest, smallest, "N / Z lies below the range of extended numbers"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckIon(Ion(c.z, c.n)).reason, c.reason) << c.z << " " << c.n;
  }
}

TEST(IonRequest, RefusesWithTheReasonsOfTheCommandLine) {
  const struct {
    IonRequest ion;
    const char* reason;
  } cases[] = {
      {Ion(TextNumber("x"), TextNumber("1")), "Z is not a number: 'x'"},
      {Ion(26, TextNumber(" 2 0")), "N is not a number: ' 2 0'"},
      {Ion(26, TextNumber("1e-5000")),
       "N is too small: 1e-5000 rounds to 0 (the smallest extended number is about 3.6e-4951)"},
      {Ion(26, 30), "N must not exceed Z (the model has no bound negative ion)"},
      {Ion(26, ShortestNumber(-1.5)), "N must be greater than 0"},
  };
  for (const auto& c : cases) {
    const InputCheck check = CheckIon(c.ion);
    EXPECT_EQ(check.status, Status::kBadInput) << c.reason;
    EXPECT_EQ(check.reason, c.reason);
    const IonResult result = Solve(c.ion);
    EXPECT_EQ(result.status, Status::kBadInput) << c.reason;
    EXPECT_EQ(result.reason, c.reason);
  }
}

TEST(CellRequest, ATextAndTheSameNumberAsAValueGiveOneState) {
  CellRequest typed;
  typed.z = TextNumber("13");
  typed.density = TextNumber(" 2.7");
  typed.molarMass = TextNumber("26.9815385");
  typed.temperature = TextNumber("10");
  CellRequest shortest = CellOfDensity(13, 2.7L, kAluminium, 10);
  shortest.density = ShortestNumber(2.7);
  const CellState byValue = SolveCell(CellOfDensity(13, 2.7L, kAluminium, 10));
  ASSERT_EQ(byValue.status, Status::kOk) << byValue.reason;
  for (const CellRequest& request : {typed, shortest}) {
    const CellState state = SolveCell(request);
    ASSERT_EQ(state.status, Status::kOk) << state.reason;
    EXPECT_TRUE(SameBits(state.density, Nearest("2.7")));
    EXPECT_TRUE(SameBits(state.radius, byValue.radius));
    EXPECT_TRUE(SameBits(state.mu.value, byValue.mu.value));
  }
  // No temperature given is the cold cell.
  CellRequest cold = CellOfRadius(13, 3, 0);
  cold.temperature.reset();
  const CellState state = SolveCell(cold);
  ASSERT_EQ(state.status, Status::kOk) << state.reason;
  EXPECT_EQ(state.temperatureEv, 0.0L);
  EXPECT_TRUE(SameBits(state.mu.value, SolveCell(CellOfRadius(13, 3, 0)).mu.value));
}

TEST(CellRequest, ChecksInTheCommandsOrderInTheCallersNames) {
  CellNames options;
  options.densityOption = "--density";
  options.radiusOption = "--radius";
  options.densityUse = "--density RHO";
  options.massUse = "--mass A";
  options.radiusUse = "--radius R";
  auto cell = [](const char* z, const char* density, const char* mass, const char* radius) {
    CellRequest request;
    request.z = TextNumber(z);
    if (density != nullptr) request.density = TextNumber(density);
    if (mass != nullptr) request.molarMass = TextNumber(mass);
    if (radius != nullptr) request.radius = TextNumber(radius);
    return request;
  };
  const struct {
    CellRequest request;
    const char* library;  // the reason in the library's names
    const char* command;  // in the command's
  } cases[] = {
      {cell("13", "2.7", nullptr, "3"), "give the cell's size once: density or radius, not both",
       "give the cell's size once: --density or --radius, not both"},
      {cell("13", nullptr, "27", nullptr), "missing the cell's size: density with mass, or radius",
       "missing the cell's size: --density RHO with --mass A, or --radius R"},
      {cell("13", "2.7", nullptr, nullptr), "density needs mass, the molar mass in g/mol",
       "--density needs --mass A, the molar mass in g/mol"},
      // The numbers of the size are read before the size's rules, those
      // before Z, Z before the ranges.
      {cell("x", "y", nullptr, nullptr), "the density is not a number: 'y'",
       "the density is not a number: 'y'"},
      {cell("13", nullptr, "0", nullptr), "the molar mass must be greater than 0",
       "the molar mass must be greater than 0"},
      {cell("x", nullptr, nullptr, nullptr),
       "missing the cell's size: density with mass, or radius",
       "missing the cell's size: --density RHO with --mass A, or --radius R"},
      {cell("x", nullptr, nullptr, "-3"), "Z is not a number: 'x'", "Z is not a number: 'x'"},
      {cell("-13", nullptr, nullptr, "-3"), "Z must be greater than 0", "Z must be greater than 0"},
      {cell("13", nullptr, "-1", "3"), "the molar mass must be greater than 0",
       "the molar mass must be greater than 0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckCell(c.request).reason, c.library);
    EXPECT_EQ(CheckCell(c.request, options).reason, c.command);
    EXPECT_EQ(SolveCell(c.request, options).reason, c.command);
    EXPECT_EQ(MoreFit(c.request).reason, c.library);
    EXPECT_EQ(CheckCell(c.request).status, Status::kBadInput) << c.library;
  }
  // The size's check alone passes what only Z or a range refuses.
  EXPECT_EQ(CheckCellSize(cell("x", nullptr, nullptr, "-3")).status, Status::kOk);
  EXPECT_EQ(MoreFit(CellOfRadius(13, 3, 0)).reason, "More's fit needs the molar mass");
}

}  // namespace
}  // namespace tfion
