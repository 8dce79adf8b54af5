// Reading a material's name: an atomic number or a formula scanned symbol by
// symbol, each count read exactly as its digits (a whole number of at most 19
// digits over a power of ten, one rounding), and the reference data of the
// one element or of the built-in compound with the same proportions.
#include "eos/material.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "eos/compound_data.h"
#include "eos/element_data.h"
#include "textout/quoted_input.h"

namespace tfion {
namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr int kMaxCountDigits = 19;  // digits of a count, so that they fit 64 bits

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlankChar(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankChar(text.back())) text.remove_suffix(1);
  return text;
}

Material Refused(Material m, std::string reason) {
  m.status = SolveStatus::kBadInput;
  m.reason = std::move(reason);
  m.species.clear();
  return m;
}

void AddSpecies(Material* m, const ElementData& e, long double count) {
  for (Species& s : m->species) {
    if (s.symbol == e.symbol) {
      s.count += count;
      return;
    }
  }
  Species s;
  s.z = static_cast<long double>(e.z);
  s.molarMass = e.molarMass;
  s.count = count;
  s.symbol = e.symbol;
  m->species.push_back(s);
}

// Reads the count at text[*at] (none: 1) into *count; "" or the reason it is refused.
std::string ReadCount(std::string_view text, std::size_t* at, std::string_view symbol,
                      long double* count) {
  std::size_t i = *at;
  std::uint64_t digits = 0;
  int significant = 0;
  int decimals = 0;
  bool any = false;
  auto take = [&](char c) {
    if (significant > 0 || c != '0') ++significant;
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
  };
  for (; i < text.size() && IsDigit(text[i]); ++i, any = true) take(text[i]);
  if (i < text.size() && text[i] == '.') {
    const std::size_t point = i++;
    if (!any || i >= text.size() || !IsDigit(text[i])) {
      return "a count needs digits on both sides of its point: " +
             QuoteInput(text.substr(point - (any ? 1 : 0), any ? 2 : 1)) + " in " +
             QuoteInput(text);
    }
    for (; i < text.size() && IsDigit(text[i]); ++i, ++decimals) take(text[i]);
  }
  if (significant > kMaxCountDigits) {
    return "the count of " + QuoteInput(symbol) + " has more than 19 digits in " + QuoteInput(text);
  }
  *at = i;
  if (!any) {
    *count = 1.0L;
    return "";
  }
  long double scale = 1.0L;
  for (int k = 0; k < decimals; ++k) scale *= 10.0L;  // exact up to 10^27
  *count = static_cast<long double>(digits) / scale;
  if (digits > 0 && !(*count > 0.0L)) {
    return "the count of " + QuoteInput(symbol) + " is too small in " + QuoteInput(text);
  }
  if (!(*count > 0.0L)) {
    return "the count of " + QuoteInput(symbol) + " must be greater than 0 in " + QuoteInput(text);
  }
  return "";
}

std::string ReadFormula(std::string_view text, Material* m) {
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (!IsUpper(c)) {
      if (IsLower(c)) {
        std::size_t end = i;
        while (end < text.size() && IsLower(text[end])) ++end;
        return "unknown element " + QuoteInput(text.substr(i, end - i)) +
               " (element symbols are case-sensitive: 'Al', 'H') in " + QuoteInput(text);
      }
      if (IsDigit(c) || c == '.') {
        return "a count must follow an element symbol in " + QuoteInput(text);
      }
      return "unexpected character " + QuoteInput(text.substr(i, 1)) + " at position " +
             std::to_string(i + 1) + " in " + QuoteInput(text);
    }
    std::size_t end = i + 1;
    while (end < text.size() && IsLower(text[end])) ++end;
    const std::string_view symbol = text.substr(i, end - i);
    const ElementData* element = ElementBySymbol(symbol);
    if (element == nullptr) {
      return "unknown element " + QuoteInput(symbol) + " in " + QuoteInput(text);
    }
    long double count = 1.0L;
    const std::string refusal = ReadCount(text, &end, symbol, &count);
    if (!refusal.empty()) return refusal;
    AddSpecies(m, *element, count);
    i = end;
  }
  return "";
}

void TakeElementData(const ElementData& e, Material* m) {
  m->referenceDensity = e.density;
  m->bulkModulus = e.bulkModulus;
  m->cohesiveEnergy = e.cohesiveEnergy;
  std::string source;
  auto add = [&source](const std::string& part) {
    if (!source.empty()) source += "; ";
    source += part;
  };
  if (!std::isnan(e.density)) {
    add(std::string(kElementDensitySource) +
        (e.state != nullptr ? std::string(" (") + e.state + ")" : std::string(" (293 K)")));
  }
  if (!std::isnan(e.bulkModulus)) add(kElementModulusSource);
  if (!std::isnan(e.cohesiveEnergy)) add(kElementCohesionSource);
  m->source = source;
}

// The built-in compound whose species are the material's in the same
// proportions, or null.
const CompoundData* SameProportions(const Material& m) {
  long double total = 0.0L;
  for (const Species& s : m.species) total += s.count;
  for (std::size_t k = 0; k < CompoundCount(); ++k) {
    const CompoundData& c = Compounds()[k];
    const std::size_t size = sizeof(c.atoms) / sizeof(c.atoms[0]);
    if (m.species.size() != size) continue;
    const long double compoundTotal = c.atoms[0].count + c.atoms[1].count;
    bool same = true;
    for (const CompoundAtom& atom : c.atoms) {
      bool found = false;
      for (const Species& s : m.species) {
        if (s.symbol == atom.symbol) {
          found = std::fabs(s.count / total - atom.count / compoundTotal) <= 1e-15L;
        }
      }
      same = same && found;
    }
    if (same) return &c;
  }
  return nullptr;
}

}  // namespace

Material ReadMaterial(std::string_view name) {
  Material m;
  m.referenceDensity = m.bulkModulus = m.cohesiveEnergy = kNaN;
  const std::string_view text = Trimmed(name);
  m.name = std::string(text);
  if (text.empty()) return Refused(m, "the material's name is empty");

  bool allDigits = true;
  for (char c : text) allDigits = allDigits && IsDigit(c);
  if (allDigits) {
    const ElementData* element = text.size() <= 3 && text[0] != '0'
                                     ? ElementByNumber(std::stol(std::string(text)))
                                     : nullptr;
    if (element == nullptr) {
      return Refused(
          m, "no element has the atomic number " + QuoteInput(text) + " (elements are 1 to 118)");
    }
    AddSpecies(&m, *element, 1.0L);
    TakeElementData(*element, &m);
    return m;
  }

  const std::string refusal = ReadFormula(text, &m);
  if (!refusal.empty()) return Refused(m, refusal);
  if (m.species.size() == 1) {
    TakeElementData(*ElementBySymbol(m.species[0].symbol), &m);
  } else if (const CompoundData* c = SameProportions(m)) {
    m.referenceDensity = c->density;
    m.bulkModulus = c->bulkModulus;
    m.source = c->source;
    m.compound = c->name;
  }
  return m;
}

namespace {

template <typename Value>
long double CountWeighted(const Material& material, Value value) {
  long double sum = 0.0L;
  long double atoms = 0.0L;
  for (const Species& s : material.species) {
    sum += s.count * value(s);
    atoms += s.count;
  }
  return atoms > 0.0L ? sum / atoms : kNaN;
}

}  // namespace

long double MeanCharge(const Material& material) {
  return CountWeighted(material, [](const Species& s) { return s.z; });
}

long double MeanMolarMass(const Material& material) {
  return CountWeighted(material, [](const Species& s) { return s.molarMass; });
}

}  // namespace tfion
