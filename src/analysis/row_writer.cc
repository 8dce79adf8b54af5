// Building the results table's rows. A block's values are all formed, and
// their flags read, before any of its text is written, so a block handed
// back leaves the file exactly as the checked loop finds it at its first row.
#include "analysis/row_writer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "core/power_sequence.h"
#include "platform/fp_flags.h"
#include "solver/fast_path.h"
#include "state/step.h"
#include "textout/formatted_field.h"

namespace tfion {
namespace {

// One field with its format's literals, as PrintFormatted writes it.
char* AppendField(const FieldFormat& format, float value, char* at) {
  at = std::copy(format.before.begin(), format.before.end(), at);
  at += WriteField(format, value, at);
  return std::copy(format.after.begin(), format.after.end(), at);
}

// The computed values of one row.
struct Row {
  float xCur;
  float r;
  float rho;
  float V;
};

// Rows whose values are formed between two readings of the flags, so that
// their powers overlap in the pipeline.
constexpr int kBlock = 64;

}  // namespace

void WriteRowsFast(RunState& run, Session& session, OutputChannel& file) {
  const int n = CommonGridSize(run);
  if (n < 0 || run.i != 1) return;
  const FieldFormat indexFormat = ReadFieldFormat("#####");
  const FieldFormat valueFormat = ReadFieldFormat(" ###.##^^^^");
  const float* const fi = run.FI.Elements().data();
  const float* const x = run.x.Elements().data();
  const Ext h = static_cast<Ext>(run.h);
  const Ext k = static_cast<Ext>(run.k);
  const Ext minusZ = -static_cast<Ext>(run.Z);
  const Ext ef = static_cast<Ext>(run.Ef);
  const Ext rhoFactor = static_cast<Ext>(run.rhoFactor);
  fpu::ClearFlags();

  int i = 1;
  while (i <= n) {
    PollConsoleEvents(session);
    const int end = std::min(i + kBlock, n + 1);
    const int rows = end - i;
    std::array<Row, kBlock> block;
    bool negative = false;
    for (int j = 0; j < rows; ++j) {
      const auto at = static_cast<std::size_t>(i + j);
      Row& row = block[static_cast<std::size_t>(j)];
      row.xCur = static_cast<float>(static_cast<Ext>(i + j) * h);
      row.r = static_cast<float>(k * static_cast<Ext>(row.xCur));
      const Ext base = static_cast<Ext>(fi[at]) / static_cast<Ext>(x[at]);
      negative |= base < 0;
      // Power(base, 1.5): 0 for a zero base, else the x87 sequence.
      const Ext power = base == 0 ? Ext{0} : PowerSequence(base, 1.5L);
      row.rho = static_cast<float>(power * rhoFactor);
      row.V = static_cast<float>(minusZ * static_cast<Ext>(fi[at]) / static_cast<Ext>(row.r) + ef);
    }
    if (negative || fpu::TroubleFlags(block) != 0) break;

    for (int j = 0; j < rows; ++j) {
      // The run holds the row's values before its text goes out, as in the
      // checked loop, so that a full disk leaves them the same.
      const Row& row = block[static_cast<std::size_t>(j)];
      run.i = static_cast<float>(i + j);
      run.xCur = row.xCur;
      run.r = row.r;
      run.rho = row.rho;
      run.V = row.V;
      char text[6 * (kFieldTextCapacity + 2)];  // six fields, one-character literals
      char* at = AppendField(indexFormat, static_cast<float>(i + j), text);
      for (const float value : {row.xCur, fi[static_cast<std::size_t>(i + j)], row.r, row.rho, row.V}) {
        at = AppendField(valueFormat, value, at);
      }
      file.PutText(std::string_view(text, static_cast<std::size_t>(at - text)));
      file.LineEnd();
    }
    i = end;
  }
  run.i = static_cast<float>(i);
}

}  // namespace tfion
