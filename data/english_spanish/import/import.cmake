# The English-to-Spanish lexicon of the installed package apertium-eng-spa,
# imported as the main dictionary number 1 (ES_imported.zdb) beside the core
# one (see README.md beside this file). Included by
# ../dictionary/dictionary.cmake once ES_PARADIGM_SOURCES and
# ES_PARADIGM_ARGS are set: with the package the import's paradigm source
# (the given paradigms and the appended ones) replaces them, so that the
# general dictionary carries every paradigm the imported entries name.
# Without the package dictionary 1 is empty and the core one serves alone.
#
# The import runs again only when the package's files, the importer, the tag
# table, the catalogue, the paradigms or the core sources change.
option(ZELVO_IMPORT_LEXICON "Import the lexicon of the installed package apertium-eng-spa" ON)
set(ES_IMPORT_DIR ${CMAKE_CURRENT_LIST_DIR})
set(ES_IMPORT_TRANSDUCERS eng-spa.autobil.bin spa-eng.autogen.bin eng-spa.autogen.bin)
set(ES_LEXICON_IMPORTED OFF)
set(ES_IMPORT_REASON "ZELVO_IMPORT_LEXICON is off")
if(ZELVO_IMPORT_LEXICON)
  set(ES_IMPORT_REASON "the package apertium-eng-spa is not installed")
  find_program(ZELVO_LT_PRINT lt-print)
  zelvo_debian_package_folder(ES_LEXICON_PACKAGE apertium-eng-spa ${ES_IMPORT_TRANSDUCERS})
  if(ES_LEXICON_PACKAGE AND NOT ZELVO_LT_PRINT)
    set(ES_IMPORT_REASON "lt-print (package lttoolbox-dev) is not installed")
  elseif(ES_LEXICON_PACKAGE)
    set(ES_LEXICON_IMPORTED ON)
  endif()
endif()
zelvo_lexicon_header(ES "${ES_LEXICON_IMPORTED}" "${ES_IMPORT_REASON}")

set(ES_IMPORTED_ZDB ${ZELVO_ES_DIR}/ES_imported.zdb)

# Compiles `source` into ES_imported.zdb, the direction's dictionary 1.
function(zelvo_es_imported_dictionary source comment)
  add_custom_command(
    OUTPUT ${ES_IMPORTED_ZDB}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZELVO_ES_DIR}
    COMMAND dictc --features ${ES_CATALOGUE} ${ES_PARADIGM_ARGS} -o ${ES_IMPORTED_ZDB} ${source}
    DEPENDS dictc ${ES_CATALOGUE} ${ES_PARADIGM_SOURCES} ${source}
    COMMENT "${comment}"
    VERBATIM)
endfunction()
list(APPEND ZELVO_ES_FILES ${ES_IMPORTED_ZDB})

if(NOT ES_LEXICON_IMPORTED)
  # The direction always ships its dictionary 1; without the package it is empty.
  message(STATUS "English-to-Spanish dictionary: the core dictionary alone (${ES_IMPORT_REASON})")
  set(ES_EMPTY_IMPORT ${CMAKE_CURRENT_BINARY_DIR}/import/ES_imported_empty.txt)
  file(WRITE ${ES_EMPTY_IMPORT} "# No lexicon imported: ${ES_IMPORT_REASON}.\ndictionary ES 1\n")
  zelvo_es_imported_dictionary(${ES_EMPTY_IMPORT} "Writing the empty English-to-Spanish dictionary ES_imported.zdb")
  return()
endif()
message(STATUS "English-to-Spanish dictionary: the core dictionary and the lexicon of "
               "apertium-eng-spa in ${ES_LEXICON_PACKAGE}")

# The American and British word lists (wamerican, wbritish): a headword's
# other spelling gets its entry ("center" that of "centre").
zelvo_debian_package_folder(ES_AMERICAN_WORDS wamerican american-english)
zelvo_debian_package_folder(ES_BRITISH_WORDS wbritish british-english)
set(ES_SPELLING_ARGS "")
set(ES_SPELLING_FILES "")
if(ES_AMERICAN_WORDS AND ES_BRITISH_WORDS)
  set(ES_SPELLING_FILES ${ES_AMERICAN_WORDS}/american-english ${ES_BRITISH_WORDS}/british-english)
  set(ES_SPELLING_ARGS --american ${ES_AMERICAN_WORDS}/american-english --british ${ES_BRITISH_WORDS}/british-english)
