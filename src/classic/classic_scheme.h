// The classic scheme: an ion solved with the dialogue's own numerics (single
// storage, extended evaluation, the Numerov inward sweep on NP intervals, the
// secant suggestion with its boundary memory), run through a quiet session so
// that its numbers are exactly those the dialogue prints for the same answers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tfion {

// A search that has not stopped improving by then ends at its best pass.
inline constexpr std::size_t kMaxClassicPasses = 200;

struct ClassicPass {
  float x0 = 0;  // the trial boundary radius
  float f0 = 0;  // the value it gave at the origin
};

struct ClassicResult {
  bool solved = false;
  std::string reason;  // why not, when not solved (one line)
  int failure = 0;     // the run-time error number (FailureCode) that ended it; 0 for none
  float Z = 0;
  float N = 0;
  float NP = 0;
  float k = 0;  // length scale, r = k x
  // The answers to the radius questions in the order asked: "Radio maximo
  // xo " first, then each " x0=" (0 takes the suggestion, -1 ends).
  std::vector<std::string> answers;
  std::vector<ClassicPass> passes;  // the boundary loop's passes, each taken at its " x0="
  // The dialogue's results after the last pass, as singles.
  float f0 = 0;  // f(0) of the last pass
  float x0 = 0;
  float r0 = 0;          // k x0, bohr
  float electrons = 0;   // the integrated charge of the electron-count check
  float Ef = 0;          // -(Z - N) / r0, hartree
  float meanRadius = 0;  // <r>, bohr
};

// Z and N as the dialogue reads the typed texts, checked for the scheme
// (N below Z as singles); "" when good, otherwise the reason.
std::string ReadClassicIon(std::string_view zText, std::string_view nText, float* Z, float* N);

// Solves with NP intervals (2 to kMaxLastSubscript), starting from
// `start` and a radius 1e-3 above it, then taking the suggestion until a
// suggested radius no longer brings f(0) closer to 1; the results are those
// of the best pass (typed once more when it was not the last).
ClassicResult SolveClassic(float Z, float N, int NP, long double start);

// The shortest decimal text that the dialogue reads as exactly `radius`.
std::string RadiusAnswer(float radius);

}  // namespace tfion
