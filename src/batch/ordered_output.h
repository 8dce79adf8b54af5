// The output of a batch or a table, one entry at a time in order: rows are
// gathered into pieces of about 64 KiB before they are written, so thousands
// of rows cost a handful of writes, and a message goes out at once, after
// the rows before it, so the two streams read in order on a shared terminal.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tfion {

class OrderedOutput {
 public:
  using Sink = std::function<void(std::string_view)>;
  // `header` goes out first, with the first rows; out takes rows, err messages.
  OrderedOutput(std::string header, Sink out, Sink err);
  // Adds a row (with its line feed), written once enough have gathered.
  void Row(std::string_view row);
  // Writes the rows gathered so far, then the whole message line.
  void Message(std::string_view message);
  // Writes the rows gathered so far (and the header, if nothing else came).
  void Flush();

 private:
  std::string pending_;
  Sink out_;
  Sink err_;
};

}  // namespace tfion
