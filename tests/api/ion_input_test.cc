// Z and N read from text through the public API: the decimal forms taken,
// the words for infinity and NaN read as numbers and then refused by the
// ion's checks, and every reason naming what the user typed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <tfion/ion.h>

namespace tfion {
namespace {

TEST(ReadDecimal, ReadsTheDecimalFormsAndRefusesTheRest) {
  const struct {
    const char* text;
    long double value;
  } good[] = {
      {"26", 26.0L},  {"+0.5", 0.5L}, {"-1.5e3", -1500.0L},
      {".25", 0.25L}, {"7.", 7.0L},   {"1E-2", 0.01L},
  };
  for (const auto& c : good) {
    long double value = -1.0L;
    const InputCheck check = ReadDecimal(c.text, &value);
    EXPECT_EQ(check.status, Status::kOk) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  const struct {
    const char* text;
    const char* reason;
  } bad[] = {
      {"", "not a decimal number: ''"},       {"x", "not a decimal number: 'x'"},
      {"1,5", "not a decimal number: '1,5'"}, {" 26", "not a decimal number: ' 26'"},
      {"1e", "not a decimal number: '1e'"},   {"0x10", "not a decimal number: '0x10'"},
  };
  for (const auto& c : bad) {
    long double value = 42.0L;
    const InputCheck check = ReadDecimal(c.text, &value);
    EXPECT_EQ(check.status, Status::kBadInput) << c.text;
    EXPECT_EQ(check.reason, c.reason);
    EXPECT_EQ(value, 42.0L) << "a refused text leaves the value alone";
  }
}

TEST(ReadDecimal, ReadsTheWordsForInfinityAndNaN) {
  long double value = 0.0L;
  EXPECT_EQ(ReadDecimal("-Infinity", &value).status, Status::kOk);
  EXPECT_TRUE(std::isinf(value) && value < 0.0L);
  EXPECT_EQ(ReadDecimal("nan", &value).status, Status::kOk);
  EXPECT_TRUE(std::isnan(value));
  // Beyond the extended range: an infinity, which the ion checks refuse.
  EXPECT_EQ(ReadDecimal("1e5000", &value).status, Status::kOk);
  EXPECT_TRUE(std::isinf(value));
}

TEST(NormalDecimal, GivesTheShortestExactFormOrTheReason) {
  const struct {
    const char* text;
    const char* normal;
  } good[] = {
      {"26", "26"},
      {"+026.500", "26.5"},
      {"2.60e1", "26"},
      {"-0.5", "-0.5"},
      {"0.999999", "0.999999"},
      {"0.000001", "1e-06"},
      {"1e400", "1e+400"},
      {"-0.00000015", "-1.5e-07"},
      {"1000", "1000"},
      {"99.9000000000000000014", "99.9000000000000000014"},
      {"-Infinity", "-inf"},
      {"NAN", "nan"},
  };
  for (const auto& c : good) {
    std::string normal = "?";
    const InputCheck check = NormalDecimal(c.text, &normal);
    EXPECT_EQ(check.status, Status::kOk) << c.text;
    EXPECT_EQ(normal, c.normal) << c.text;
  }
  std::string kept = "kept";
  const InputCheck bad = NormalDecimal("2O", &kept);
  EXPECT_EQ(bad.status, Status::kBadInput);
  EXPECT_EQ(bad.reason, "not a decimal number: '2O'");
  EXPECT_EQ(kept, "kept") << "a refused text leaves the text alone";
}

TEST(ReadIonInput, GivesTheIonOrTheReasonTheCommandPrints) {
  IonInput ion;
  const InputCheck good = ReadIonInput("26", "20.5", &ion);
  EXPECT_EQ(good.status, Status::kOk);
  EXPECT_EQ(ion.z, 26.0L);
  EXPECT_EQ(ion.n, 20.5L);
  const struct {
    const char* z;
    const char* n;
    const char* reason;
  } bad[] = {
      {"iron", "20", "Z is not a number: 'iron'"},
      {"26", "20 electrons", "N is not a number: '20 electrons'"},
      {"26", "27", "N must not exceed Z (the model has no bound negative ion)"},
      {"inf", "20", "Z must be a finite number"},
      {"26", "NaN", "N must be a finite number"},
      {"0", "0", "Z must be greater than 0"},
      {"26", " 1e-5000",
       "N is too small: 1e-5000 rounds to 0 (the smallest extended number is "
       "about 3.6e-4951)"},
  };
  for (const auto& c : bad) {
    IonInput kept{1, 1};
    const InputCheck check = ReadIonInput(c.z, c.n, &kept);
    EXPECT_EQ(check.status, Status::kBadInput) << c.z << " " << c.n;
    EXPECT_EQ(check.reason, c.reason);
    EXPECT_EQ(kept.z, 1.0L);
  }
}

TEST(ReadIonInput, FormsQFromTheExactDecimalsSoNCloseToZLosesNoDigits) {
  // 1 - 0.999999 is 1e-6 exactly; as rounded extended values the difference
  // would be off in its tenth digit. Both ions are then one and the same.
  IonInput typed;
  ASSERT_EQ(ReadIonInput("1", "0.999999", &typed).status, Status::kOk);
  EXPECT_EQ(typed.q, 1e-6L);
  EXPECT_EQ(typed.oneMinusQ, 0.999999L);
  IonInput scaled;
  ASSERT_EQ(ReadIonInput("26", "25.999974", &scaled).status, Status::kOk);
  EXPECT_EQ(scaled.q, 1e-6L);
  const IonResult a = Solve(typed);
  const IonResult b = Solve(scaled);
  ASSERT_EQ(a.status, Status::kOk);
  ASSERT_EQ(b.status, Status::kOk);
  EXPECT_EQ(a.quantities.x0.value, b.quantities.x0.value);
  // Left out, q is formed from the rounded Z and N, and differs.
  IonInput binary;
  binary.z = 1.0L;
  binary.n = 0.999999L;
  EXPECT_NE(Solve(binary).quantities.q, 1e-6L);
}

}  // namespace
}  // namespace tfion
