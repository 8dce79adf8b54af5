// The mark on what libtfion exports. The shared library is built with
// hidden symbols, so that only the functions and classes of these headers
// are seen from outside it; TFION_BUILDING is set while the library itself
// is compiled. A program linked with the static library defines
// TFION_STATIC_DEFINE (the CMake target tfion::tfion_static and
// `pkg-config --static --cflags tfion` do it), and the mark is then empty.
#pragma once

#if defined(TFION_STATIC_DEFINE)
#define TFION_API
#elif defined(_WIN32) || defined(__CYGWIN__)
#if defined(TFION_BUILDING)
#define TFION_API __declspec(dllexport)
#else
#define TFION_API __declspec(dllimport)
#endif
#elif defined(__GNUC__)
#define TFION_API __attribute__((visibility("default")))
#else
#define TFION_API
#endif
