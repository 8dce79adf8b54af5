// The SESAME text: each header in the columns readers test (the indicator
// in 1-2 and 80, blanks in 75-79), each table's words five a line at fixed
// width with the use mask after them, so that a reader slicing by width
// and one splitting the header on blanks both find every number.
#include "writers/sesame_text.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "writers/number_text.h"

namespace tfion {
namespace {

constexpr std::size_t kWordsPerLine = 5;
constexpr std::size_t kCommentWidth = 80;
constexpr std::size_t kMaxWords = 999999;  // the header's 6-digit field
constexpr long double kSmallest = 1e-99L;  // below: 0, as a two-digit exponent cannot hold it
constexpr long double kLargest = 1e100L;   // from here on: refused, for the same reason
constexpr long double kZstarFloor = 1e-30L;

struct Writer {
  const SesameLayout& layout;
  std::string text;
  std::string error;
  bool first = true;

  // The 80-column header of a table of `count` words (characters for 101).
  void Header(int table, std::size_t count) {
    const int indicator = first ? 0 : 1;
    first = false;
    char line[96];
    std::snprintf(line, sizeof line, "%2d%6llu%6d%6zu   r%9ld%9ld %3d%33s%1d\n", indicator,
                  static_cast<unsigned long long>(layout.materialId), table, count, layout.date,
                  layout.date, layout.version, "", indicator);
    text += line;
  }

  // One table's words, five a line, the last line completed with blanks
  // and every line ended by its mask.
  void Words(int table, const std::vector<long double>& words) {
    if (!error.empty()) return;
    if (words.size() > kMaxWords) {
      error = "table " + std::to_string(table) + " would hold " + std::to_string(words.size()) +
              " words; a SESAME header counts at most 999999";
      return;
    }
    Header(table, words.size());
    const int width = layout.doubleWords ? 22 : 15;
    const int precision = layout.doubleWords ? 15 : 8;
    for (std::size_t start = 0; start < words.size(); start += kWordsPerLine) {
      std::string mask;
      for (std::size_t k = start; k < start + kWordsPerLine; ++k) {
        if (k >= words.size()) {
          text.append(static_cast<std::size_t>(width), ' ');
          mask += '0';
          continue;
        }
        long double word = words[k];
        if (!std::isfinite(word) || std::fabs(word) >= kLargest) {
          error = "table " + std::to_string(table) + " word " + std::to_string(k + 1) + " is " +
                  SignificantText(word, 9, false) + ", which a SESAME word cannot hold";
          return;
        }
        if (std::fabs(word) < kSmallest) word = 0.0L;  // also -0
        char field[40];
        std::snprintf(field, sizeof field, "%*.*LE", width, precision, word);
        text += field;
        mask += '1';
      }
      text += mask + '\n';
    }
  }

