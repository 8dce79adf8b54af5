// SolveMany: each result is the one Solve or SolveCell gives for its input,
// bit for bit, in input order on any number of threads; a bad input in the
// middle stops nothing; the sink takes the results on the calling thread in
// order, may stop the run, and its exception reaches the caller.
#include <tfion/many.h>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/same_bits.h"

namespace tfion {
namespace {

using testing::BitsOf;

// Access to an estimate's parts in one place.
long double ErrorOf(const Estimate& e) { return e.relativeError; }
long double ErrorOf(const CellEstimate& e) { return e.absoluteError; }

template <typename Value>
void Append(std::string& out, const Value& e) {
  out += BitsOf(e.value);
  out += BitsOf(ErrorOf(e));
}

// What a result holds, as bytes, so that two results compare bit for bit.
std::string Bits(const IonResult& r) {
  std::string out = StatusName(r.status) + std::string("|") + r.reason + "|";
  const Quantities& q = r.quantities;
  for (long double v : {q.z, q.n, q.q, q.b, q.largestError}) out += BitsOf(v);
  for (const Estimate* e :
       {&q.x0, &q.r0, &q.minusPhiPrime0, &q.ef, &q.electrons, &q.meanRadius, &q.energy}) {
    Append(out, *e);
  }
  out += std::to_string(q.shots) + "," + std::to_string(q.steps) + (q.neutral ? "n" : "i");
  return out;
}

std::string Bits(const CellState& s) {
  std::string out = StatusName(s.status) + std::string("|") + s.reason + "|";
  for (long double v : {s.z, s.molarMass, s.density, s.temperatureEv, s.temperature, s.radius, s.x0,
                        s.zstarMoreFit, s.kineticEnergy, s.potentialEnergy, s.relativeError}) {
    out += BitsOf(v);
  }
  for (const CellEstimate* e : {&s.mu, &s.zstar, &s.pressure, &s.pressureGpa, &s.energy,
                                &s.freeEnergy, &s.entropy, &s.electrons}) {
    Append(out, *e);
  }
  return out + std::to_string(s.shots);
}

// Ions of many kinds, a bad one (N > Z) and a non-finite one among them.
std::vector<IonManyInput> Ions() {
  std::vector<IonManyInput> ions;
  for (const auto& [z, n] : std::vector<std::pair<long double, long double>>{
           {1, 1}, {26, 20}, {10, 11}, {80, 3}, {2, 1.5L}, {92, 92}, {INFINITY, 1}, {7, 6.999L}}) {
    IonInput ion;
    ion.z = z;
    ion.n = n;
    ions.push_back(ion);
  }
  return ions;
}

std::vector<CellManyInput> Cells() {
  return {CellOfDensity(13, 2.7L, 26.9815385L, 0),   CellOfDensity(13, 2.7L, 26.9815385L, 10),
          CellOfDensity(13, -1, 26.9815385L, 1),     CellOfRadius(1, 3, 0.5L),
          CellOfDensity(79, 19.3L, 196.96657L, 100), CellOfDensity(26, 7.874L, 55.845L, 1e4L)};
}

TEST(SolveMany, EachIonIsWhatSolveGivesInInputOrderOnAnyNumberOfThreads) {
  const std::vector<IonManyInput> ions = Ions();
  std::vector<std::string> alone;
  for (const IonInput& ion : ions) alone.push_back(Bits(Solve(ion)));
  for (const unsigned threads : {0u, 1u, 3u, 16u}) {
    const std::vector<IonResult> results = SolveMany(ions, {threads});
    ASSERT_EQ(results.size(), ions.size()) << threads << " threads";
    for (std::size_t i = 0; i < ions.size(); ++i) {
      EXPECT_EQ(Bits(results[i]), alone[i]) << "ion " << i << ", " << threads << " threads";
    }
  }
}

TEST(SolveMany, ABadIonStopsNothingAndKeepsItsReason) {
  const std::vector<IonResult> results = SolveMany(Ions(), {4});
  ASSERT_EQ(results.size(), 8u);
  EXPECT_EQ(results[2].status, Status::kBadInput);
  EXPECT_EQ(results[2].reason, "N must not exceed Z (the model has no bound negative ion)");
  EXPECT_EQ(results[6].status, Status::kBadInput);
  for (const std::size_t i : {0u, 1u, 3u, 4u, 5u, 7u}) EXPECT_EQ(results[i].status, Status::kOk);
  // The neutral atom's slope at the nucleus, published to 28 digits.
  const Quantities& uranium = results[5].quantities;
  EXPECT_LT(std::fabs(uranium.minusPhiPrime0.value - 1.588071022611375312718684509L), 1e-17L);
  // The profile comes along and may be evaluated.
  EXPECT_NEAR(static_cast<double>(results[1].profile.At(0).phi), 1.0, 1e-15);
}

TEST(SolveMany, TheSettingsReachEverySolve) {
  SolverSettings coarse;
  coarse.taylorOrder = 8;
  coarse.stepTolerance = 1e-12L;
  const std::vector<IonManyInput> ions = Ions();
  const std::vector<IonResult> results = SolveMany(ions, {2}, coarse);
  for (std::size_t i = 0; i < ions.size(); ++i) {
    EXPECT_EQ(Bits(results[i]), Bits(Solve(ions[i], coarse))) << "ion " << i;
  }
  EXPECT_NE(Bits(results[1]), Bits(Solve(ions[1])));  // they are not the solver's own
  SolverSettings wrong;
  wrong.taylorOrder = 2;
  for (const IonResult& r : SolveMany(ions, {2}, wrong)) EXPECT_EQ(r.status, Status::kBadInput);
}

TEST(SolveMany, EachCellIsWhatSolveCellGivesInInputOrder) {
  const std::vector<CellManyInput> cells = Cells();
  for (const unsigned threads : {1u, 4u}) {
    const std::vector<CellState> states = SolveMany(cells, {threads});
    ASSERT_EQ(states.size(), cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
      EXPECT_EQ(Bits(states[i]), Bits(SolveCell(cells[i]))) << "cell " << i;
    }
    EXPECT_EQ(states[2].status, Status::kBadInput);
    EXPECT_EQ(states[0].status, Status::kOk);
  }
}

TEST(SolveMany, TheSinkTakesEachResultOnTheCallingThreadInOrder) {
  const std::vector<IonManyInput> ions = Ions();
  const std::thread::id caller = std::this_thread::get_id();
  for (const unsigned threads : {1u, 4u}) {
    std::vector<std::string> taken;
    const std::size_t count = SolveMany(ions,
                                        [&](std::size_t index, IonResult&& result) {
                                          EXPECT_EQ(std::this_thread::get_id(), caller);
                                          EXPECT_EQ(index, taken.size());
                                          taken.push_back(Bits(result));
                                          return true;
                                        },
                                        {threads});
    EXPECT_EQ(count, ions.size());
    ASSERT_EQ(taken.size(), ions.size());
    for (std::size_t i = 0; i < ions.size(); ++i) EXPECT_EQ(taken[i], Bits(Solve(ions[i])));
  }
  std::vector<std::size_t> cells;
  EXPECT_EQ(SolveMany(Cells(),
                      [&](std::size_t index, const CellState&) {
                        cells.push_back(index);
                        return true;
                      },
                      {3}),
            6u);
  EXPECT_EQ(cells, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5}));
}

