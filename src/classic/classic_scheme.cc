// The classic scheme walks the dialogue's run from the derived constants on,
// with the dialogue's own steps for the integration, the suggestion and the
// analysis; only the answers are chosen here, one at each question, from
// what the pass just shown gave. Its numbers are read back from the same
// RunState the dialogue prints them from.
#include "classic/classic_scheme.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "analysis/electron_count.h"
#include "analysis/mean_radius.h"
#include "analysis/results_summary.h"
#include "console/answer_scan.h"
#include "console/questions.h"
#include "core/failure_code.h"
#include "core/number_model.h"
#include "platform/signals.h"
#include "classic/quiet_session.h"
#include "solver/integrate_inward.h"
#include "solver/suggest_radius.h"
#include "state/line_labels.h"
#include "state/run_state.h"
#include "state/step.h"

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

// Picks the answer to each " x0=" question from the passes so far: the
// second starting radius, then 0 (the suggestion) while each suggested pass
// comes strictly closer to f(0) = 1; once one does not, the best radius
// again (so that the analysis sees its arrays) and then -1.
class RadiusChooser {
 public:
  RadiusChooser(const RunState& run, const std::vector<ClassicPass>& passes, std::string second)
      : run_(run), passes_(passes), second_(std::move(second)) {}

  std::string Next() {
    const std::size_t last = passes_.size() - 1;
    if (last == 0) return second_;
    if (rerun_) return "-1";
    const ClassicPass& pass = passes_[last];
    const bool closer = DistanceFromOne(pass.f0) < DistanceFromOne(passes_[best_].f0);
    if (closer) best_ = last;
    // The two starting radii are a pair for the first suggestion, whichever
    // is nearer; from then on a suggestion must come closer to be followed.
    // A suggestion that is no radius (0 would ask for one, a negative one
    // fails) ends the search.
    const bool usable = run_.xs > 0 && std::isfinite(run_.xs);
    if ((closer || last == 1) && usable && passes_.size() < kMaxClassicPasses) return "0";
    const ClassicPass& best = passes_[best_];
    if (pass.x0 == best.x0) return "-1";  // the same radius: the same arrays
    rerun_ = true;
    return RadiusAnswer(best.x0);
  }

 private:
  const RunState& run_;
  const std::vector<ClassicPass>& passes_;
  std::string second_;
  std::size_t best_ = 0;
  bool rerun_ = false;
};

void AllocateArrays(RunState& run) {
  const int n = ToSubscript(run.NP);
  try {
    run.x.Create(n);
    run.FI.Create(n);
  } catch (const std::bad_alloc&) {
    throw RunFailure{kOutOfMemory};
  }
}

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
  Session& session = quiet.session;
  RunState run;
  RadiusChooser chooser(run, result.passes,
                        RadiusAnswer(static_cast<float>(start * (1.0L + 1e-3L))));
  // The quiet session is the driver of this run: a failure of the dialogue's
  // steps ends it here, named as the dialogue's report would name it.
  try {
    run.Z = Z;
    run.N = N;
    BeginStep(session, label::kConstants);
    run.pi = kPi;
    run.k = StoreReal32(Div(kLengthConstant, Power(run.Z, kOneThird)));
    BeginStep(session, label::kAskNP);
    run.NP = result.NP;
    BeginStep(session, label::kAllocate);
    AllocateArrays(run);
    run.x0 = 0;

    const std::string first = RadiusAnswer(static_cast<float>(start));
    quiet.keyboard.Queue(first);
    result.answers.push_back(first);
    quiet.keyboard.SetSource([&] {
      std::string answer = chooser.Next();
      result.answers.push_back(answer);
      return answer;
    });
    for (;;) {
      BeginStep(session, label::kLoopHead);
      if (run.x0 == 0) {
        if (!result.passes.empty()) throw RunFailure{kIllegalFunctionCall};
        run.x0 = AskInput(session, question::kMaxRadius).number;
      }
      IntegrateInward(run, session);
      result.passes.push_back({run.x0, run.FI.Read(0)});
      if (!SuggestRadius(run, session)) break;
    }
    quiet.keyboard.SetSource(nullptr);
    quiet.keyboard.Queue("0");  // m: the radius that holds no electrons
    quiet.keyboard.Queue("0");  // no particular values
    CheckElectronCount(run, session);
    PrintResultsSummary(run, session);
    AnswerParticularValues(run, session);
    PrintMeanRadius(run, session);
  } catch (const RunFailure& failure) {
    result.reason = "the classic scheme failed: " + std::string(FailureText(failure.code)) +
                    " at line " + std::to_string(session.label);
    return result;
  } catch (const StopRequest&) {
    result.reason = "the classic scheme was stopped";
    return result;
  } catch (const TerminationRequest&) {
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
