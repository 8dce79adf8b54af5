// Materials by name: elements by symbol and by Z, formulas with whole and
// decimal counts, repeated symbols, the built-in compounds by proportion, the
// reference data against the published values they come from, and the
// refusals of bad names with the reason naming what is wrong.
#include "eos/material.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tfion {
namespace {

struct Atom {
  const char* symbol;
  long double z, molarMass, count;
};

struct Good {
  const char* name;
  std::vector<Atom> atoms;
};

TEST(ReadMaterial, ReadsElementsAndFormulas) {
  // Molar masses: CIAAW/IUPAC 2021 (conventional values for H, C, O, Li);
  // D and T: their atomic masses.
  const Atom h{"H", 1, 1.008L, 1}, c{"C", 6, 12.011L, 1}, o{"O", 8, 15.999L, 1};
  auto times = [](Atom a, long double count) {
    a.count = count;
    return a;
  };
  const std::vector<Good> goods = {
      {"Al", {{"Al", 13, 26.9815384L, 1}}},
      {"13", {{"Al", 13, 26.9815384L, 1}}},
      {"  Au\t", {{"Au", 79, 196.966570L, 1}}},
      {"1", {h}},
      {"118", {{"Og", 118, 294, 1}}},
      {"Tc", {{"Tc", 43, 97, 1}}},
      {"U", {{"U", 92, 238.02891L, 1}}},
      {"CH", {c, h}},
      {"CH2", {c, times(h, 2)}},
      {"H2O", {times(h, 2), o}},
      {"SiO2", {{"Si", 14, 28.085L, 1}, times(o, 2)}},
      {"LiD", {{"Li", 3, 6.94L, 1}, {"D", 1, 2.01410177812L, 1}}},
      {"DT", {{"D", 1, 2.01410177812L, 1}, {"T", 1, 3.01604928132L, 1}}},
      {"C1H1.38", {c, times(h, 1.38L)}},
      {"CH3CH3", {times(c, 2), times(h, 6)}},
      {"Co", {{"Co", 27, 58.933194L, 1}}},
      {"CO", {c, o}},
      {"H0.5", {times(h, 0.5L)}},
      {"C007", {times(c, 7)}},
  };
  for (const Good& g : goods) {
    SCOPED_TRACE(g.name);
    const Material m = ReadMaterial(g.name);
    ASSERT_EQ(m.status, SolveStatus::kSolved) << m.reason;
    EXPECT_TRUE(m.reason.empty());
    ASSERT_EQ(m.species.size(), g.atoms.size());
    for (std::size_t i = 0; i < g.atoms.size(); ++i) {
      EXPECT_EQ(m.species[i].symbol, g.atoms[i].symbol);
      EXPECT_EQ(m.species[i].z, g.atoms[i].z);
      EXPECT_EQ(m.species[i].molarMass, g.atoms[i].molarMass);
      EXPECT_EQ(m.species[i].count, g.atoms[i].count);
    }
  }
  EXPECT_EQ(ReadMaterial("  Au\t").name, "Au");
}

TEST(ReadMaterial, MeansArePerAtom) {
  const Material water = ReadMaterial("H2O");
  EXPECT_EQ(MeanCharge(water), 10.0L / 3.0L);
  EXPECT_LT(std::fabs(MeanMolarMass(water) - (2 * 1.008L + 15.999L) / 3) / 6, 1e-18L);
  const Material plastic = ReadMaterial("C1H1.38");
  EXPECT_LT(std::fabs(MeanCharge(plastic) - (6 + 1.38L) / 2.38L), 1e-18L);
  EXPECT_EQ(MeanMolarMass(ReadMaterial("Au")), 196.966570L);
  EXPECT_TRUE(std::isnan(MeanCharge(ReadMaterial("Xx"))));
}

TEST(ReadMaterial, RefusesBadNamesSayingWhatIsWrong) {
  struct Bad {
    std::string name;
    std::string reason;
  };
  const std::vector<Bad> bads = {
      {"", "the material's name is empty"},
      {"   ", "the material's name is empty"},
      {"Xx", "unknown element 'Xx' in 'Xx'"},
      {"CXx2", "unknown element 'Xx' in 'CXx2'"},
      {"al", "unknown element 'al' (element symbols are case-sensitive: 'Al', 'H') in 'al'"},
      {"AL", "unknown element 'A' in 'AL'"},
      {"H0", "the count of 'H' must be greater than 0 in 'H0'"},
      {"CH0.0", "the count of 'H' must be greater than 0 in 'CH0.0'"},
      {"C-H", "unexpected character '-' at position 2 in 'C-H'"},
      {"C H", "unexpected character ' ' at position 2 in 'C H'"},
      {"H2O\xe2", "unexpected character '\\xE2' at position 4 in 'H2O\\xE2'"},
      {"2H", "a count must follow an element symbol in '2H'"},
      {"H.5", "a count needs digits on both sides of its point: '.' in 'H.5'"},
      {"H1.", "a count needs digits on both sides of its point: '1.' in 'H1.'"},
      {"H1.2.3", "a count must follow an element symbol in 'H1.2.3'"},
      {"H12345678901234567890",
       "the count of 'H' has more than 19 digits in "
       "'H12345678901234567890'"},
      {"H0." + std::string(5000, '0') + "1",  // 1e-5001, below the long double range
       "the count of 'H' is too small in 'H0." + std::string(37, '0') + "'..."},
      {"0", "no element has the atomic number '0' (elements are 1 to 118)"},
      {"119", "no element has the atomic number '119' (elements are 1 to 118)"},
      {"013", "no element has the atomic number '013' (elements are 1 to 118)"},
      {std::string("H\0", 2), "unexpected character '\\x00' at position 2 in 'H\\x00'"},
  };
  for (const Bad& b : bads) {
    const Material m = ReadMaterial(b.name);
    EXPECT_EQ(m.status, SolveStatus::kBadInput) << b.name;
    EXPECT_EQ(m.reason, b.reason) << b.name;
    EXPECT_TRUE(m.species.empty()) << b.name;
  }
}

TEST(ReadMaterial, ElementsCarryTheirPublishedReferenceData) {
  // rho0 (CRC Handbook, 293 K), B0 (Kittel's table of bulk moduli) and the
  // cohesive energy (Kittel's table) as those sources print them.
  struct Reference {
    const char* name;
    double density, modulus, cohesive;
  };
  const double none = std::numeric_limits<double>::quiet_NaN();
  for (const Reference& r : std::vector<Reference>{{"Al", 2.70, 72.2, 3.39},
                                                   {"Fe", 7.874, 168.3, 4.28},
                                                   {"Cu", 8.96, 137.0, 3.49},
                                                   {"W", 19.25, 323.2, 8.90},
                                                   {"79", 19.30, 173.2, 3.81},
                                                   {"Be", 1.848, 100.3, 3.32},
                                                   {"Pb", 11.34, 43.0, 2.03},
                                                   {"U", 19.05, 98.7, 5.55},
                                                   {"H", 0.0708, none, none},
                                                   {"At", none, none, none}}) {
    SCOPED_TRACE(r.name);
    const Material m = ReadMaterial(r.name);
    auto same = [](long double got, double want, double tolerance) {
      if (std::isnan(want)) return std::isnan(got);
      return std::fabs(static_cast<double>(got) - want) <= tolerance * want;
    };
    EXPECT_TRUE(same(m.referenceDensity, r.density, 1e-3)) << m.referenceDensity;
    EXPECT_TRUE(same(m.bulkModulus, r.modulus, 1e-12)) << m.bulkModulus;
    EXPECT_TRUE(same(m.cohesiveEnergy, r.cohesive, 1e-12)) << m.cohesiveEnergy;
    EXPECT_EQ(m.source.empty(), std::isnan(r.density)) << m.source;
  }
  // A gas's rho0 is its liquid's, and the source says so.
  EXPECT_NE(ReadMaterial("H").source.find("liquid at 20.3 K"), std::string::npos);
  EXPECT_NE(ReadMaterial("Al").source.find("Kittel"), std::string::npos);
  // One element in any count keeps the element's data.
  EXPECT_EQ(ReadMaterial("Al2").referenceDensity, ReadMaterial("Al").referenceDensity);
  // D and T alone have none of their own.
  EXPECT_TRUE(std::isnan(ReadMaterial("D").referenceDensity));
}

TEST(ReadMaterial, CompoundsAreKnownByTheirProportions) {
  struct Compound {
    const char* name;
    const char* compound;  // "" for none
    double density, modulus;
  };
  const double none = std::numeric_limits<double>::quiet_NaN();
  for (const Compound& c : std::vector<Compound>{{"CH", "polystyrene", 1.05, 4.07},
                                                 {"C8H8", "polystyrene", 1.05, 4.07},
                                                 {"HC", "polystyrene", 1.05, 4.07},
                                                 {"CH2", "polyethylene", 0.954, 5.2},
                                                 {"H2O", "water", 0.9982, 2.179},
                                                 {"OH2", "water", 0.9982, 2.179},
                                                 {"HOH", "water", 0.9982, 2.179},
                                                 {"SiO2", "alpha quartz", 2.648, 37.1},
                                                 {"LiD", "lithium deuteride", 0.8835, 32.0},
                                                 {"DT", "DT ice", 0.254, 0.3},
                                                 {"C1H1.38", "", none, none},
                                                 {"LiH", "", none, none},
                                                 {"H2", "", 0.0708, none}}) {
    SCOPED_TRACE(c.name);
    const Material m = ReadMaterial(c.name);
    ASSERT_EQ(m.status, SolveStatus::kSolved);
    EXPECT_EQ(m.compound, c.compound);
    if (std::isnan(c.density)) {
      EXPECT_TRUE(std::isnan(m.referenceDensity));
      EXPECT_TRUE(m.source.empty());
    } else {
      EXPECT_NEAR(static_cast<double>(m.referenceDensity), c.density, 1e-12);
    }
    if (std::isnan(c.modulus)) {
      EXPECT_TRUE(std::isnan(m.bulkModulus));
    } else {
      EXPECT_NEAR(static_cast<double>(m.bulkModulus), c.modulus, 1e-12);
      EXPECT_FALSE(m.source.empty());
    }
    EXPECT_TRUE(std::isnan(m.cohesiveEnergy) || m.species.size() == 1);
  }
}

}  // namespace
}  // namespace tfion
