// A whole session that converges (Z = 10, N = 9, x0 = 10.97383 gives
// f(0) = 1.000002) checked against an independent computation of the
// analysis written here: plain loops over the solved grid with powl and
// long double, each stored value narrowed once to float. For this session
// every stored single agrees; powl and the product's power operator could
// differ in the last bit of a rare term, which is why the case is fixed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/hand_grid.h"
#include "core/failure_code.h"
#include "run/run_program.h"
#include "support/fake_session.h"
#include "textout/free_number.h"

namespace tfion::testing {
namespace {

using Long = long double;

// Element j of a grid, 0 outside it as in the product's arrays.
float At(const std::vector<float>& grid, Long j) {
  // A grid of 501 elements gives 0 for index 501, which the analysis asks for when it prints the
  // point after the last one.
  return j >= 0 && j < static_cast<Long>(grid.size()) ? grid[static_cast<std::size_t>(j)] : 0.0f;
}

std::string Num(float value) { return FormatFreeNumber(value) + " "; }

// Pads a line to the next print zone, as a zone separator does well inside
// the 80 columns.
std::string Zone(std::string line) {
  // Adds 1 to 14 blanks, never none: a line of 20 characters is filled to 28, and one of exactly
  // 14 moves on a whole zone to 28. The check below makes sure that the next zone still fits in 80
  // columns, as a wrap to a new line is not imitated here.
  const std::size_t blanks = 14 - line.size() % 14;
  EXPECT_LE(line.size() + blanks + 14, 80u);
  return line.append(blanks, ' ');
}

struct Reference {
  float r0 = 0, chargeSum = 0, mIndex = 0, Ef = 0, rMean = 0;
  std::vector<std::string> lines;  // the analysis output, line by line
};

// The analysis computed here, step by step, from the grid the integration left.
Reference Analyse(float Z, float N, int NP, float x0, float h, float k, const std::vector<float>& x,
                  const std::vector<float>& fi, float m, const std::vector<float>& answers,
                  const std::vector<std::string>& typed) {
  Reference ref;
  std::vector<std::string>& out = ref.lines;
  // The pattern for every stored value: operands are widened, the arithmetic is done in long
  // double, and the result is narrowed once. An extra narrowing on the way could change the last
  // bit and break the exact comparisons in the test.
  ref.r0 = static_cast<float>(static_cast<Long>(k) * static_cast<Long>(x0));
  out.push_back("");
  out.push_back(Zone("x0=" + Num(x0)) + "r0=" + Num(ref.r0));
  out.push_back("");
  out.push_back("Integro la densidad de carga de 0 hasta r0");
  out.push_back("(para verificar que contiene en no. de electrones correcto)");
  out.push_back(" de paso puedo buscar el radio que contiene m electrones m=" + typed[0]);

  // Dividing m by Z h lets the loop compare its raw sum directly. For m = 4.5, Z = 10 and h =
  // 0.02194766 the target is about 20.5.
  const float target =
      static_cast<float>(static_cast<Long>(m) / (static_cast<Long>(Z) * static_cast<Long>(h)));
  float sum = 0;
  int mIndex = 0;
  // Leaves out both ends of the grid; element 0 would add nothing, since x is 0 there.
  for (int j = 1; j <= NP - 1; ++j) {
    const Long term =
        powl(powl(static_cast<Long>(At(fi, j)), 3.0L) * static_cast<Long>(At(x, j)), 0.5L);
    sum = static_cast<float>(term + static_cast<Long>(sum));
    // As long as the terms are not negative the sum cannot fall, so mIndex ends as the last index
    // whose sum is below the target. It stays 0 if the first term already reaches it.
    if (sum < target) mIndex = j;
  }
  ref.chargeSum =
      static_cast<float>(static_cast<Long>(sum) * static_cast<Long>(Z) * static_cast<Long>(h));
  ref.mIndex = static_cast<float>(mIndex);
  out.push_back("");
  out.push_back(Zone("Integral dens.carga=" + Num(ref.chargeSum)) + "N=" + Num(N));
  // The literal is split because a hex escape takes in every hex digit that follows, and the "a"
  // of the next word is one. The escape in the next line needs no split, as "s" is not a hex
  // digit.
  out.push_back(
      "ojo: si este chequeo no es correcto convendr\xA1"
      "a ajustar");
  out.push_back("     mejor el valor de FI en el origen o calcular con m\xA0s ptos.");
  out.push_back(" ");
  out.push_back("dentro del radio x=" + Num(At(x, mIndex)) + "r=" +
                Num(static_cast<float>(static_cast<Long>(At(x, mIndex)) * static_cast<Long>(k))) +
                " hay " + Num(m) + "electrones");

  out.push_back("");
  out.push_back("Resumen de resultados");
  out.push_back(Zone("K=" + Num(k)) + "(r=kx)");
  // With one electron missing, x0 = 10.97383 and k about 0.41094, this gives about -0.222.
  ref.Ef = static_cast<float>(-(static_cast<Long>(Z) - static_cast<Long>(N)) /
                              (static_cast<Long>(x0) * static_cast<Long>(k)));
  out.push_back("Ef=" + Num(ref.Ef));
  // Takes a grid index and works out x and r from it instead of reading the x grid, so a point
  // beyond the grid still shows its true x, with f as 0.
  auto point = [&](Long ix) {
    return "i,x,f,r=" + Num(static_cast<float>(ix)) +
           Num(static_cast<float>(ix * static_cast<Long>(h))) + Num(At(fi, ix)) +
           Num(static_cast<float>(ix * static_cast<Long>(h) * static_cast<Long>(k)));
  };
  // Radii from 5/Z to 50/Z, turned into the grid index at or below them. For Z = 10 the first is r
  // = 0.5, x about 1.217, index 55; the last gives index 554, past NP = 500, and prints no line.
  for (int multiplier = 5; multiplier <= 50; multiplier += 5) {
    const float r = static_cast<float>(static_cast<Long>(multiplier) / static_cast<Long>(Z));
    const float xCur = static_cast<float>(static_cast<Long>(r) / static_cast<Long>(k));
    const Long ix = floorl(static_cast<Long>(xCur) / static_cast<Long>(h));
    if (ix <= NP) out.push_back(point(ix) + "(r=" + Num(static_cast<float>(multiplier)) + "/Z)");
  }

  const std::string prompt = "Valor particular de FI para [ninguno] x=? ";
  for (std::size_t n = 0; n < answers.size(); ++n) {
    const float xCur = answers[n];
    // The answers begin at typed[1], because typed[0] is m. The typed text is echoed, not the
    // formatted number.
    out.push_back(prompt + typed[n + 1]);
    // The limit is the product NP h and not x0, from which it may differ slightly as h was rounded
    // to float. The answer 11 is beyond it; the answer 0 takes neither branch and leaves just its
    // prompt.
    if (static_cast<Long>(xCur) > static_cast<Long>(NP) * static_cast<Long>(h)) {
      out.push_back("x demasiado grande");
    } else if (xCur > 0) {
      // Prints the grid points on either side of x: 3 / 0.02194766 is about 136.7, so points 136
      // and 137.
      const Long ix = floorl(static_cast<Long>(xCur) / static_cast<Long>(h));
      out.push_back(point(ix));
      out.push_back(point(ix + 1));
    }
  }

  float rSum = 0;
  // Unlike the charge sum, this one takes in both ends of the grid, and its term is f x to the
  // power 1.5.
  for (int j = 0; j <= NP; ++j) {
    rSum =
        static_cast<float>(powl(static_cast<Long>(At(fi, j)) * static_cast<Long>(At(x, j)), 1.5L) +
                           static_cast<Long>(rSum));
  }
  ref.rMean =
      static_cast<float>(static_cast<Long>(rSum) * static_cast<Long>(h) * static_cast<Long>(Z) *
                         static_cast<Long>(k) / static_cast<Long>(N));
  out.push_back("radio medio del atomo <r>=" + Num(ref.rMean));
  return ref;
}

TEST(AnalysisReference, AConvergedSessionAgreesWithAnIndependentComputation) {
  // First m, then the x values asked for, closed by the 0 that ends the questions. These strings
  // also go to Analyse, so the expected echo matches what was typed.
  const std::vector<std::string> typed = {"4.5", "3", "11", "0.01", "10.97383", "7.25", "0"};
  FakeSession fake;
  fake.Type("10\r\n9\r\n\r\n10.97383\r\n-1\r\n");
  for (const std::string& answer : typed) fake.Type(answer + "\r\n");
  fake.Type("n\r\n");  // the results-file question, where it is asked
  RunState run;
  RunSteps(run, fake.session);

  const float Z = 10, N = 9, x0 = 10.97383f;
  const int NP = 500;
  // The exponent is one third as a float holds it, written out in full, and 0.88534f is likewise
  // rounded to float before it is widened. The long double values would be closer but could give a
  // different k.
  const float k = static_cast<float>(static_cast<Long>(0.88534f) /
                                     powl(static_cast<Long>(Z), 0.333333343267440796L));
  const float h = static_cast<float>(static_cast<Long>(x0) / static_cast<Long>(NP));
  // k and h enter nearly every later value, so the test stops here if they differ instead of
  // reporting a long list of follow-on failures.
  ASSERT_EQ(run.k, k);
  ASSERT_EQ(run.h, h);
  const std::vector<float>& x = run.x.Elements();
  const std::vector<float>& fi = run.FI.Elements();
  ASSERT_EQ(fi.size(), 501u);
  // Expects each x as one product h j, rounded once; adding h step by step would gather rounding
  // errors.
  for (int j = 0; j <= NP; ++j) ASSERT_EQ(At(x, j), static_cast<float>(static_cast<Long>(h) * j));
  ASSERT_NEAR(At(fi, 0), 1.0f, 1e-5f);  // converged

  const Reference ref =
      Analyse(Z, N, NP, x0, h, k, x, fi, 4.5f, {3, 11, 0.01f, x0, 7.25f, 0}, typed);
  EXPECT_EQ(run.r0, ref.r0);
  EXPECT_EQ(run.chargeSum, ref.chargeSum);
  EXPECT_EQ(run.mIndex, ref.mIndex);
  EXPECT_EQ(run.Ef, ref.Ef);
  EXPECT_EQ(run.rMean, ref.rMean);
  EXPECT_NEAR(ref.chargeSum, 9.0f, 0.2f);  // the check holds roughly N electrons

  const std::vector<std::string> lines = OutputLines(fake.out.text);
  // The analysis output begins on the line after the first one that holds "(-1=no)".
  std::size_t start = 0;
  while (start < lines.size() && lines[start].find("(-1=no)") == std::string::npos) ++start;
  ASSERT_LT(start + ref.lines.size(), lines.size() + 1);
  for (std::size_t n = 0; n < ref.lines.size(); ++n) {
    EXPECT_EQ(lines[start + 1 + n], ref.lines[n]) << "analysis line " << n;
  }
}

TEST(AnalysisReference, NoElectronsEndTheRunInTheMeanRadiusBeforeTheResultsFile) {
  FakeSession fake;
  // N is 0 here, and the mean radius is divided by N.
  fake.Type("10\r\n0\r\n50\r\n5\r\n-1\r\n1\r\n0\r\ns\r\nRES.TXT\r\n");
  RunState run;
  try {
    RunSteps(run, fake.session);
    FAIL() << "no failure";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(failure.code, kDivisionByZero);
  }
  EXPECT_EQ(fake.session.label, 300);
  // The last line is the answered prompt, which shows that the failure came before the mean radius
  // was printed.
  EXPECT_EQ(OutputLines(fake.out.text).back(), "Valor particular de FI para [ninguno] x=? 0");
  EXPECT_EQ(fake.out.text.find("anotar"), std::string::npos);
  // The answers "s" and "RES.TXT" were typed ahead and must still be waiting, since the run ended
  // before anything read them.
  EXPECT_TRUE(fake.keyboard.KeyWaiting());
}

}  // namespace
}  // namespace tfion::testing
