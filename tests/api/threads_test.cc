// The public API called from eight threads at once gives the same bits as
// one thread: ions and their profiles (each its own, and one shared), the
// cell, the equation of state and the classic scheme, and SolveMany and
// SolveEosMany with threads of their own. Built against the public headers
// alone, so that it also runs in the ThreadSanitizer build.
#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <thread>
#include <vector>

#include <tfion/tfion.h>

#include "support/same_bits.h"

namespace tfion {
namespace {

using testing::BitsOf;

constexpr int kThreads = 8;

void Append(std::string& out, const Estimate& e) {
  out += BitsOf(e.value);
  out += BitsOf(e.error);
}

// Every number a profile gives at a spread of points, as bytes.
std::string ProfileBits(const Profile& profile) {
  std::string out;
  const long double end = profile.Neutral() ? 30.0L : 1.1L * profile.X0();
  std::vector<long double> x;
  for (int i = 0; i < 48; ++i) x.push_back(end * static_cast<long double>(i) / 47.0L);
  for (long double at : x) {
    const ProfilePoint p = profile.At(at);
    for (long double v : {p.phi, p.slope, p.density, p.radialDensity, p.electronsInside}) {
      out += BitsOf(v);
    }
  }
  std::vector<long double> phi(x.size());
  profile.Evaluate(ProfileField::kPhi, x.data(), phi.data(), x.size());
  for (long double v : phi) out += BitsOf(v);
  return out;
}

// States of an element and of a compound (its pressure balance), as bytes.
std::vector<EosRequest> EosRequests() {
  std::vector<EosRequest> requests(2);
  requests[0].material.name = "Al";
  requests[0].density = 2.7L;
  requests[0].temperature = 1.0L;
  requests[1].material.name = "CH";
  requests[1].density = 1.05L;
  requests[1].temperature = 2.0L;
  return requests;
}

std::string EosBits(const EosState& s) {
  std::string out = StatusName(s.status);
  for (long double v : {s.pressure, s.energy, s.entropy, s.heatCapacity, s.dPdRho, s.zstar}) {
    out += BitsOf(v);
  }
  return out;
}

// One thread's whole work: a few ions solved and evaluated, cells, states of
// the equation of state, and the classic scheme.
std::string Work() {
  std::string out;
  const IonInput ions[] = {{26, 20}, {26, 26}, {1, 0.001L}, {92, 50}, {10, 9.5L}};
  for (const IonInput& ion : ions) {
    const IonResult result = Solve(ion);
    out += StatusName(result.status);
    const Quantities& q = result.quantities;
    for (long double v : {q.z, q.n, q.q, q.b, q.largestError}) out += BitsOf(v);
    for (const Estimate& e :
         {q.x0, q.r0, q.minusPhiPrime0, q.ef, q.electrons, q.meanRadius, q.energy}) {
      Append(out, e);
    }
    out += std::to_string(q.shots) + "/" + std::to_string(q.steps);
    out += ProfileBits(result.profile);
  }
  const CellRequest cells[] = {CellOfDensity(13, 2.7L, 26.9815385L, 10), CellOfRadius(79, 3, 0),
                               CellOfDensity(79, 1e-3L, 196.96657L, 1)};
  for (const CellRequest& cell : cells) {
    const CellState state = SolveCell(cell);
    out += StatusName(state.status);
    for (const Estimate& e : {state.mu, state.zstar, state.pressure, state.energy, state.freeEnergy,
                              state.entropy, state.electrons}) {
      out += BitsOf(e.value);
      out += BitsOf(e.error);
    }
    out += BitsOf(state.zstarMoreFit);
  }
  for (const EosRequest& request : EosRequests()) out += EosBits(SolveEos(request));
  const ClassicSchemeResult classic = SolveClassicScheme("26", "20");
  out += classic.reason;
  for (float v : {classic.x0, classic.f0, classic.r0, classic.electrons, classic.meanRadius}) {
    out += BitsOf(static_cast<long double>(v));
  }
  for (const std::string& answer : classic.answers) out += answer + ";";
  return out;
}

// Runs task on kThreads threads released together; their results in order.
template <typename Task>
std::vector<std::string> OnThreadsAtOnce(Task task) {
  std::vector<std::string> results(kThreads);
  std::latch start(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      results[static_cast<std::size_t>(t)] = task();
    });
  }
  for (std::thread& thread : threads) thread.join();
  return results;
}

