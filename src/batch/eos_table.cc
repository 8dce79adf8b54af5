// Running an equation-of-state table: the states solved on the ordered
// threads, each row or message handed to the ordered output when its turn
// comes, so that the rows read in the order of the lists.
#include "batch/eos_table.h"

#include "batch/ordered_output.h"
#include "platform/ordered_run.h"
#include "writers/cell_report.h"
#include "writers/csv_text.h"
#include "writers/eos_report.h"

namespace tfion {

std::string EosTableHeader() { return CsvRow(EosCsvColumns()); }

EosTableSummary RunEosTable(const std::vector<EosRequest>& states,
                            const EosTableSettings& settings) {
  EosTableSummary summary;
  OrderedOutput output(settings.jsonLines ? "" : EosTableHeader(), settings.out, settings.err);
  auto take = [&](std::size_t k, EosState&& state) {
    if (state.status != Status::kOk) {
      const EosRequest& request = states[k];
      output.Message("tfion eos: no solution at density " +
                     InputNumberText(request.density.extended) + " g/cm3, T = " +
                     InputNumberText(request.temperature.extended) + " eV: " + state.reason + "\n");
      ++summary.failed;
    } else {
      output.Row(settings.jsonLines ? EosJsonLine(state, settings.digits)
                                    : CsvRow(EosCsvFields(state, settings.digits)));
      ++summary.rows;
    }
    if (settings.solved) settings.solved(k, state);
    if (settings.progress) settings.progress(k + 1, states.size());
    return true;
  };
  const unsigned jobs = settings.jobs > 0 ? settings.jobs : 1;
  RunInOrder<EosState>(
      states.size(), jobs,
      [&](std::size_t k) {
        return settings.solve ? settings.solve(states[k]) : SolveEos(states[k], settings.names);
      },
      take);
  output.Flush();
  return summary;
}

}  // namespace tfion
