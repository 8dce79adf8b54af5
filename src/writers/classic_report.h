// The classic scheme's numbers as the command prints them: alone (in the
// dialogue's own free form, so that they read exactly as the dialogue shows
// them) or beside the precise solution with the relative differences.
#pragma once

#include <string>

#include <tfion/classic.h>
#include <tfion/ion.h>

#include "writers/echoed_ion.h"

namespace tfion {

// A single in the dialogue's free form, without the blank of a positive
// sign: "12.5", ".4109384", "-1.5E-07".
std::string DialogueText(float value);

// The text form and the JSON object of the classic scheme alone.
std::string ClassicReportText(const ClassicSchemeResult& classic);
std::string ClassicReportJson(const ClassicSchemeResult& classic);

// The precise and the classic numbers side by side; the precise ones with
// `digits` significant digits, Z and N of the precise column as echoed.
std::string BothReportText(const Quantities& precise, const EchoedIon& echo,
                           const ClassicSchemeResult& classic, int digits);
std::string BothReportJson(const Quantities& precise, const EchoedIon& echo,
                           const ClassicSchemeResult& classic, int digits);

}  // namespace tfion
