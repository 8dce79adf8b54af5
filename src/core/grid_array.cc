// The grid arrays' one rule for subscripts outside the array.
#include "core/grid_array.h"

namespace tfion {

float GridArray::Read(Operand subscript) const {
  const int index = ToSubscript(subscript);
  if (index < 0 || static_cast<std::size_t>(index) >= elements_.size()) return 0.0f;
  return elements_[static_cast<std::size_t>(index)];
}

void GridArray::Write(Operand subscript, Operand value) {
  const float stored = StoreReal32(value);
  const int index = ToSubscript(subscript);
  if (index < 0 || static_cast<std::size_t>(index) >= elements_.size()) return;
  elements_[static_cast<std::size_t>(index)] = stored;
}

}  // namespace tfion