  void Comment(int table, const std::string& comment) {
    Header(table, comment.size());
    for (std::size_t start = 0; start < comment.size(); start += kCommentWidth) {
      text += comment.substr(start, kCommentWidth) + '\n';
    }
  }
};

// NR, NT, the grid, then each array of `arrays` in turn.
std::vector<long double> GridTable(const std::vector<long double>& densities,
                                   const std::vector<long double>& temperatures,
                                   const SesameArrays& arrays) {
  std::vector<long double> words{static_cast<long double>(densities.size()),
                                 static_cast<long double>(temperatures.size())};
  words.insert(words.end(), densities.begin(), densities.end());
  words.insert(words.end(), temperatures.begin(), temperatures.end());
  for (const auto* array : {&arrays.pressure, &arrays.energy, &arrays.freeEnergy}) {
    words.insert(words.end(), array->begin(), array->end());
  }
  return words;
}

// 601: NR, NT, log10 of the density, of T in eV and of Z* (floored).
std::vector<long double> ChargeTable(const SesameTables& tables) {
  const std::size_t nt = tables.temperaturesEv.size() - tables.firstHot;
  std::vector<long double> words{static_cast<long double>(tables.densities.size()),
                                 static_cast<long double>(nt)};
  for (const long double rho : tables.densities) words.push_back(std::log10(rho));
  for (std::size_t j = tables.firstHot; j < tables.temperaturesEv.size(); ++j) {
    words.push_back(std::log10(tables.temperaturesEv[j]));
  }
  for (const long double z : tables.zstar) words.push_back(std::log10(std::fmax(z, kZstarFloor)));
  return words;
}

std::string Shortest(long double value) { return SignificantText(value, 9, false); }

// A line of the comment, padded to 80 columns (a longer one is split).
void Line(std::string& comment, std::string line) {
  while (line.size() > kCommentWidth) {
    std::size_t cut = line.rfind(' ', kCommentWidth);
    if (cut == std::string::npos || cut == 0) cut = kCommentWidth;
    comment += line.substr(0, cut);
    comment.append(kCommentWidth - cut, ' ');
    line = "  " + line.substr(line[cut] == ' ' ? cut + 1 : cut);
  }
  line.resize(kCommentWidth, ' ');
  comment += line;
}

}  // namespace

long SesameDate(const LocalTime& time) {
  return static_cast<long>(time.month) * 10000L + static_cast<long>(time.day) * 100L +
         static_cast<long>(time.year % 100);
}

std::uint64_t DefaultSesameMaterialId(const SesameTables& tables) {
  return static_cast<std::uint64_t>(std::llround(tables.z * 1000.0L));
}

std::string SesameComment(const SesameTables& tables, const SesameLayout& layout) {
  std::string c;
  Line(c, "tfion " + layout.libraryVersion + ": equation of state of " + tables.material);
  Line(c, "mean Z = " + Shortest(tables.z) + ", A = " + Shortest(tables.molarMass) +
              " g/mol per atom.");
  Line(c, "Model: Thomas-Fermi electrons (each species in its own cell at the common T");
  Line(c, "and pressure), Cowan ions with their zero point, and a bonding term.");
  if (tables.bonding) {
    Line(c, "Bonding term E_b = -E0 exp(b (1 - (rho0/rho)^(1/3))) per atom, fitted to");
    Line(c, "P = 0 and rho dP/drho = B0 at rho0, T = 0:");
    Line(c, "rho0 = " + Shortest(tables.referenceDensity) + " g/cm3, B0 = " +
                Shortest(tables.bulkModulus) + " GPa, b = " + Shortest(tables.bondingExponent) +
                ", E0 = " + Shortest(tables.bondingEnergy) + " eV/atom.");
    Line(c, "Zero of energy: the cold material at rho0 (E = F = 0 at rho0, T = 0).");
  } else {
    Line(c, "The bonding term is left out. Zero of energy: the cold isolated atoms.");
  }
  Line(c, "No exchange term (201 word 5 = 0); 201 gives rho0, B0 as 0 where unknown.");
  Line(c, tables.maxwell ? "Maxwell construction applied in the liquid-vapour region."
                         : "No Maxwell construction: the van der Waals loop is kept.");
  Line(c, "301 total = 303 + 304; 303 = 305 + 306; 304 electrons less their T = 0 value;");
  Line(c, "305 ions with zero point; 306 cold curve (T = 0 electrons + bonding), NT = 1.");
  Line(c, "Units: rho g/cm3, T K (" +
              Shortest(tables.temperaturesK.back() / tables.temperaturesEv.back()) +
              " K/eV), P GPa, E and F MJ/kg.");
  Line(c, "Arrays P, E, F, density fastest.");
  Line(c, "601: log10 rho (g/cm3), log10 T (eV), log10 Z* (Z* floored at 1e-30), T > 0.");
  return c;
}

SesameText FormatSesame(const SesameTables& tables, const SesameLayout& layout) {
  Writer w{layout, {}, {}, true};
  w.Comment(101, SesameComment(tables, layout));
  const auto known = [](long double value) { return std::isfinite(value) ? value : 0.0L; };
  w.Words(201, {tables.z, tables.molarMass, known(tables.referenceDensity),
                known(tables.bulkModulus), 0.0L});
  const std::vector<long double>& rho = tables.densities;
  const std::vector<long double>& t = tables.temperaturesK;
  w.Words(301, GridTable(rho, t, tables.total));
  w.Words(303, GridTable(rho, t, tables.ionCold));
  w.Words(304, GridTable(rho, t, tables.electron));
  w.Words(305, GridTable(rho, t, tables.ion));
  w.Words(306, GridTable(rho, {0.0L}, tables.cold));
  w.Words(601, ChargeTable(tables));
  SesameText out;
  if (!w.error.empty()) {
    out.error = w.error;
    return out;
  }
  w.text += " 2" + std::string(77, ' ') + "2\n";
  out.text = std::move(w.text);
  return out;
}

}  // namespace tfion
