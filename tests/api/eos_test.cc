// The equation of state's public face: the cold material at its reference
// density has P = 0, rho dP/drho = B0 and E = F = 0; the hot material tends
// to the fully ionised ideal plasma; without the bonding correction the
// energy is measured from the cold isolated atoms; the reference and the
// model's cohesive energy; bad input refused with a status and one line.
#include <tfion/eos.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace tfion {
namespace {

constexpr long double kAvogadro = 6.02214076e23L;
constexpr long double kElectronVolt = 1.602176634e-19L;  // J
constexpr long double kHartreeEv = 27.211386245988L;
constexpr long double kBohrCm = 0.529177210903e-8L;
constexpr long double kPi = 3.141592653589793238462643383279502884L;

EosRequest Request(const std::string& material, long double density, long double temperature,
                   bool bonding = true) {
  EosRequest request;
  request.material.name = material;
  request.material.bonding = bonding;
  request.density = density;
  request.temperature = temperature;
  return request;
}

struct ColdCase {
  const char* material;
  std::optional<long double> referenceDensity;  // g/cm^3, given or the built-in
  std::optional<long double> bulkModulus;       // GPa
};

// Elements light and heavy, the built-in compounds, values given over the
// built-in ones, and a formula with no data of its own.
const ColdCase kColdCases[] = {
    {"Al", {}, {}},  {"Fe", {}, {}},   {"Au", {}, {}},  {"Be", {}, {}},       {"CH", {}, {}},
    {"H2O", {}, {}}, {"SiO2", {}, {}}, {"LiD", {}, {}}, {"Al", 3.0L, 100.0L}, {"C2H5", 0.9L, 5.0L},
};

TEST(Eos, ColdMaterialAtItsReferenceDensityHasNoPressureAndItsBulkModulus) {
  for (const ColdCase& c : kColdCases) {
    SCOPED_TRACE(c.material);
    MaterialRequest material;
    material.name = c.material;
    if (c.referenceDensity) material.referenceDensity = *c.referenceDensity;
    if (c.bulkModulus) material.bulkModulus = *c.bulkModulus;
    const MaterialReference reference = ReferenceOf(material);
    ASSERT_EQ(reference.status, Status::kOk) << reference.reason;
    if (c.referenceDensity) {
      EXPECT_EQ(reference.referenceDensity, *c.referenceDensity);
    }
    if (c.bulkModulus) {
      EXPECT_EQ(reference.bulkModulus, *c.bulkModulus);
    }
    EosRequest request;
    request.material = material;
    request.density = reference.referenceDensity;
    request.temperature = 0.0L;
    const EosState s = SolveEos(request);
    ASSERT_EQ(s.status, Status::kOk) << s.reason;
    const long double b0 = reference.bulkModulus;
    EXPECT_LT(std::fabs(s.pressure), 1e-12L * b0);
    EXPECT_NEAR(static_cast<double>(s.density * s.dPdRho / b0), 1.0, 1e-12);
    // The same modulus from differences of the pressure about rho0 (Richardson's
    // extrapolation of central differences at h and h/2), independent of the
    // derivative equations the fit used.
    auto pressureAt = [&](long double density) {
      EosRequest near = request;
      near.density = density;
      return SolveEos(near).pressure;
    };
    const long double rho0 = reference.referenceDensity, h = 1e-3L * rho0;
    const long double wide = (pressureAt(rho0 + h) - pressureAt(rho0 - h)) / (2.0L * h);
    const long double narrow = (pressureAt(rho0 + h / 2) - pressureAt(rho0 - h / 2)) / h;
    EXPECT_NEAR(static_cast<double>(rho0 * (4.0L * narrow - wide) / 3.0L / b0), 1.0, 1e-8);
    EXPECT_EQ(s.energy, 0.0L);
    EXPECT_EQ(s.freeEnergy, 0.0L);
    EXPECT_EQ(s.entropyParts.electron, 0.0L);  // the cold electrons have none
    EXPECT_EQ(s.entropyParts.bonding, 0.0L);
    EXPECT_EQ(s.heatCapacity, 0.0L);
    EXPECT_EQ(s.phase, Phase::kSolid);
    // The bonding correction pulls against the electrons and the ions' zero point.
    EXPECT_LT(s.pressureParts.bonding, 0.0L);
    EXPECT_NEAR(static_cast<double>(s.pressureParts.electron + s.pressureParts.ion +
                                    s.pressureParts.bonding),
                static_cast<double>(s.pressure), 1e-12 * static_cast<double>(b0));
  }
}

TEST(Eos, WithoutBondingTheColdElectronsAreTheCellsPressureAndTheEnergyIsFromFreeAtoms) {
  // The cold Thomas-Fermi cell of aluminium at 2.7 g/cm^3 has P = 95.187 GPa
  // (an independent solution of the cell's equations).
  const EosState s = SolveEos(Request("Al", 2.7L, 0.0L, false));
  ASSERT_EQ(s.status, Status::kOk) << s.reason;
  EXPECT_NEAR(static_cast<double>(s.pressureParts.electron), 95.187, 1e-3);
  EXPECT_EQ(s.entropyParts.electron, 0.0L);
  EXPECT_EQ(s.pressureParts.bonding, 0.0L);
  EXPECT_EQ(s.energyParts.bonding, 0.0L);
  // The ions' zero point: E = (9/8) k theta > 0, and P = gamma n E > 0.
  EXPECT_GT(s.energyParts.ion, 0.0L);
  EXPECT_GT(s.pressureParts.ion, 0.0L);
  // Compressed Thomas-Fermi atoms lie above the free ones: the model has no binding.
  EXPECT_GT(s.energyParts.electron, 0.0L);
  // Measured from the free atoms the cohesive energy is minus the cold
  // energy at the reference density.
  MaterialRequest material;
  material.name = "Al";
  material.bonding = false;
  const MaterialReference reference = ReferenceOf(material);
  ASSERT_EQ(reference.status, Status::kOk) << reference.reason;
  const EosState cold = SolveEos(Request("Al", reference.referenceDensity, 0.0L, false));
  ASSERT_EQ(cold.status, Status::kOk) << cold.reason;
  const long double perAtom = kElectronVolt * kAvogadro * 1e-3L / reference.molarMass;  // MJ/kg
  EXPECT_NEAR(static_cast<double>(reference.cohesiveEnergy * perAtom),
              static_cast<double>(-cold.energy), 1e-12 * static_cast<double>(cold.energy));
}

TEST(Eos, CohesiveEnergyIsTheEnergyOfTheAtomsTakenApart) {
  // Polystyrene's correction is too weak to bind it (its B0 is small): the
  // model's cohesive energy is what the model gives, of either sign.
  for (const char* name : {"Al", "Fe", "CH"}) {
    SCOPED_TRACE(name);
    MaterialRequest material;
    material.name = name;
    const MaterialReference reference = ReferenceOf(material);
    ASSERT_EQ(reference.status, Status::kOk) << reference.reason;
    if (std::string(name) != "CH") {
      EXPECT_GT(reference.cohesiveEnergy, 0.0L);  // the bonding correction binds metals
    }
    const long double perAtom = kElectronVolt * kAvogadro * 1e-3L / reference.molarMass;
    // Dilute the cold material a millionfold: every part's energy goes to 0
    // but for the zero of energy, so E tends to the cohesive energy.
    EosRequest request;
    request.material = material;
    request.density = 1e-6L * reference.referenceDensity;
    request.temperature = 0.0L;
    const EosState far = SolveEos(request);
    ASSERT_EQ(far.status, Status::kOk) << far.reason;
    EXPECT_NEAR(static_cast<double>(far.energy / (reference.cohesiveEnergy * perAtom)), 1.0, 1e-3);
  }
}

TEST(Eos, HotMaterialTendsToTheFullyIonisedIdealPlasma) {
  // Aluminium at 2.7 g/cm^3, 1e4 to 1e6 eV, without the bonding correction
  // (which adds a constant -95 GPa): the electrons tend to Z n T, their
  // energy to (3/2) Z T plus the Thomas-Fermi atom's binding less the
  // uniform sphere's Coulomb energy (9/10) Z^2 / R, their deviations falling
  // as the plasma's coupling does; the Cowan fluid's to n T (1 + gamma_f
  // (T_m / T)^(1/3)), a deviation falling as T^(-1/3).
  const long double z = 13.0L, rho = 2.7L;
  long double previousIon = std::numeric_limits<long double>::quiet_NaN(),
              previousElectron = std::numeric_limits<long double>::quiet_NaN(),
              previousRest = std::numeric_limits<long double>::quiet_NaN();
  for (long double t : {1e4L, 1e5L, 1e6L}) {
    SCOPED_TRACE(static_cast<double>(t));
    const EosState s = SolveEos(Request("Al", rho, t, false));
    ASSERT_EQ(s.status, Status::kOk) << s.reason;
    const long double n = rho * kAvogadro / s.molarMass;                          // per cm^3
    const long double nT = n * t * kElectronVolt * 1e6L * 1e-9L;                  // GPa
    const long double perAtom = kElectronVolt * kAvogadro * 1e-3L / s.molarMass;  // MJ/kg per eV
    const long double radius =
        std::cbrt(3.0L * s.molarMass / (4.0L * kPi * rho * kAvogadro)) / kBohrCm;
    const long double binding =
        (0.768745124213661672L * std::pow(z, 7.0L / 3.0L) - 0.9L * z * z / radius) * kHartreeEv;
    const long double electron = s.pressureParts.electron / (z * nT) - 1.0L;
    const long double ion = s.pressureParts.ion / nT - 1.0L;
    EXPECT_LT(std::fabs(electron), 40.0L / t);
    EXPECT_GT(ion, 0.0L);
    if (!std::isnan(previousIon)) {
      EXPECT_NEAR(static_cast<double>(ion / previousIon), std::pow(10.0, -1.0 / 3.0), 1e-3);
      EXPECT_LT(std::fabs(electron), 0.2L * std::fabs(previousElectron));
    }
    previousIon = ion;
    previousElectron = electron;
    // What is left of the electrons' energy beyond the ideal gas and the
    // binding shrinks at least threefold a decade.
    const long double rest = s.energyParts.electron / perAtom - 1.5L * z * t - binding;
    if (!std::isnan(previousRest)) {
      EXPECT_LT(std::fabs(rest), std::fabs(previousRest) / 3.0L);
    }
    previousRest = rest;
    EXPECT_NEAR(static_cast<double>(s.zstar), 13.0, 600.0 / static_cast<double>(t));
  }
  EXPECT_LT(std::fabs(previousRest), 1e-2L * 6928.0L);
  // The total at 1e6 eV: (1 + Z) n T within the ions' slow approach.
  const EosState hot = SolveEos(Request("Al", rho, 1e6L));
  ASSERT_EQ(hot.status, Status::kOk) << hot.reason;
  const long double nT = rho * kAvogadro / hot.molarMass * 1e6L * kElectronVolt * 1e-3L;
  EXPECT_NEAR(static_cast<double>(hot.pressure / ((1.0L + z) * nT)), 1.0, 2e-3);
  EXPECT_NEAR(static_cast<double>(hot.gruneisen), 2.0 / 3.0, 2e-3);
}

TEST(Eos, AFormulaOfOneElementIsTheElementAndEqualFormulasAreOneMaterial) {
  // Per atom and per mass nothing depends on how many atoms the formula counts.
  const struct {
    const char* a;
    const char* b;
    long double density, temperature;
  } pairs[] = {{"Al", "Al2", 2.7L, 0.5L}, {"Al", "13", 5.0L, 50.0L}, {"CH", "C2H2", 1.05L, 2.0L}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.b);
    const EosState a = SolveEos(Request(pair.a, pair.density, pair.temperature));
    const EosState b = SolveEos(Request(pair.b, pair.density, pair.temperature));
    ASSERT_EQ(a.status, Status::kOk) << a.reason;
    ASSERT_EQ(b.status, Status::kOk) << b.reason;
    EXPECT_EQ(b.material, pair.b);
    for (auto field : {&EosState::pressure, &EosState::energy, &EosState::freeEnergy,
                       &EosState::entropy, &EosState::heatCapacity, &EosState::dPdT,
                       &EosState::dPdRho, &EosState::soundSpeed, &EosState::zstar}) {
      EXPECT_EQ(a.*field, b.*field);
    }
  }
}

