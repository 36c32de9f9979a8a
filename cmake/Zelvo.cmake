# zelvo_profiled_directory()
# The targets of the calling directory (and below) built by ZELVO_PROFILE: with
# counters that write a profile, or optimised from one. The profile's file names
# leave out the build tree, so a tree of another name reads them; both trees
# compile the same source tree. A profile older than a source only warns.
# ccache is off for both: it may rewrite the source paths a profile is checked
# by (base_dir), and would give back the object of an older profile.
macro(zelvo_profiled_directory)
  if(ZELVO_PROFILE)
    set(CMAKE_C_COMPILER_LAUNCHER "")
    set(CMAKE_CXX_COMPILER_LAUNCHER "")
  endif()
  if(ZELVO_PROFILE STREQUAL "generate")
    add_compile_options(-fprofile-generate=${ZELVO_PROFILE_DIR} -fprofile-prefix-path=${CMAKE_BINARY_DIR}
                        -fprofile-update=prefer-atomic)
  elseif(ZELVO_PROFILE STREQUAL "use")
    add_compile_options(-fprofile-use=${ZELVO_PROFILE_DIR} -fprofile-prefix-path=${CMAKE_BINARY_DIR}
                        -fprofile-partial-training -fprofile-correction -Wno-missing-profile
                        -Wno-error=coverage-mismatch)
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
  endif()
endmacro()

# zelvo_test(NAME SOURCES file... [LIBS lib...] [SERIAL])
# One GoogleTest binary beside the code it tests, its cases registered with CTest.
# SERIAL: its cases run while no other test runs (they watch shared files).
function(zelvo_test name)
  if(NOT ZELVO_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "SERIAL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} zelvo_test_main GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # One value per property: the discovery script splits a list value into
  # property names, so ZELVO_BIN goes through ENVIRONMENT_MODIFICATION.
  set(serial "")
  if(T_SERIAL)
    set(serial RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                                  ENVIRONMENT_MODIFICATION "ZELVO_BIN=set:${CMAKE_BINARY_DIR}/bin"
                                  ${serial})
endfunction()

# zelvo_module(TARGET OUTPUT file-name SOURCES file... [LIBS lib...])
# A shared library loaded by file name at run time (engine modules, the dictionary
# database); it keeps the exact file name the host builds.
function(zelvo_module target)
  cmake_parse_arguments(M "" "OUTPUT" "SOURCES;LIBS" ${ARGN})
  add_library(${target} MODULE ${M_SOURCES})
  target_link_libraries(${target} PRIVATE ${M_LIBS})
  set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX "" OUTPUT_NAME ${M_OUTPUT})
  target_link_options(${target} PRIVATE -Wl,--no-undefined)
endfunction()

# zelvo_data_table(FILES var DIR output-dir SOURCE_DIR dir TOOL tool OUTPUTS file... ARGS arg... SOURCE file)
# One table file (or several) of a direction folder, written by a table tool
# from its source; the outputs are appended to the list `var` of the caller.
function(zelvo_data_table)
  cmake_parse_arguments(T "" "FILES;DIR;SOURCE_DIR;TOOL;SOURCE" "OUTPUTS;ARGS" ${ARGN})
  list(TRANSFORM T_OUTPUTS PREPEND ${T_DIR}/ OUTPUT_VARIABLE outputs)
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${T_DIR}
    COMMAND ${T_TOOL} ${T_ARGS} ${T_SOURCE_DIR}/${T_SOURCE} ${outputs}
    DEPENDS ${T_TOOL} ${T_SOURCE_DIR}/${T_SOURCE}
    COMMENT "Writing ${T_OUTPUTS}"
    VERBATIM)
  set(${T_FILES} ${${T_FILES}} ${outputs} PARENT_SCOPE)
endfunction()

# zelvo_debian_package_folder(OUT PACKAGE FILE...)
# The folder that holds the installed Debian package's FILEs, as dpkg lists the
# first of them; "" when dpkg or the package is missing or a FILE is not there.
function(zelvo_debian_package_folder out package first)
  set(${out} "" PARENT_SCOPE)
  find_program(ZELVO_DPKG dpkg)
  if(NOT ZELVO_DPKG)
    return()
  endif()
  execute_process(COMMAND ${ZELVO_DPKG} -L ${package} OUTPUT_VARIABLE listing
                  RESULT_VARIABLE status ERROR_QUIET)
  string(REPLACE "." "\\." pattern ${first})
  if(NOT status EQUAL 0 OR NOT listing MATCHES "([^\n]*)/${pattern}")
    return()
  endif()
  set(folder ${CMAKE_MATCH_1})
  foreach(name IN ITEMS ${first} ${ARGN})
    if(NOT EXISTS ${folder}/${name})
      return()
    endif()
  endforeach()
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

# zelvo_lexicon_header(DIRECTION IMPORTED REASON)
# Writes BUILD/generated/zelvo_lexicon_<direction>.h, which tells the tests
# whether the direction's dictionary carries the imported lexicon (REASON:
# why not, when it does not). Rewritten only when it changes.
function(zelvo_lexicon_header direction imported reason)
  if(imported)
    set(value 1)
    set(reason "")
  else()
    set(value 0)
  endif()
  string(REPLACE "\"" "'" reason "${reason}")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/zelvo_lexicon_${direction}.h
       CONTENT "// Written by the build.\n#pragma once\n#define ZELVO_${direction}_LEXICON_IMPORTED ${value}\n#define ZELVO_${direction}_LEXICON_MISSING \"${reason}\"\n"
       @ONLY)
endfunction()
