// Gathering rows into large writes between the messages.
#include "batch/ordered_output.h"

#include <utility>

namespace tfion {
namespace {

constexpr std::size_t kPieceBytes = 65536;

}  // namespace

OrderedOutput::OrderedOutput(std::string header, Sink out, Sink err)
    : pending_(std::move(header)), out_(std::move(out)), err_(std::move(err)) {}

void OrderedOutput::Row(std::string_view row) {
  pending_ += row;
  // Tested after the append, so no row is split between pieces: 65,500 bytes pending plus a
  // 100-byte row go out as 65,600.
  if (pending_.size() >= kPieceBytes) Flush();
}

void OrderedOutput::Message(std::string_view message) {
  Flush();
  err_(message);
}

void OrderedOutput::Flush() {
  if (pending_.empty()) return;
  out_(pending_);
  // Comes after the write, so rows stay pending if out_ throws.
  pending_.clear();
}

}  // namespace tfion
