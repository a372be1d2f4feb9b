# Helpers shared by every folder.

# The system's own code keeps its texts in CP949: Korean literals in the UTF-8 sources become
# CP949 bytes in the program. clang cannot change the execution character set; its builds (the
# fuzz preset) keep UTF-8 literals, which only changes what Korean texts look like there.
function(corvantile_system_code target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=CP949)
  endif()
endfunction()

find_package(GTest REQUIRED)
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
  # The environment of a headless run is set by the tests' own main (tests/support). Test
  # names leave out the parameter's value: for a struct it is a dump of its bytes.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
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

# corvantile_add_library(name [SYSTEM_CODE] [RECURSE] LIBS ...): a static library of every .cpp
# file of the current folder (and, with RECURSE, of its subfolders) but main.cpp, whose folder's
# parent is on the include path, so that headers are included by folder
# ("core/app/client_core.h", "installer/patch_list.h").
function(corvantile_add_library name)
  cmake_parse_arguments(L "SYSTEM_CODE;RECURSE" "" "LIBS" ${ARGN})
  if(L_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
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

# corvantile_add_test_folder(name LIBS ... [SYSTEM_CODE] [RECURSE] [DEPENDS ...]): one test
# program of every .cpp file in the current folder (with RECURSE, in its subfolders too). A
# folder's own fixtures/ subfolder is on its include path. DEPENDS names targets the tests need
# built first (programs they run, the data tree they read).
function(corvantile_add_test_folder name)
  cmake_parse_arguments(T "SYSTEM_CODE;RECURSE" "" "LIBS;DEPENDS" ${ARGN})
  if(T_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT sources)
    return()
  endif()
  if(T_SYSTEM_CODE)
    corvantile_add_test(${name} SOURCES ${sources} LIBS ${T_LIBS} SYSTEM_CODE)
  else()
    corvantile_add_test(${name} SOURCES ${sources} LIBS ${T_LIBS})
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/fixtures)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/fixtures)
  endif()
  if(T_DEPENDS)
    add_dependencies(${name} ${T_DEPENDS})
  endif()
endfunction()
