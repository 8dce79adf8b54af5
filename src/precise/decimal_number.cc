// A number beyond the extended range reads as an infinity of its sign, so
// the ion checks refuse it as not finite rather than as a wrong value.
#include "precise/decimal_number.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace tfion {
namespace {

bool IsDecimalText(const std::string& text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponent = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++exponent;
    if (exponent == 0) return false;
  }
  return i == text.size();
}

bool IsNonFiniteWord(const std::string& text) {
  std::string word = text;
  if (!word.empty() && (word[0] == '+' || word[0] == '-')) word.erase(0, 1);
  for (char& c : word) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return word == "inf" || word == "infinity" || word == "nan";
}

}  // namespace

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool ParseDecimal(const std::string& text, long double* value) {
  if (IsNonFiniteWord(text)) {
    *value = std::strtold(text.c_str(), nullptr);
    return true;
  }
  if (!IsDecimalText(text)) return false;
  errno = 0;
  *value = std::strtold(text.c_str(), nullptr);
  // Beyond the extended range: not a finite number either.
  if (errno == ERANGE && std::fabs(*value) > 1.0L) *value = std::copysign(HUGE_VALL, *value);
  return true;
}

std::string UnderflowReason(std::string_view name, const std::string& text) {
  long double value = 0.0L;
  if (text.empty() || text[0] == '-' || !IsDecimalText(text)) return "";
  const std::string mantissa = text.substr(0, text.find_first_of("eE"));
  if (mantissa.find_first_of("123456789") == std::string::npos) return "";
  if (!ParseDecimal(text, &value) || value != 0.0L) return "";
  return std::string(name) + " is too small: " + text +
         " rounds to 0 (the smallest extended number is about 3.6e-4951)";
}

}  // namespace tfion
