// The option actions that the state commands (`tfion cell`, `tfion eos`)
// share: a flag, the form of the answer (--format text|json|csv) and the
// threads of a table (--jobs N), each with the same words in its refusals.
#pragma once

#include "command/option_parser.h"

namespace tfion {

// The form of the answer: text or JSON for one state; CSV or JSON Lines
// (one object a line) for a table.
enum class CellFormat { kText, kJson, kCsv };

// Sets `target` (an option without a value).
OptionAction Flag(bool& target);

// --format text, json or csv into `format`, `given` set.
OptionAction FormatInto(CellFormat& format, bool& given);

// --jobs N, 1 to kMaxJobs, into `jobs`, `given` set.
OptionAction JobsInto(unsigned& jobs, bool& given);

}  // namespace tfion
