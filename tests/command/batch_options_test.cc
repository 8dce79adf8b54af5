// Taking the batch and file options out of the solve command's arguments:
// what each form gives, what is left for the one-ion parser, and the exact
// refusal of every combination that cannot work.
#include "command/batch_options.h"

#include <gtest/gtest.h>

namespace tfion {
namespace {

using Args = std::vector<std::string>;

// An empty error means that the split succeeded. Each call replaces the whole result, so nothing
// from one group of checks carries over to the next.
TEST(BatchOptionsTest, TakesEachOptionInBothFormsAndLeavesTheRest) {
  SplitArguments split = SplitBatchOptions({"--batch", "ions.txt", "--jobs=4"});
  EXPECT_EQ(split.error, "");
  EXPECT_TRUE(split.options.batch);
  EXPECT_EQ(split.options.batchPath, "ions.txt");
  EXPECT_EQ(split.options.jobs, 4u);
  EXPECT_TRUE(split.rest.empty());

  split = SplitBatchOptions({"--batch=-"});
  EXPECT_EQ(split.error, "");
  EXPECT_EQ(split.options.batchPath, "-");
  // 0 stands for "not given"; a typed 0 is refused, so the two cannot be confused.
  EXPECT_EQ(split.options.jobs, 0u);  // the machine's cores

  split = SplitBatchOptions({"10", "--table", "t.csv", "9", "--format", "json", "--plot=p.svg",
                             "--points", "200", "--force"});
  EXPECT_EQ(split.error, "");
  EXPECT_FALSE(split.options.batch);
  EXPECT_EQ(split.options.tablePath, "t.csv");
  EXPECT_EQ(split.options.plotPath, "p.svg");
  EXPECT_EQ(split.options.points, 200u);
  EXPECT_TRUE(split.options.force);
  // What is left keeps its order although the options taken out stood between its parts. Without
  // --batch, --format stays in the rest together with its value.
  EXPECT_EQ(split.rest, (Args{"10", "9", "--format", "json"}));

  split = SplitBatchOptions({"10", "9"});
  EXPECT_EQ(split.options.points, kDefaultTablePoints);
  EXPECT_EQ(split.rest, (Args{"10", "9"}));

  // The one option of the printed answer a batch takes: CSV or JSON Lines.
  split = SplitBatchOptions({"--batch", "-", "--format", "json"});
  EXPECT_EQ(split.error, "");
  EXPECT_TRUE(split.options.jsonLines);
  EXPECT_TRUE(split.rest.empty());
  split = SplitBatchOptions({"--batch", "a", "--format=csv"});
  EXPECT_EQ(split.error, "");
  EXPECT_FALSE(split.options.jsonLines);
  EXPECT_TRUE(split.rest.empty());
  // Like every option that takes a value, it is given once.
  split = SplitBatchOptions({"--format=json", "--batch", "a", "--format=csv"});
  // The first --format comes before --batch and still counts as the batch's own. Whether the
  // arguments are for a batch must therefore be settled from all of them, not from those read so
  // far.
  EXPECT_EQ(split.error, "--format is given twice");

  // Nothing after "--" is taken as an option, and the "--" itself is passed on, so the next parser
  // can also see that "--plot" is a plain argument there.
  split = SplitBatchOptions({"--table", "t.csv", "--", "--plot", "x"});
  EXPECT_EQ(split.rest, (Args{"--", "--plot", "x"}));
}

TEST(BatchOptionsTest, RefusesWhatCannotWork) {
  // An option followed by a word that starts with two dashes has no value: "--batch --jobs 2"
  // lacks a file name. One dash does not have that effect, so "-" is a valid batch path and "-2"
  // reaches the check of --jobs, which refuses it by name. The limits of --points are tried just
  // outside both ends, with 1 and 10000001. "1e3" is refused although its value is whole, because
  // only plain digits will do.
  const std::vector<std::pair<Args, std::string>> rows = {
      {{"--batch"}, "--batch needs a file name (- for standard input)"},
      {{"--batch", "--jobs", "2"}, "--batch needs a file name (- for standard input)"},
      {{"--batch="}, "--batch needs a file name, not an empty one"},
      {{"--batch", "a", "--batch", "b"}, "--batch is given twice"},
      {{"--batch", "a", "--jobs"}, "--jobs needs a number"},
      {{"--batch", "a", "--jobs", "0"}, "--jobs wants a whole number from 1 to 1024, not '0'"},
      {{"--batch", "a", "--jobs", "-2"}, "--jobs wants a whole number from 1 to 1024, not '-2'"},
      {{"--batch", "a", "--jobs", "2", "--jobs", "3"}, "--jobs is given twice"},
      {{"--batch", "a", "10", "9"}, "--batch reads the ions from the file; '10' cannot go with it"},
      {{"--batch", "-", "--digits", "5"},
       "--batch reads the ions from standard input; '--digits' cannot go with it"},
      {{"--batch", "-", "--format", "text"},
       "--format with --batch must be csv or json, not 'text'"},
      {{"--batch", "-", "--format"}, "--format needs a value"},
      {{"--batch", "a", "--table", "t.csv"},
       "--table and --plot are for one ion; they cannot go with --batch"},
      {{"--batch", "a", "--force"}, "--force is for --table and --plot; it cannot go with --batch"},
      {{"--batch", "a", "--points", "9"},
       "--points is for --table and --plot; it cannot go with --batch"},
      {{"10", "9", "--jobs", "2"}, "--jobs is for --batch; one ion is solved on one thread"},
      {{"10", "9", "--points", "50"}, "--points is for --table and --plot"},
      {{"10", "9", "--force"}, "--force is for --table and --plot"},
      {{"10", "9", "--force=yes"}, "--force takes no value"},
      {{"10", "9", "--table"}, "--table needs a file name"},
      {{"10", "9", "--plot", "--force"}, "--plot needs a file name"},
      {{"10", "9", "--table", "same", "--plot", "same"}, "--table and --plot name the same file"},
      {{"10", "9", "--table", "t", "--points", "1"},
       "--points wants a whole number from 2 to 10000000, not '1'"},
      {{"10", "9", "--table", "t", "--points", "10000001"},
       "--points wants a whole number from 2 to 10000000, not '10000001'"},
      {{"10", "9", "--table", "t", "--points", "1e3"},
       "--points wants a whole number from 2 to 10000000, not '1e3'"},
  };
  // Only the error is compared, and in full, so a change to the wording of a message has to be
  // made here as well. Rows with more than one possible complaint also fix which one is reported:
  // for "--batch --jobs 2" it is the missing file name.
  for (const auto& [arguments, error] : rows) {
    EXPECT_EQ(SplitBatchOptions(arguments).error, error) << ::testing::PrintToString(arguments);
  }
}

}  // namespace
}  // namespace tfion
