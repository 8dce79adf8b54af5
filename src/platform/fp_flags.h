// The floating-point exception flags of the x87 unit and of SSE, for the fast
// loops: they clear the flags once, compute without a test per operation and
// read the flags at the end of a point or a block. Only the three flags that
// mean a failure of the number model are looked at (invalid operation,
// division by zero, overflow); denormal, underflow and precision are normal.
#pragma once

namespace tfion::fpu {

// The invalid, zero-divide and overflow bits: the same positions in the x87
// status word and in MXCSR.
inline constexpr unsigned kTroubleFlags = 0x1u | 0x4u | 0x8u;

// Clears the sticky exception flags of both units.
inline void ClearFlags() {
  __asm__ volatile("fnclex");
  unsigned csr = 0;
  __asm__ volatile("stmxcsr %0" : "=m"(csr));
  csr &= ~0x3Fu;
  __asm__ volatile("ldmxcsr %0" : : "m"(csr));
}

// The trouble flags raised since the last clear, by anything computed up to
// `last`: taking the last result of a computation as an input keeps the
// reading after every operation that led to it.
template <typename T>
inline unsigned TroubleFlags(const T& last) {
  unsigned short status = 0;
  __asm__ volatile("fnstsw %0" : "=a"(status) : "m"(last));
  unsigned csr = 0;
  __asm__ volatile("stmxcsr %0" : "=m"(csr) : "m"(last));
  return (static_cast<unsigned>(status) | csr) & kTroubleFlags;
}

// The x87 flags alone: one instruction, for a test inside a short loop.
template <typename T>
inline unsigned X87TroubleFlags(const T& last) {
  unsigned short status = 0;
  __asm__ volatile("fnstsw %0" : "=a"(status) : "m"(last));
  return status & kTroubleFlags;
}

}  // namespace tfion::fpu
