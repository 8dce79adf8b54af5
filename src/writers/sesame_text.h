// The SESAME text form of a material's tables, as the readers of
// hydrodynamic codes take it: an 80-column header before each table, five
// fixed-width words a line with the line's use mask, the comment 101 in
// lines of 80 characters, and the end-of-file line.
#pragma once

#include <cstdint>
#include <string>

#include <tfion/sesame.h>

#include "platform/clock.h"

namespace tfion {

struct SesameLayout {
  std::uint64_t materialId = 0;  // 1 to 999999
  long date = 0;                 // the creation and update date, mmddyy (SesameDate)
  int version = 1;               // the header's version number, 0 to 999
  bool doubleWords = false;      // 22-character words (%22.15E) instead of 15 (%15.8E)
  std::string libraryVersion;    // tfion's, named in the comment
};

// The date as a SESAME header gives it: month, day and the year's last two
// digits as one number (January 3rd, 2027: 10327).
long SesameDate(const LocalTime& time);

// The default material number of the tables: 1000 times the mean nuclear
// charge, rounded (aluminium 13000, polystyrene CH 3500).
std::uint64_t DefaultSesameMaterialId(const SesameTables& tables);

// The comment table's text (101): the model, its parameters, the zero of
// energy, the units and what each table holds, in lines of 80 characters
// (blank-padded), ASCII.
std::string SesameComment(const SesameTables& tables, const SesameLayout& layout);

struct SesameText {
  std::string text;   // the whole file, when error is empty
  std::string error;  // a number or a count the format cannot hold, one line
};

// The file: 101, 201, 301, 303, 304, 305, 306 and 601 of the solved tables,
// then the end line. Words below 1e-99 in magnitude are written as 0 (their
// exponent would need three digits); a word of 1e100 or more, or not
// finite, and a table of more than 999999 words are refused.
SesameText FormatSesame(const SesameTables& tables, const SesameLayout& layout);

}  // namespace tfion
