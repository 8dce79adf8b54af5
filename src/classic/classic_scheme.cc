// The classic scheme runs the dialogue's own steps from the derived constants
// on, through the run driver; only the answers are chosen here, one at each
// question, from what the pass just shown gave. Its numbers are read back
// from the same RunState the dialogue prints them from.
#include "classic/classic_scheme.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "classic/quiet_session.h"
#include "console/answer_scan.h"
#include "core/failure_code.h"
#include "core/number_model.h"
#include "run/run_program.h"
#include "state/line_labels.h"
#include "state/run_state.h"

namespace tfion {
namespace {

// The number the dialogue reads from the whole text, or false.
bool ReadDialogueNumber(std::string_view text, float* value) {
  const NumberScan scan = ScanNumber(text);
  if (!scan.failure.empty()) return false;
  for (std::size_t k = scan.end; k < text.size(); ++k) {
    if (!IsAnswerBlank(text[k])) return false;
  }
  *value = scan.value;
  return true;
}

// |f - 1| as the suggestion's memory measures it.
Ext DistanceFromOne(float f) { return std::fabs(static_cast<Ext>(f) - 1.0L); }

// Answers each question of the run from the derived constants on, knowing a
// question by the label of the step that asks it: the grid size; the first
// starting radius; at each " x0=" (the pass just shown still in the run) the
// second starting radius, then 0 (the suggestion) while each suggested pass
// comes strictly closer to f(0) = 1, and once one does not, the best radius
// again (so that the analysis sees its arrays) and then -1; after the search
// 0 (no electron count, no particular values) and n (no results file).
class ClassicAnswers {
 public:
  ClassicAnswers(const RunState& run, const Session& session, ClassicResult& result,
                 long double start)
      : run_(run),
        session_(session),
        result_(result),
        grid_(std::to_string(static_cast<int>(result.NP))),
        first_(RadiusAnswer(static_cast<float>(start))),
        second_(RadiusAnswer(static_cast<float>(start * (1.0L + 1e-3L)))) {}

  std::string Next() {
    const int asking = session_.label;
    if (asking == label::kAskNP) return grid_;
    if (asking == label::kResultsFile) return "n";
    if (searchOver_) return "0";
    if (asking == label::kLoopHead) {
      // Asked again only when an answer 0 finds no suggestion, which no
      // answer here gives: the passes would no longer match the answers.
      if (!result_.passes.empty()) throw RunFailure{kIllegalFunctionCall};
      return Typed(first_);
    }
    result_.passes.push_back({run_.x0, run_.FI.Read(0)});
    std::string answer = NextRadius();
    searchOver_ = answer == "-1";
    return Typed(std::move(answer));
  }

 private:
  std::string Typed(std::string answer) {
    result_.answers.push_back(answer);
    return answer;
  }

  std::string NextRadius() {
    const std::vector<ClassicPass>& passes = result_.passes;
    const std::size_t last = passes.size() - 1;
    if (last == 0) return second_;
    if (rerun_) return "-1";
    const ClassicPass& pass = passes[last];
    const bool closer = DistanceFromOne(pass.f0) < DistanceFromOne(passes[best_].f0);
    if (closer) best_ = last;
    // The two starting radii are a pair for the first suggestion, whichever
    // is nearer; from then on a suggestion must come closer to be followed.
    // A suggestion that is no radius (0 would ask for one, a negative one
    // fails) ends the search.
    const bool usable = run_.xs > 0 && std::isfinite(run_.xs);
    if ((closer || last == 1) && usable && passes.size() < kMaxClassicPasses) return "0";
    const ClassicPass& best = passes[best_];
    if (pass.x0 == best.x0) return "-1";  // the same radius: the same arrays
    rerun_ = true;
    return RadiusAnswer(best.x0);
  }

  const RunState& run_;
  const Session& session_;
  ClassicResult& result_;
  std::string grid_;
  std::string first_;
  std::string second_;
  std::size_t best_ = 0;
  bool rerun_ = false;
  bool searchOver_ = false;
};

}  // namespace

std::string ReadClassicIon(std::string_view zText, std::string_view nText, float* Z, float* N) {
  if (!ReadDialogueNumber(zText, Z) || !std::isfinite(*Z)) {
    return "Z is beyond the single precision of --method classic";
  }
  if (!ReadDialogueNumber(nText, N) || !std::isfinite(*N)) {
    return "N is beyond the single precision of --method classic";
  }
  if (!(*N < *Z)) {
    return "--method classic needs N below Z as singles (the neutral atom has no finite "
           "boundary radius)";
  }
  if (!(*N > 0)) return "N is 0 as a single; --method classic needs it above 0";
  return "";
}

std::string RadiusAnswer(float radius) {
  char text[48];
  for (int digits = 6; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*Lg", digits, static_cast<long double>(radius));
    float back = 0;
    if (ReadDialogueNumber(text, &back) && back == radius) break;
  }
  return text;
}

ClassicResult SolveClassic(float Z, float N, int NP, long double start) {
  ClassicResult result;
  result.Z = Z;
  result.N = N;
  result.NP = static_cast<float>(NP);
  QuietSession quiet;
  RunState run;
  run.Z = Z;
  run.N = N;
  ClassicAnswers answers(run, quiet.session, result, start);
  quiet.keyboard.SetSource([&answers] { return answers.Next(); });
  // The run driver tells how the dialogue's steps ended; a failure is named
  // as the dialogue's report would name it.
  const RunOutcome outcome = RunToEnd(run, quiet.session, &RunFromConstants);
  if (outcome.end == RunEnd::kFailure) {
    result.failure = outcome.failure.code;
    result.reason = "the classic scheme failed: " + std::string(FailureText(outcome.failure.code)) +
                    " at line " + std::to_string(outcome.label);
    return result;
  }
  if (outcome.end != RunEnd::kNormal) {
    result.reason = "the classic scheme was stopped";
    return result;
  }
  result.solved = true;
  result.k = run.k;
  result.f0 = run.FI.Read(0);
  result.x0 = run.x0;
  result.r0 = run.r0;
  result.electrons = run.chargeSum;
  result.Ef = run.Ef;
  result.meanRadius = run.rMean;
  return result;
}

}  // namespace tfion
