// A decimal number written in a test, read exactly; a text that is no
// number fails the test where it is read.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "precise/decimal_number.h"

namespace tfion::testing {

inline Decimal DecimalOf(const std::string& text) {
  Decimal value;
  if (!ParseDecimal(std::string_view(text), &value)) ADD_FAILURE() << "not a number: " << text;
  return value;
}

}  // namespace tfion::testing
