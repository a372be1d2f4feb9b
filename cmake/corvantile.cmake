# Helpers shared by every folder.

# The system's own code keeps its texts in CP949: Korean literals in the UTF-8 sources become
# CP949 bytes in the program. clang cannot change the execution character set; its builds (the
# fuzz preset) keep UTF-8 literals, which only changes what Korean texts look like there.
function(corvantile_system_code target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=CP949)
  endif()
endfunction()

find_package(GTest QUIET)
include(GoogleTest)

# corvantile_add_test(name SOURCES ... LIBS ... [SYSTEM_CODE])
function(corvantile_add_test name)
  cmake_parse_arguments(T "SYSTEM_CODE" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} corvantile_test_support GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(T_SYSTEM_CODE)
    corvantile_system_code(${name})
  endif()
  # The environment of a headless run is set by the tests' own main (tests/support).
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

# corvantile_add_subfolders(): add every direct subfolder that has a CMakeLists.txt, so that
# folders worked on side by side never edit one shared list.
function(corvantile_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# corvantile_add_library(name [SYSTEM_CODE] LIBS ...): a static library of every .cpp file of
# the current folder but main.cpp, whose folder's parent is on the include path, so that
# headers are included by folder ("core/client_core.h", "installer/patch_list.h").
function(corvantile_add_library name)
  cmake_parse_arguments(L "SYSTEM_CODE" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  get_filename_component(parent ${CMAKE_CURRENT_SOURCE_DIR} DIRECTORY)
  if(NOT sources)
    # A folder whose code has not been written yet still links.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${parent})
    target_link_libraries(${name} INTERFACE ${L_LIBS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${parent})
  target_link_libraries(${name} PUBLIC ${L_LIBS})
  if(L_SYSTEM_CODE)
    corvantile_system_code(${name})
  endif()
endfunction()

# corvantile_add_test_folder(name LIBS ... [SYSTEM_CODE]): one test program of every
# *_test.cpp file in the current folder.
function(corvantile_add_test_folder name)
  cmake_parse_arguments(T "SYSTEM_CODE" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  if(T_SYSTEM_CODE)
    corvantile_add_test(${name} SOURCES ${sources} LIBS ${T_LIBS} SYSTEM_CODE)
  else()
    corvantile_add_test(${name} SOURCES ${sources} LIBS ${T_LIBS})
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()
