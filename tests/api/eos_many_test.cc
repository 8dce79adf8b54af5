// SolveEosMany: each state is the one SolveEos gives for its request, bit
// for bit, in input order on one thread or several, with the materials of
// the run made ready once; a bad request in the middle stops nothing, and
// the sink may stop the run.
#include <tfion/many.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/same_bits.h"

namespace tfion {
namespace {

using testing::BitsOf;

// What a state holds, as bytes, so that two states compare bit for bit.
std::string Bits(const EosState& s) {
  std::string out = StatusName(s.status) + std::string("|") + s.reason + "|" + s.material + "|";
  for (long double v : {s.z, s.molarMass, s.density, s.temperatureEv, s.temperatureK, s.zstar,
                        s.pressure, s.energy, s.freeEnergy, s.entropy, s.heatCapacity, s.dPdT,
                        s.dPdRho, s.soundSpeed, s.gruneisen, s.relativeError}) {
    out += BitsOf(v);
  }
  for (const EosParts* p :
       {&s.pressureParts, &s.energyParts, &s.freeEnergyParts, &s.entropyParts}) {
    out += BitsOf(p->electron) + BitsOf(p->ion) + BitsOf(p->bonding);
  }
  return out + std::to_string(static_cast<int>(s.phase));
}

std::vector<EosRequest> Requests() {
  std::vector<EosRequest> requests;
  const struct {
    const char* material;
    long double density, temperature;
    bool bonding;
  } rows[] = {{"Al", 2.7L, 0.0L, true},  {"CH", 1.05L, 2.0L, true}, {"Al", 5.0L, 10.0L, true},
              {"Al", -1.0L, 1.0L, true}, {"Xx", 1.0L, 1.0L, true},  {"Al", 5.0L, 10.0L, false},
              {"CH", 0.1L, 50.0L, true}, {"Fe", 7.874L, 1.0L, true}};
  for (const auto& row : rows) {
    EosRequest request;
    request.material.name = row.material;
    request.material.bonding = row.bonding;
    request.density = row.density;
    request.temperature = row.temperature;
    requests.push_back(request);
  }
  // The same material with its reference values given is a material of its own.
  requests.push_back(requests[2]);
  requests.back().material.bulkModulus = 90.0L;
  return requests;
}

TEST(SolveEosMany, EachStateIsSolveEossOnAnyNumberOfThreads) {
  const std::vector<EosRequest> requests = Requests();
  for (unsigned threads : {1u, 3u}) {
    SCOPED_TRACE(threads);
    const std::vector<EosState> states = SolveEosMany(requests, {threads});
    ASSERT_EQ(states.size(), requests.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
      EXPECT_EQ(Bits(states[i]), Bits(SolveEos(requests[i]))) << i;
    }
  }
  const std::vector<EosState> states = SolveEosMany(requests, {2});
  EXPECT_EQ(states[3].status, Status::kBadInput);
  EXPECT_EQ(states[4].status, Status::kBadInput);
  EXPECT_EQ(states[7].status, Status::kOk);
  EXPECT_NE(states[8].pressure, states[2].pressure);  // another B0, another fit
}

TEST(SolveEosMany, TheSinkTakesTheStatesInOrderAndMayStopTheRun) {
  const std::vector<EosRequest> requests = Requests();
  std::vector<std::size_t> seen;
  const std::size_t taken = SolveEosMany(requests,
                                         [&](std::size_t index, EosState&& state) {
                                           seen.push_back(index);
                                           EXPECT_EQ(Bits(state), Bits(SolveEos(requests[index])));
                                           return index < 2;
                                         },
                                         {3});
  EXPECT_EQ(taken, 3u);
  EXPECT_EQ(seen, (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(SolveEosMany({}, {2}).size(), 0u);
}

}  // namespace
}  // namespace tfion