else()
  message(STATUS "English-to-Spanish dictionary: no American and British word lists (wamerican, wbritish); "
                 "the package's spellings only")
endif()

set(ES_IMPORT_OUT ${CMAKE_CURRENT_BINARY_DIR}/import)
set(ES_IMPORTED ${ES_IMPORT_OUT}/ES_imported.txt)
set(ES_IMPORT_REPORT ${ES_IMPORT_OUT}/ES_import_report.txt)
set(ES_IMPORT_EXPECT ${ES_IMPORT_OUT}/ES_import_forms.txt)
set(ES_IMPORT_PARADIGMS
  ${ES_IMPORT_OUT}/paradigms/paradigm_header.txt
  ${ES_IMPORT_OUT}/paradigms/paradigms_english.txt
  ${ES_IMPORT_OUT}/paradigms/paradigms_spanish.txt)
list(TRANSFORM ES_IMPORT_TRANSDUCERS PREPEND ${ES_LEXICON_PACKAGE}/ OUTPUT_VARIABLE ES_IMPORT_PACKAGE_FILES)
list(GET ES_PARADIGM_SOURCES 0 es_header)
list(GET ES_PARADIGM_SOURCES 1 es_english)
list(GET ES_PARADIGM_SOURCES 2 es_spanish)
add_custom_command(
  OUTPUT ${ES_IMPORTED} ${ES_IMPORT_REPORT} ${ES_IMPORT_EXPECT} ${ES_IMPORT_PARADIGMS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ES_IMPORT_OUT}
  COMMAND zelvo-lexicon-import-es --lt-print ${ZELVO_LT_PRINT} --package ${ES_LEXICON_PACKAGE}
          --tags ${ES_IMPORT_DIR}/tags.txt --catalogue ${ES_CATALOGUE}
          --header ${es_header} --english ${es_english} --spanish ${es_spanish}
          --core ${ES_DICTIONARY_SOURCES} -o ${ES_IMPORTED} --paradigms-out ${ES_IMPORT_OUT}/paradigms
          --report ${ES_IMPORT_REPORT} --expect ${ES_IMPORT_EXPECT} --letters ${ES_IMPORT_DIR}/letters.txt
          ${ES_SPELLING_ARGS}
  DEPENDS zelvo-lexicon-import-es ${ES_IMPORT_PACKAGE_FILES} ${ES_IMPORT_DIR}/tags.txt ${ES_CATALOGUE}
          ${ES_IMPORT_DIR}/letters.txt ${ES_SPELLING_FILES}
          ${ES_PARADIGM_SOURCES} ${ES_DICTIONARY_SOURCES}
  COMMENT "Importing the English-to-Spanish lexicon of apertium-eng-spa"
  VERBATIM)

# The general dictionary now reads the import's paradigm source.
set(ES_PARADIGM_SOURCES ${ES_IMPORT_PARADIGMS})
set(ES_PARADIGM_ARGS "")
foreach(source IN LISTS ES_PARADIGM_SOURCES)
  list(APPEND ES_PARADIGM_ARGS --paradigms ${source})
endforeach()

zelvo_es_imported_dictionary(${ES_IMPORTED} "Compiling the imported English-to-Spanish dictionary ES_imported.zdb")

# The core dictionary alone, beside the full one, for the look-up benchmark
# that compares them (not installed; the table files stay in data/ES).
set(ES_CORE_ONLY_DIR ${CMAKE_BINARY_DIR}/data/ES-core)
add_custom_command(
  OUTPUT ${ES_CORE_ONLY_DIR}/ES_general.zdb
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ES_CORE_ONLY_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${ES_GENERAL} ${ES_CORE_ONLY_DIR}/ES_general.zdb
  DEPENDS ${ES_GENERAL}
  COMMENT "Copying the core English-to-Spanish dictionary alone"
  VERBATIM)
add_custom_target(zelvo_es_core_dictionary DEPENDS ${ES_CORE_ONLY_DIR}/ES_general.zdb)
