// Natural numbers of any size, on numbers whose decimal and binary forms are
// known exactly: powers of two and of ten, and borrows across every limb.
#include "precise/big_natural.h"

#include <gtest/gtest.h>

#include <string>

namespace tfion {
namespace {

BigNatural PowerOfTwo(std::uint64_t power) {
  BigNatural value = NaturalFromDigits("1");
  ShiftLeft(value, power);
  return value;
}

TEST(BigNatural, DecimalDigitsAndShiftsMeetOnPowersOfTwo) {
  EXPECT_EQ(CompareNaturals(NaturalFromDigits("18446744073709551616"), PowerOfTwo(64)), 0);
  EXPECT_EQ(CompareNaturals(NaturalFromDigits("1267650600228229401496703205376"), PowerOfTwo(100)),
            0);
  EXPECT_EQ(BitLength(PowerOfTwo(100)), 101u);
  EXPECT_EQ(BitLength(NaturalFromDigits("")), 0u);
  EXPECT_EQ(BitLength(NaturalFromDigits("000")), 0u);
  EXPECT_EQ(BitLength(NaturalFromDigits("1")), 1u);
  BigNatural shifted = NaturalFromDigits("1267650600228229401496703205381");  // 2^100 + 5
  ShiftRight(shifted, 98);
  EXPECT_EQ(CompareNaturals(shifted, NaturalFromDigits("4")), 0);
  ShiftRight(shifted, 3);
  EXPECT_TRUE(shifted.limbs.empty());
}

TEST(BigNatural, PowersOfTenAndSubtractionBorrowAcrossEveryLimb) {
  BigNatural ten = NaturalFromDigits("7");
  MultiplyByPowerOfTen(ten, 40);
  EXPECT_EQ(CompareNaturals(ten, NaturalFromDigits("7" + std::string(40, '0'))), 0);
  // 10^40 - 1: forty nines, every limb borrowed from.
  BigNatural nines = NaturalFromDigits("1" + std::string(40, '0'));
  SubtractInPlace(nines, NaturalFromDigits("1"));
  EXPECT_EQ(CompareNaturals(nines, NaturalFromDigits(std::string(40, '9'))), 0);
  BigNatural top = PowerOfTwo(128);
  SubtractInPlace(top, PowerOfTwo(128));
  EXPECT_TRUE(top.limbs.empty());
  EXPECT_EQ(CompareNaturals(NaturalFromDigits("999999999"), NaturalFromDigits("1000000000")), -1);
  EXPECT_EQ(CompareNaturals(PowerOfTwo(33), PowerOfTwo(32)), 1);
}

}  // namespace
}  // namespace tfion