TEST(ApiThreads, EightThreadsSolvingAtOnceGiveTheBitsOfOne) {
  const std::string alone = Work();
  ASSERT_FALSE(alone.empty());
  const std::vector<std::string> together = OnThreadsAtOnce(Work);
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_TRUE(together[static_cast<std::size_t>(t)] == alone) << "thread " << t;
  }
}

TEST(ApiThreads, EightThreadsEvaluatingOneProfileGiveTheBitsOfOne) {
  const IonResult ion = Solve(26, 20);
  const IonResult atom = Solve(26, 26);
  auto evaluate = [&] { return ProfileBits(ion.profile) + ProfileBits(atom.profile); };
  const std::string alone = evaluate();
  const std::vector<std::string> together = OnThreadsAtOnce(evaluate);
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_TRUE(together[static_cast<std::size_t>(t)] == alone) << "thread " << t;
  }
}

// SolveMany's own threads beside the caller's: each of eight threads runs
// the ions and cells of Work on three threads of SolveMany's, handing each
// result over in order, and gets what the calls one by one give.
std::string ManyWork() {
  std::string out;
  const std::vector<IonManyInput> ions = {{26, 20}, {26, 26}, {1, 0.001L}, {92, 50}, {10, 9.5L}};
  SolveMany(ions,
            [&](std::size_t index, IonResult&& result) {
              out += std::to_string(index) + StatusName(result.status);
              out += BitsOf(result.quantities.x0.value) + BitsOf(result.quantities.energy.value);
              out += ProfileBits(result.profile);
              return true;
            },
            {3});
  const std::vector<CellManyInput> cells = {CellOfDensity(13, 2.7L, 26.9815385L, 10),
                                            CellOfRadius(79, 3, 0),
                                            CellOfDensity(79, 1e-3L, 196.96657L, 1)};
  for (const CellState& state : SolveMany(cells, {3})) {
    out += StatusName(state.status) + BitsOf(state.mu.value) + BitsOf(state.freeEnergy.value);
  }
  for (const EosState& state : SolveEosMany(EosRequests(), {3})) out += EosBits(state);
  return out;
}

TEST(ApiThreads, EightThreadsEachRunningSolveManyGiveTheBitsOfOneByOne) {
  std::string alone;
  const IonInput ions[] = {{26, 20}, {26, 26}, {1, 0.001L}, {92, 50}, {10, 9.5L}};
  for (std::size_t i = 0; i < 5; ++i) {
    const IonResult result = Solve(ions[i]);
    alone += std::to_string(i) + StatusName(result.status);
    alone += BitsOf(result.quantities.x0.value) + BitsOf(result.quantities.energy.value);
    alone += ProfileBits(result.profile);
  }
  for (const CellRequest& cell : {CellOfDensity(13, 2.7L, 26.9815385L, 10), CellOfRadius(79, 3, 0),
                                  CellOfDensity(79, 1e-3L, 196.96657L, 1)}) {
    const CellState state = SolveCell(cell);
    alone += StatusName(state.status) + BitsOf(state.mu.value) + BitsOf(state.freeEnergy.value);
  }
  for (const EosRequest& request : EosRequests()) alone += EosBits(SolveEos(request));
  const std::vector<std::string> together = OnThreadsAtOnce(ManyWork);
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_TRUE(together[static_cast<std::size_t>(t)] == alone) << "thread " << t;
  }
}

}  // namespace
}  // namespace tfion
