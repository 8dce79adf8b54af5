// The classic scheme: an ion solved with the interactive dialogue's own
// numerics (single-precision storage, extended evaluation, the Numerov
// inward sweep on NP intervals, the secant suggestion), so that its numbers
// are exactly those the dialogue prints for the same answers. Its results
// are singles (float), as the dialogue keeps them; compare them with the
// precise solver's to see the scheme's error. Safe to call from any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <tfion/export.h>
#include <tfion/status.h>

namespace tfion {

// How the scheme runs. A default-constructed value holds its defaults.
struct TFION_API ClassicSettings {
  ClassicSettings() noexcept;  // 500 intervals, starting from the precise x0

  int intervals;      // NP, grid intervals: 2 to MaxClassicIntervals() [500]
  long double start;  // the first trial radius x0 (a second 1e-3 above it); 0 takes
                      // the precise solver's x0 [0]
};

// The largest NP, the largest grid the dialogue allocates.
TFION_API int MaxClassicIntervals() noexcept;

// One pass of the scheme: a trial radius and the f(0) it gave.
struct ClassicTrial {
  float x0 = 0.0f;
  float f0 = 0.0f;
};

// The scheme's run: every pass, then the dialogue's results after the last.
struct ClassicSchemeResult {
  Status status = Status::kBadInput;
  std::string reason;  // why, when not kOk (one line)
  float z = 0.0f;      // Z and N as the dialogue read them
  float n = 0.0f;
  float intervals = 0.0f;  // NP, as the dialogue holds it
  float k = 0.0f;          // length scale, bohr: r = k x
  // The answers to the radius questions in the order asked: the maximum
  // radius first, then each next x0 (0 takes the suggestion, -1 ends).
  std::vector<std::string> answers;
  std::vector<ClassicTrial> passes;
  float f0 = 0.0f;          // f(0) of the last pass, the best one
  float x0 = 0.0f;          // its boundary radius
  float r0 = 0.0f;          // k x0, bohr
  float electrons = 0.0f;   // the integrated charge of the electron-count check
  float ef = 0.0f;          // -(Z - N) / r0, hartree
  float meanRadius = 0.0f;  // <r>, bohr
};

// kOk when the texts name an ion as the precise solver reads them (the
// reasons of ReadIonInput) that is not the neutral atom, which the classic
// scheme does not have ("the classic scheme has no neutral atom (N = Z);
// ..."); otherwise kBadInput and the reason. The command line and the
// Python module check this first, then the scheme's own reading.
TFION_API InputCheck CheckIonForClassic(std::string_view zText, std::string_view nText) noexcept;

// kOk when the scheme takes Z and N as the dialogue reads these texts;
// otherwise kBadInput and the reason, as SolveClassicScheme would give it.
TFION_API InputCheck CheckClassicIon(std::string_view zText, std::string_view nText) noexcept;

// Runs the scheme on Z and N as the dialogue reads the typed texts (a
// number beyond single precision, or N not below Z as singles, is
// kBadInput): from the start radius and one 1e-3 above it, then following
// the suggestion while f(0) comes closer to 1; the results are those of the
// best pass. A failure of the dialogue's arithmetic is named as the
// dialogue would name it: kOverflow for an overflow of its singles,
// kNoConvergence for any other (the passes did not come to an end).
TFION_API ClassicSchemeResult
SolveClassicScheme(std::string_view zText, std::string_view nText,
                   const ClassicSettings& settings = ClassicSettings()) noexcept;

}  // namespace tfion
