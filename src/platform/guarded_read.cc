// The guarded read: a few instructions of x86-64 assembly, so that the
// handlers can tell from the interrupted instruction address whether the
// read has begun. The flags are tested inside the window from "begin" up to
// the syscall instruction; a handler that finds the program counter there
// moves it to "cancelled", which returns -EINTR as an interrupted call does.
// Once the syscall has begun, a signal interrupts it the ordinary way (no
// handler restarts calls).
#include "platform/guarded_read.h"

#include <sys/syscall.h>
#include <ucontext.h>

#include <cerrno>
#include <cstdint>

#include "platform/signals.h"

static_assert(SYS_read == 0, "the guarded read issues system call 0, read");

// long tfion_guarded_read(int fd, void* buffer, size_t size,
//                         volatile sig_atomic_t* termination,
//                         volatile sig_atomic_t* interrupt);
// Arguments arrive in rdi, rsi, rdx (as the read call wants them), rcx and
// r8. The flags are read before the syscall overwrites rcx.
asm(R"(
  .text
  .p2align 4
  .globl tfion_guarded_read
  .hidden tfion_guarded_read
  .type tfion_guarded_read, @function
tfion_guarded_read:
  .globl tfion_guarded_read_begin
  .hidden tfion_guarded_read_begin
tfion_guarded_read_begin:
  movl (%rcx), %eax
  orl (%r8), %eax
  jnz tfion_guarded_read_cancelled
  xorl %eax, %eax
  .globl tfion_guarded_read_syscall
  .hidden tfion_guarded_read_syscall
tfion_guarded_read_syscall:
  syscall
  ret
  .globl tfion_guarded_read_cancelled
  .hidden tfion_guarded_read_cancelled
tfion_guarded_read_cancelled:
  movq $-4, %rax
  ret
  .size tfion_guarded_read, .-tfion_guarded_read
)");

extern "C" {
long tfion_guarded_read(int fd, void* buffer, std::size_t size,
                        volatile std::sig_atomic_t* termination,
                        volatile std::sig_atomic_t* interrupt);
extern const char tfion_guarded_read_begin[];
extern const char tfion_guarded_read_syscall[];
extern const char tfion_guarded_read_cancelled[];
}

static_assert(EINTR == 4, "the cancelled read returns -4");
static_assert(sizeof(std::sig_atomic_t) == 4, "the flags are tested as 32-bit words");

namespace tfion {

ssize_t GuardedRead(int fd, void* buffer, std::size_t size) {
  const long result =
      tfion_guarded_read(fd, buffer, size, &gTerminationRequested, &signal_flags::interrupt);
  if (result < 0) {
    errno = static_cast<int>(-result);
    return -1;
  }
  return static_cast<ssize_t>(result);
}

void CancelGuardedRead(void* context) {
  if (context == nullptr) return;
  auto* registers = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
  const auto at = static_cast<std::uintptr_t>(registers[REG_RIP]);
  const auto begin = reinterpret_cast<std::uintptr_t>(tfion_guarded_read_begin);
  const auto call = reinterpret_cast<std::uintptr_t>(tfion_guarded_read_syscall);
  // At the syscall instruction itself the call has not begun; after it, the
  // kernel has already made the call return EINTR.
  if (at >= begin && at <= call) {
    registers[REG_RIP] =
        static_cast<greg_t>(reinterpret_cast<std::uintptr_t>(tfion_guarded_read_cancelled));
  }
}

}  // namespace tfion
