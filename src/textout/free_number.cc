// Free-format number text (foundation version: a plain C conversion).
#include "textout/free_number.h"

#include <cstdio>

namespace tfion {

std::string FormatFreeNumber(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%.7g", value < 0 ? "" : " ", static_cast<double>(value));
  return text;
}

}  // namespace tfion