TEST(SolveMany, ASinkThatSaysStopEndsTheRun) {
  std::vector<IonManyInput> ions;
  for (int z = 1; z <= 60; ++z) ions.push_back(IonInput{static_cast<long double>(z), 1});
  for (const unsigned threads : {1u, 4u}) {
    std::vector<std::size_t> taken;
    const std::size_t count = SolveMany(ions,
                                        [&](std::size_t index, IonResult&&) {
                                          taken.push_back(index);
                                          return index < 2;
                                        },
                                        {threads});
    EXPECT_EQ(count, 3u) << threads << " threads";
    EXPECT_EQ(taken, (std::vector<std::size_t>{0, 1, 2})) << threads << " threads";
  }
}

TEST(SolveMany, AnExceptionFromTheSinkReachesTheCaller) {
  std::size_t taken = 0;
  EXPECT_THROW(SolveMany(Cells(),
                         [&](std::size_t index, CellState&&) -> bool {
                           ++taken;
                           if (index == 1) throw std::runtime_error("output closed");
                           return true;
                         },
                         {4}),
               std::runtime_error);
  EXPECT_EQ(taken, 2u);
}

TEST(SolveMany, WithoutProfilesTheQuantitiesStayAndTheProfilesAreEmpty) {
  const std::vector<IonManyInput> ions = Ions();
  const std::vector<IonResult> kept = SolveMany(ions, {3});
  const std::vector<IonResult> bare = SolveMany(ions, {.threads = 3, .profiles = false});
  ASSERT_EQ(bare.size(), ions.size());
  for (std::size_t i = 0; i < ions.size(); ++i) {
    EXPECT_EQ(Bits(bare[i]), Bits(kept[i])) << "ion " << i;
    EXPECT_FALSE(bare[i].profile.Solved()) << "ion " << i;
  }
  EXPECT_TRUE(kept[1].profile.Solved());
}

TEST(SolveMany, NoInputsGiveNoResults) {
  EXPECT_TRUE(SolveMany(std::vector<IonManyInput>{}, {4}).empty());
  EXPECT_TRUE(SolveMany(std::vector<CellManyInput>{}, {4}).empty());
  // An empty sink takes the results and drops them.
  EXPECT_EQ(SolveMany(Ions(), IonSink(), {2}), 8u);
}

}  // namespace
}  // namespace tfion
