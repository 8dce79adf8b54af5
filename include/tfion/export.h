// The mark on what the shared library libtfion exports. The library is built
// with hidden symbols, so that only the functions and classes of these
// headers are seen from outside it; its own internals stay private.
#pragma once

#if defined(__GNUC__)
#define TFION_API __attribute__((visibility("default")))
#else
#define TFION_API
#endif
