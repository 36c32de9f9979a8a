# The general dictionary of the direction, BUILD/data/SE/SE_general.zdb,
# compiled by dictc from the function-word and content-word sources with the
# catalogue and the paradigms. Included by the folder's CMakeLists.txt: it
# adds the file to ZELVO_SE_FILES.
set(SE_DICTIONARY_DIR ${CMAKE_CURRENT_SOURCE_DIR}/dictionary)
set(SE_CATALOGUE ${SE_DICTIONARY_DIR}/catalogue.txt)
set(SE_PARADIGM_SOURCES
  ${SE_DICTIONARY_DIR}/paradigm_header.txt
  ${SE_DICTIONARY_DIR}/paradigms_spanish.txt
  ${SE_DICTIONARY_DIR}/paradigms_english.txt)
# Source order is look-up order among entries of one headword.
set(SE_DICTIONARY_SOURCES
  ${SE_DICTIONARY_DIR}/core_numerals.txt
  ${SE_DICTIONARY_DIR}/core_function_words.txt
  ${SE_DICTIONARY_DIR}/core_verbs.txt
  ${SE_DICTIONARY_DIR}/core_adjectives.txt
  ${SE_DICTIONARY_DIR}/core_nouns.txt
  ${SE_DICTIONARY_DIR}/core_places.txt
  ${SE_DICTIONARY_DIR}/core_compounds.txt
  ${SE_DICTIONARY_DIR}/core_idioms.txt
  ${SE_DICTIONARY_DIR}/core_noun_groups.txt
  ${SE_DICTIONARY_DIR}/core_group_words.txt
  ${SE_DICTIONARY_DIR}/core_group_completion.txt
  ${SE_DICTIONARY_DIR}/core_dates.txt
  ${SE_DICTIONARY_DIR}/core_rule_codes.txt
  ${SE_DICTIONARY_DIR}/feature_senses.txt)
set(SE_GENERAL ${ZELVO_SE_DIR}/SE_general.zdb)
set(SE_PARADIGM_ARGS "")
foreach(source IN LISTS SE_PARADIGM_SOURCES)
  list(APPEND SE_PARADIGM_ARGS --paradigms ${source})
endforeach()
include(${CMAKE_CURRENT_SOURCE_DIR}/import/import.cmake)  # the imported lexicon, when installed
include(${CMAKE_CURRENT_SOURCE_DIR}/verb_letters/verb_letters.cmake)  # derived verb letters, with WordNet

add_custom_command(
  OUTPUT ${SE_GENERAL}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZELVO_SE_DIR}
  COMMAND dictc --features ${SE_CATALOGUE} ${SE_PARADIGM_ARGS} -o ${SE_GENERAL}
          ${SE_DICTIONARY_SOURCES}
  DEPENDS dictc ${SE_CATALOGUE} ${SE_PARADIGM_SOURCES} ${SE_DICTIONARY_SOURCES}
  COMMENT "Compiling the Spanish-to-English dictionary SE_general.zdb"
  VERBATIM)
list(APPEND ZELVO_SE_FILES ${SE_GENERAL})
