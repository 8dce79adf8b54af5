// GridArray: the grid arrays x and FI of a run, with subscripts 0..n. Their
// one rule for subscripts outside the array lives here, so no grid size can
// reach memory the arrays do not have.
#pragma once

#include <vector>

#include "core/number_model.h"

namespace tfion {

// A grid array with subscripts 0..n. Subscripts are reals rounded by the
// subscript rule; one outside 0..n reads 0 and a write there is dropped.
class GridArray {
 public:
  // Creates elements 0..n, all 0.
  void Create(int n) { elements_.assign(static_cast<std::size_t>(n) + 1, 0.0f); }
  float Read(Operand subscript) const;
  // Stores the value (with the store's overflow check) at the subscript.
  void Write(Operand subscript, Operand value);
  // Elements for tests and for the results table.
  const std::vector<float>& Elements() const { return elements_; }
  // Elements for the fast loops, which keep to subscripts 0..n themselves.
  std::vector<float>& Elements() { return elements_; }

 private:
  std::vector<float> elements_;
};

}  // namespace tfion
