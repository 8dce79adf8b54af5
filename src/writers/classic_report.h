// The classic scheme's numbers as the command prints them: alone (in the
// dialogue's own free form, so that they read exactly as the dialogue shows
// them) or beside the precise solution with the relative differences.
#pragma once

#include <string>

#include "classic/classic_scheme.h"
#include "precise/decimal_ion.h"
#include "precise/ion_solution.h"

namespace tfion {

// A single in the dialogue's free form, without the blank of a positive
// sign: "12.5", ".4109384", "-1.5E-07".
std::string DialogueText(float value);

// The text form and the JSON object of the classic scheme alone.
std::string ClassicReportText(const ClassicResult& classic);
std::string ClassicReportJson(const ClassicResult& classic);

// The precise and the classic numbers side by side; the precise ones with
// `digits` significant digits, Z and N of the precise column as echoed.
std::string BothReportText(const IonQuantities& precise, const IonEcho& echo,
                           const ClassicResult& classic, int digits);
std::string BothReportJson(const IonQuantities& precise, const IonEcho& echo,
                           const ClassicResult& classic, int digits);

}  // namespace tfion
