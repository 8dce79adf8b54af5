// A double's shortest decimal comes from std::to_chars, which gives the
// shortest digits that read back to it; an extended value's exact decimal
// from std::to_chars in fixed notation with as many digits after the point
// as the value has binary digits there, which is exact.
#include "api/request_reading.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "textout/quoted_input.h"

namespace tfion {
namespace {

// Bits of the x87 significand.
constexpr int kSignificandBits = 64;

std::string ShortestText(double value) {
  char text[32];
  const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
  return std::string(text, end.ptr);
}

std::string NonFiniteText(long double value) {
  if (std::isnan(value)) return "nan";
  return value < 0 ? "-inf" : "inf";
}

// The exact decimal of an extended value: value = M 2^(k - 64) with M a
// 64-bit whole number, so 64 - k digits after the point hold it all.
std::string ExactText(long double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  int exponent = 0;
  std::frexp(value, &exponent);
  const int precision = exponent < kSignificandBits ? kSignificandBits - exponent : 0;
  // Digits before the point: at most exponent log10(2) + 1 of them.
  const std::size_t integer = exponent > 0 ? static_cast<std::size_t>(exponent) * 31 / 100 + 2 : 1;
  std::string text(integer + static_cast<std::size_t>(precision) + 3, '\0');
  const std::to_chars_result end = std::to_chars(text.data(), text.data() + text.size(), value,
                                                 std::chars_format::fixed, precision);
  if (end.ec != std::errc()) return "nan";  // cannot happen: the room is counted above
  text.resize(static_cast<std::size_t>(end.ptr - text.data()));
  return text;
}

// The text the number is read from, and whether it came from the user.
std::string TextOf(const Number& number) {
  switch (number.form) {
    case Number::Form::kExtended:
      return ExactText(number.extended);
    case Number::Form::kDouble:
      return std::isfinite(number.shortest)
                 ? ShortestText(number.shortest)
                 : NonFiniteText(static_cast<long double>(number.shortest));
    case Number::Form::kText:
      break;
  }
  return std::string(TrimBlanks(number.text));
}

std::string NotANumber(const Number& number, std::string_view name) {
  return std::string(name) + " is not a number: " + QuoteInput(number.text);
}

}  // namespace

std::string ReadNumberValue(const Number& number, std::string_view name, long double* value) {
  if (number.form == Number::Form::kExtended) {
    *value = number.extended;
    return "";
  }
  const std::string text = TextOf(number);
  long double read = 0.0L;
  if (!ParseDecimal(text, &read)) return NotANumber(number, name);
  // A positive number below the extended range is no 0: its own reason.
  std::string tooSmall = UnderflowReason(name, text);
  if (!tooSmall.empty()) return tooSmall;
  *value = read;
  return "";
}

std::string ReadNumberDecimal(const Number& number, std::string_view name, Decimal* value) {
  const std::string text = TextOf(number);
  Decimal read;
  if (!ParseDecimal(text, &read)) return NotANumber(number, name);
  if (number.form == Number::Form::kText) {
    std::string tooSmall = UnderflowReason(name, text);
    if (!tooSmall.empty()) return tooSmall;
  }
  *value = std::move(read);
  return "";
}

std::string NumberRangeRefusal(std::string_view name, long double value, bool zeroAllowed) {
  if (!std::isfinite(value)) return std::string(name) + " must be a finite number";
  if (zeroAllowed ? value < 0.0L : !(value > 0.0L)) {
    return std::string(name) + (zeroAllowed ? " must not be below 0" : " must be greater than 0");
  }
  return "";
}

}  // namespace tfion
