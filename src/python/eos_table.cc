// The table of a state's quantities: each key, how to read it from the
// library's EosState, and its meaning and unit.
#include "python/eos_table.h"

#include <array>

namespace tfion::python {
namespace {

using State = EosState;

constexpr std::array kFields = {
    EosField{"material", nullptr, nullptr, "the material's name, as read"},
    EosField{"Z", [](const State& s) { return s.z; }, nullptr, "mean nuclear charge per atom"},
    EosField{"A", [](const State& s) { return s.molarMass; }, nullptr,
             "mean molar mass per atom, g/mol"},
    EosField{"density_g_cm3", [](const State& s) { return s.density; }, nullptr,
             "mass density, g/cm3"},
    EosField{"temperature_eV", [](const State& s) { return s.temperatureEv; }, nullptr,
             "the temperature in eV"},
    EosField{"temperature_K", [](const State& s) { return s.temperatureK; }, nullptr,
             "the temperature in K"},
    EosField{"pressure_GPa", [](const State& s) { return s.pressure; }, nullptr,
             "the pressure in GPa"},
    EosField{"energy_MJ_kg", [](const State& s) { return s.energy; }, nullptr,
             "specific energy, MJ/kg (0 for the cold material at its reference density)"},
    EosField{"free_energy_MJ_kg", [](const State& s) { return s.freeEnergy; }, nullptr,
             "specific free energy F = E - T S, MJ/kg"},
    EosField{"entropy_MJ_kg_K", [](const State& s) { return s.entropy; }, nullptr,
             "specific entropy, MJ/(kg K)"},
    EosField{"pressure_parts_GPa", nullptr,
             [](const State& s) -> const EosParts& { return s.pressureParts; },
             "the pressure's electron, ion and bonding parts, GPa"},
    EosField{"energy_parts_MJ_kg", nullptr,
             [](const State& s) -> const EosParts& { return s.energyParts; },
             "the energy's parts, MJ/kg"},
    EosField{"free_energy_parts_MJ_kg", nullptr,
             [](const State& s) -> const EosParts& { return s.freeEnergyParts; },
             "the free energy's parts, MJ/kg"},
    EosField{"entropy_parts_MJ_kg_K", nullptr,
             [](const State& s) -> const EosParts& { return s.entropyParts; },
             "the entropy's parts, MJ/(kg K) (the bonding part is 0)"},
    EosField{"cv_MJ_kg_K", [](const State& s) { return s.heatCapacity; }, nullptr,
             "heat capacity at constant volume C_V, MJ/(kg K)"},
    EosField{"dp_dt_GPa_K", [](const State& s) { return s.dPdT; }, nullptr,
             "(dP/dT) at fixed density, GPa/K"},
    EosField{"dp_drho_GPa_cm3_g", [](const State& s) { return s.dPdRho; }, nullptr,
             "(dP/drho) at fixed T, GPa cm3/g"},
    EosField{"sound_speed_km_s", [](const State& s) { return s.soundSpeed; }, nullptr,
             "adiabatic sound speed, km/s (None where it is not real)"},
    EosField{"gruneisen", [](const State& s) { return s.gruneisen; }, nullptr,
             "Grueneisen coefficient (1/rho)(dP/de) at fixed density (None at T = 0)"},
    EosField{"zstar", [](const State& s) { return s.zstar; }, nullptr,
             "mean ionisation Z*, averaged over atoms"},
    EosField{"phase", nullptr, nullptr,
             "the phase of the ions: \"solid\", \"fluid\" or \"two-phase\""},
    EosField{"relative_error", [](const State& s) { return s.relativeError; }, nullptr,
             "the largest estimated error of the first-order quantities, relative"},
};

}  // namespace

std::span<const EosField> EosFields() { return kFields; }

long double PartOf(const EosParts& parts, int which) {
  return which == 0 ? parts.electron : which == 1 ? parts.ion : parts.bonding;
}

const char* PhaseName(Phase phase) {
  switch (phase) {
    case Phase::kSolid:
      return "solid";
    case Phase::kTwoPhase:
      return "two-phase";
    case Phase::kFluid:
      break;
  }
  return "fluid";
}

}  // namespace tfion::python