struct BadCase {
  EosRequest request;
  Status status;
  const char* reason;  // "" where the material's reader words it: then only one line
};

EosRequest With(EosRequest request, void (*change)(EosRequest&)) {
  change(request);
  return request;
}

TEST(Eos, BadInputIsRefusedWithAStatusAndOneLine) {
  const EosRequest good = Request("Al", 2.7L, 1.0L);
  const BadCase cases[] = {
      {Request("Xx", 1.0L, 1.0L), Status::kBadInput, ""},
      {Request("", 1.0L, 1.0L), Status::kBadInput, ""},
      {Request("H0", 1.0L, 1.0L), Status::kBadInput, ""},
      {Request("Al", 0.0L, 1.0L), Status::kBadInput, "the density must be greater than 0"},
      {Request("Al", -2.0L, 1.0L), Status::kBadInput, "the density must be greater than 0"},
      {Request("Al", std::numeric_limits<long double>::quiet_NaN(), 1.0L), Status::kBadInput,
       "the density must be a finite number"},
      {Request("Al", std::numeric_limits<long double>::infinity(), 1.0L), Status::kBadInput,
       "the density must be a finite number"},
      {Request("Al", 2.7L, -1.0L), Status::kBadInput, "the temperature must not be below 0"},
      {Request("Al", 2.7L, std::numeric_limits<long double>::infinity()), Status::kBadInput,
       "the temperature must be a finite number"},
      {With(good, [](EosRequest& r) { r.density = TextNumber("2,7"); }), Status::kBadInput,
       "the density is not a number: '2,7'"},
      {With(good, [](EosRequest& r) { r.material.referenceDensity = 0.0L; }), Status::kBadInput,
       "the reference density must be greater than 0"},
      {With(good, [](EosRequest& r) { r.material.bulkModulus = NAN; }), Status::kBadInput,
       "the bulk modulus must be a finite number"},
      {Request("C2H5", 1.0L, 1.0L), Status::kBadInput,
       "the bonding correction needs the reference density and the bulk modulus of 'C2H5', which "
       "has none built in: give them, or leave the correction out"},
      {With(Request("C2H5", 1.0L, 1.0L), [](EosRequest& r) { r.material.bulkModulus = 5.0L; }),
       Status::kBadInput,
       "the bonding correction needs the reference density of 'C2H5', which has none built in: "
       "give it, or leave the correction out"},
      // The bonding correction cannot soften a material the model finds softer already.
      {With(good, [](EosRequest& r) { r.material.bulkModulus = 1e4L; }), Status::kBadInput, ""},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.request.material.name);
    const EosState s = SolveEos(c.request);
    EXPECT_EQ(s.status, c.status) << s.reason;
    if (*c.reason != '\0') {
      EXPECT_EQ(s.reason, c.reason);
    }
    EXPECT_FALSE(s.reason.empty());
    EXPECT_EQ(s.reason.find('\n'), std::string::npos);
    // CheckEos refuses the same requests without solving (a fit that fails needs the work).
    const InputCheck check = CheckEos(c.request);
    if (*c.reason != '\0') {
      EXPECT_EQ(check.status, c.status);
      EXPECT_EQ(check.reason, c.reason);
    }
  }
  EXPECT_EQ(CheckEos(good).status, Status::kOk);
  // Without the correction no reference values are needed.
  EXPECT_EQ(SolveEos(Request("C2H5", 1.0L, 1.0L, false)).status, Status::kOk);
}

TEST(Eos, ReasonsNameTheFieldsAsTheCallerNamesThem) {
  EosNames names;
  names.density = "--density";
  names.temperature = "--temperature";
  EXPECT_EQ(SolveEos(Request("Al", 0.0L, 1.0L), names).reason, "--density must be greater than 0");
  EXPECT_EQ(CheckEos(Request("Al", 1.0L, -1.0L), names).reason,
            "--temperature must not be below 0");
}

}  // namespace
}  // namespace tfion
