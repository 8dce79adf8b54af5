// The nine questions of the run, with their exact prompts (code page 437).
#pragma once

#include "console/ask_input.h"

namespace tfion::question {

// Constant prompt data: each entry joins the exact screen text to a flag and the kind of answer
// expected. The numeric questions take a real, the last two take text. Leading and trailing spaces
// belong to the prompt, so trimming them changes what the user sees.
inline constexpr InputRequest kZ{"Carga nuclear  Z=", true, AnswerKind::Real32Answer};
inline constexpr InputRequest kN{"no. electrones (N<Z) N=", true, AnswerKind::Real32Answer};
// The escape ends at "m" only because "m" is no hexadecimal digit.
inline constexpr InputRequest kNP{"N\xA3mero de puntos [500]", true, AnswerKind::Real32Answer};
inline constexpr InputRequest kMaxRadius{"Radio maximo xo ", true, AnswerKind::Real32Answer};
inline constexpr InputRequest kNextRadius{" x0=", true, AnswerKind::Real32Answer};
inline constexpr InputRequest kM{
    " de paso puedo buscar el radio que contiene m electrones m=", false, AnswerKind::Real32Answer};
inline constexpr InputRequest kParticular{"Valor particular de FI para [ninguno] x=", true,
                                          AnswerKind::Real32Answer};
inline constexpr InputRequest kWriteFile{"anotar lista completa de valores calculados? (s/n) [n]",
                                         true, AnswerKind::TextAnswer};
inline constexpr InputRequest kFileName{"fichero de salida: ", false, AnswerKind::TextAnswer};

}  // namespace tfion::question
