#pragma once

// The busiest pixel loops are also built for AVX2 and picked at load time on machines that have
// it. Every loop such a function runs is inlined into each build; otherwise the AVX2 build would
// call the default build of its inner loops. Other compilers and machines get the plain build.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define PLAT_PIXEL_LOOP __attribute__((flatten, target_clones("avx2", "default")))
#else
#define PLAT_PIXEL_LOOP
#endif
