// Names of ions: element symbols for whole Z up to 118, the charge in
// superscripts, and the plain charges otherwise.
#include "writers/ion_name.h"

#include <gtest/gtest.h>

namespace tfion {
namespace {

TEST(IonNameTest, KnowsTheSymbolsOfTheElements) {
  const std::vector<std::pair<long double, std::string>> rows = {
      {1, "H"},    {2, "He"},   {10, "Ne"}, {26, "Fe"}, {54, "Xe"},  {79, "Au"}, {92, "U"},
      {103, "Lr"}, {118, "Og"}, {0, ""},    {119, ""},  {10.5L, ""}, {-1, ""},
  };
  for (const auto& [z, symbol] : rows) EXPECT_EQ(ElementSymbol(z), symbol) << z;
}

TEST(IonNameTest, NamesTheIonWithItsChargeInSuperscripts) {
  const std::vector<std::tuple<long double, long double, std::string>> rows = {
      {10, 10, "Ne"},
      {10, 9, "Ne⁺"},
      {26, 13, "Fe¹³⁺"},
      {92, 2, "U⁹⁰⁺"},
      {1, 0.5L, "Z = 1, N = 0.5"},
      {10.5L, 9, "Z = 10.5, N = 9"},
      {130, 100, "Z = 130, N = 100"},
      {3, 1.0L / 3, "Z = 3, N = 0.333333"},
  };
  for (const auto& [z, n, name] : rows) EXPECT_EQ(IonName(z, n), name);
}

}  // namespace
}  // namespace tfion
