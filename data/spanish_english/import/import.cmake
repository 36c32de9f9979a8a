# The lexicon of the installed package apertium-eng-spa, imported into the
# Spanish-to-English dictionary after the core sources (see README.md beside
# this file). Included by ../dictionary/dictionary.cmake once the core
# sources and SE_PARADIGM_ARGS are set: with the package it appends the
# imported source to SE_DICTIONARY_SOURCES, without it the dictionary is the
# core one alone.
#
# The import runs again only when the package's files, the importer, the tag
# table, the paradigms or the core sources change; its result is cached in
# the build tree (SE_imported.txt, ES_prepared.txt, SE_import_report.txt).
option(ZELVO_IMPORT_LEXICON "Import the lexicon of the installed package apertium-eng-spa" ON)
set(SE_IMPORT_DIR ${CMAKE_CURRENT_LIST_DIR})
set(SE_CORE_SOURCES ${SE_DICTIONARY_SOURCES})
set(SE_IMPORT_TRANSDUCERS spa-eng.autobil.bin eng-spa.autobil.bin spa-eng.automorf.bin eng-spa.automorf.bin)
set(SE_LEXICON_IMPORTED OFF)

set(SE_IMPORT_REASON "ZELVO_IMPORT_LEXICON is off")
if(ZELVO_IMPORT_LEXICON)
  zelvo_debian_package_folder(SE_LEXICON_PACKAGE apertium-eng-spa ${SE_IMPORT_TRANSDUCERS})
  find_program(ZELVO_LT_PRINT lt-print)
  if(NOT SE_LEXICON_PACKAGE)
    set(SE_IMPORT_REASON "the package apertium-eng-spa is not installed")
  elseif(NOT ZELVO_LT_PRINT)
    set(SE_IMPORT_REASON "lt-print (package lttoolbox-dev) is not installed")
  else()
    set(SE_LEXICON_IMPORTED ON)
  endif()
endif()

if(NOT SE_LEXICON_IMPORTED)
  message(STATUS "Spanish-to-English dictionary: the core dictionary alone (${SE_IMPORT_REASON})")
  return()
endif()
message(STATUS "Spanish-to-English dictionary: the core dictionary and the lexicon of "
               "apertium-eng-spa in ${SE_LEXICON_PACKAGE}")

set(SE_IMPORTED ${CMAKE_CURRENT_BINARY_DIR}/SE_imported.txt)
set(SE_IMPORT_REPORT ${CMAKE_CURRENT_BINARY_DIR}/SE_import_report.txt)
set(ES_PREPARED ${CMAKE_CURRENT_BINARY_DIR}/ES_prepared.txt)
list(TRANSFORM SE_IMPORT_TRANSDUCERS PREPEND ${SE_LEXICON_PACKAGE}/ OUTPUT_VARIABLE SE_IMPORT_PACKAGE_FILES)
set(SE_IMPORT_COMMAND
  $<TARGET_FILE:zelvo-lexicon-import> --lt-print ${ZELVO_LT_PRINT} --package ${SE_LEXICON_PACKAGE}
  --tags ${SE_IMPORT_DIR}/tags.txt ${SE_PARADIGM_ARGS} --core ${SE_CORE_SOURCES})

add_custom_command(
  OUTPUT ${SE_IMPORTED} ${ES_PREPARED} ${SE_IMPORT_REPORT}
  COMMAND ${SE_IMPORT_COMMAND} -o ${SE_IMPORTED} --english-spanish ${ES_PREPARED} --report ${SE_IMPORT_REPORT}
  DEPENDS zelvo-lexicon-import ${SE_IMPORT_PACKAGE_FILES} ${SE_IMPORT_DIR}/tags.txt ${SE_PARADIGM_SOURCES}
          ${SE_CORE_SOURCES}
  COMMENT "Importing the lexicon of apertium-eng-spa"
  VERBATIM)
list(APPEND SE_DICTIONARY_SOURCES ${SE_IMPORTED})

# The core dictionary alone, beside the full one, for the benchmark that
# compares them (not installed).
set(SE_CORE_ONLY_DIR ${CMAKE_BINARY_DIR}/data/SE-core)
add_custom_command(
  OUTPUT ${SE_CORE_ONLY_DIR}/SE_general.zdb
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SE_CORE_ONLY_DIR}
  COMMAND dictc --features ${SE_CATALOGUE} ${SE_PARADIGM_ARGS}
          -o ${SE_CORE_ONLY_DIR}/SE_general.zdb ${SE_CORE_SOURCES}
  DEPENDS dictc ${SE_CATALOGUE} ${SE_PARADIGM_SOURCES} ${SE_CORE_SOURCES}
  COMMENT "Compiling the core Spanish-to-English dictionary alone"
  VERBATIM)
add_custom_target(zelvo_se_core_dictionary DEPENDS ${SE_CORE_ONLY_DIR}/SE_general.zdb)

if(ZELVO_TESTS)
  # Two imports of the same package give the same bytes.
  add_test(NAME LexiconImportIsDeterministic
           COMMAND ${CMAKE_COMMAND} "-DIMPORT=${SE_IMPORT_COMMAND}" "-DFIRST=${SE_IMPORTED}"
                   "-DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/determinism" -P ${SE_IMPORT_DIR}/check_determinism.cmake)
  # Once the tests are defined (the folder's tests/ comes after this file),
  # the coverage test asks for the full lexicon's share.
  cmake_language(DEFER DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} CALL
                 zelvo_require_imported_coverage)
  function(zelvo_require_imported_coverage)
    if(TARGET se_data_coverage_test)
      target_compile_definitions(se_data_coverage_test PRIVATE ZELVO_SE_COVERAGE_MIN=0.99)
    endif()
  endfunction()
endif()
