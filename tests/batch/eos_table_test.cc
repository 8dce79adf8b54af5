// The equation of state's table on a stand-in solver: the rows in the order
// of the states whatever the number of threads, a state without a solution
// reported in its place and left out, the exit status, the progress and the
// states handed over in order.
#include "batch/eos_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tfion {
namespace {

// A state whose pressure is its index, so a row tells which state it is;
// the states at densities above 5 have no solution.
EosState StandIn(const EosRequest& request) {
  EosState state;
  state.material = request.material.name;
  state.density = request.density.extended;
  state.temperatureEv = request.temperature.extended;
  state.pressure = request.density.extended * 10 + request.temperature.extended;
  state.soundSpeed = 1.0L;
  if (request.density.extended > 5) {
    state.status = Status::kNoConvergence;
    state.reason = "the stand-in has none";
  } else {
    state.status = Status::kOk;
  }
  return state;
}

// The state of `name` at `density` and `t`.
EosRequest At(const char* name, long double density, long double t) {
  EosRequest request;
  request.material.name = name;
  request.density = density;
  request.temperature = t;
  return request;
}

TEST(EosTable, WritesTheRowsInOrderAndEachFailureInItsPlace) {
  std::vector<EosRequest> states;
  for (int d = 1; d <= 7; ++d) {
    for (int t = 0; t < 3; ++t) states.push_back(At("Al", d, t));
  }
  for (const unsigned jobs : {1u, 4u}) {
    std::string out;
    std::string both;  // rows and messages as they come, to see their order
    std::vector<std::size_t> solved;
    std::size_t lastProgress = 0;
    EosTableSettings settings;
    settings.jobs = jobs;
    settings.digits = 5;
    settings.solve = StandIn;
    settings.out = [&](std::string_view text) {
      out += text;
      both += text;
    };
    settings.err = [&](std::string_view text) { both += "! " + std::string(text); };
    settings.progress = [&](std::size_t done, std::size_t total) {
      EXPECT_EQ(done, lastProgress + 1);
      EXPECT_EQ(total, states.size());
      lastProgress = done;
    };
    settings.solved = [&](std::size_t index, const EosState&) { solved.push_back(index); };
    const EosTableSummary summary = RunEosTable(states, settings);
    EXPECT_EQ(summary.rows, 15u);
    EXPECT_EQ(summary.failed, 6u);
    EXPECT_EQ(summary.ExitStatus(), kExitFailed);
    EXPECT_EQ(lastProgress, states.size());
    ASSERT_EQ(solved.size(), states.size());
    for (std::size_t k = 0; k < solved.size(); ++k) EXPECT_EQ(solved[k], k);
    // The header, then the rows: material, Z, A, density, T, T in K, then P.
    EXPECT_EQ(out.substr(0, out.find('\n')), EosTableHeader().substr(0, out.find('\n')));
    std::vector<std::string> pressures;
    std::size_t at = out.find('\n') + 1;
    while (at < out.size()) {
      const std::string row = out.substr(at, out.find('\n', at) - at);
      std::size_t field = 0;
      for (int comma = 0; comma < 6; ++comma) field = row.find(',', field) + 1;
      pressures.push_back(row.substr(field, row.find(',', field) - field));
      at = out.find('\n', at) + 1;
    }
    const std::vector<std::string> expected{"10", "11", "12", "20", "21", "22", "30", "31",
                                            "32", "40", "41", "42", "50", "51", "52"};
    EXPECT_EQ(pressures, expected) << jobs;
    // The failures after every row before them, each naming its state.
    const std::size_t first = both.find("! ");
    EXPECT_EQ(both.substr(first),
              "! tfion eos: no solution at density 6 g/cm3, T = 0 eV: the "
              "stand-in has none\n! tfion eos: no solution at density 6 "
              "g/cm3, T = 1 eV: the stand-in has none\n! tfion eos: no "
              "solution at density 6 g/cm3, T = 2 eV: the stand-in has "
              "none\n! tfion eos: no solution at density 7 g/cm3, T = 0 "
              "eV: the stand-in has none\n! tfion eos: no solution at "
              "density 7 g/cm3, T = 1 eV: the stand-in has none\n! tfion "
              "eos: no solution at density 7 g/cm3, T = 2 eV: the "
              "stand-in has none\n");
    EXPECT_NE(both.find("50,"), std::string::npos);
    EXPECT_LT(both.find(",52,"), first);
  }
}

TEST(EosTable, JsonLinesHaveNoHeaderAndAllRowsSucceedWithStatusZero) {
  std::string out;
  EosTableSettings settings;
  settings.jsonLines = true;
  settings.solve = StandIn;
  settings.out = [&](std::string_view text) { out += text; };
  settings.err = [&](std::string_view text) { ADD_FAILURE() << text; };
  const EosTableSummary summary = RunEosTable({At("CH", 1, 2), At("CH", 3, 4)}, settings);
  EXPECT_EQ(summary.ExitStatus(), kExitOk);
  EXPECT_EQ(out.substr(0, 16), "{\"material\":\"CH\"");
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2);
  EXPECT_NE(out.find("\"pressure_GPa\":34,"), std::string::npos) << out;
}

}  // namespace
}  // namespace tfion
