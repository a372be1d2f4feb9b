add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # gcc 12 reports false positives in inlined standard containers at -O2.
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-stringop-overflow>)
  # At -O3 it also flags inlined string concatenation and initializer lists, wrongly; the
  # other builds keep both checks.
  add_compile_options($<$<AND:$<COMPILE_LANGUAGE:CXX>,$<CONFIG:Release>>:-Wno-restrict>
                      $<$<AND:$<COMPILE_LANGUAGE:CXX>,$<CONFIG:Release>>:-Wno-array-bounds>)
endif()

# CI's build (the asan preset) lets no warning through, in the tests as in the programs.
option(CORVANTILE_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
if(CORVANTILE_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
