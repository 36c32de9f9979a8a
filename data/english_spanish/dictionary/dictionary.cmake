# The general dictionary of the direction, BUILD/data/ES/ES_general.zdb (the
# core dictionary, number 0, with the paradigm data), compiled by dictc from
# the sources with the catalogue and the paradigms. Included by the folder's
# CMakeLists.txt: it adds the file to ZELVO_ES_FILES.
set(ES_DICTIONARY_DIR ${CMAKE_CURRENT_SOURCE_DIR}/dictionary)
set(ES_CATALOGUE ${ES_DICTIONARY_DIR}/catalogue.txt)
set(ES_PARADIGM_SOURCES
  ${ES_DICTIONARY_DIR}/paradigm_header.txt
  ${ES_DICTIONARY_DIR}/paradigms_english.txt
  ${ES_DICTIONARY_DIR}/paradigms_spanish.txt)
# Source order is look-up order among entries of one headword.
set(ES_DICTIONARY_SOURCES
  ${ES_DICTIONARY_DIR}/core_auxiliaries.txt
  ${ES_DICTIONARY_DIR}/core_verbs.txt
  ${ES_DICTIONARY_DIR}/core_nouns.txt
  ${ES_DICTIONARY_DIR}/core_adjectives.txt
  ${ES_DICTIONARY_DIR}/core_phrases.txt
  ${ES_DICTIONARY_DIR}/core_lexical.txt
  ${ES_DICTIONARY_DIR}/core_morphology.txt
  ${ES_DICTIONARY_DIR}/core_lookup.txt
  ${ES_DICTIONARY_DIR}/core_numbers.txt
  ${ES_DICTIONARY_DIR}/core_reduced.txt
  ${ES_DICTIONARY_DIR}/core_groups.txt
  ${ES_DICTIONARY_DIR}/core_articles.txt
  ${ES_DICTIONARY_DIR}/core_prepositions.txt
  ${ES_DICTIONARY_DIR}/core_hyphens.txt
  ${ES_DICTIONARY_DIR}/core_dates.txt
  ${ES_DICTIONARY_DIR}/core_number_words.txt
  ${ES_DICTIONARY_DIR}/core_date_names.txt
  ${ES_DICTIONARY_DIR}/core_time_words.txt
  ${ES_DICTIONARY_DIR}/core_slash.txt
  ${ES_DICTIONARY_DIR}/core_noun_groups.txt
  ${ES_DICTIONARY_DIR}/core_clitics.txt
  ${ES_DICTIONARY_DIR}/core_function_words.txt
  ${ES_DICTIONARY_DIR}/core_relatives.txt
  ${ES_DICTIONARY_DIR}/core_infinitive_clauses.txt
  ${ES_DICTIONARY_DIR}/core_estar_complements.txt
  ${ES_DICTIONARY_DIR}/core_adverbials.txt
  ${ES_DICTIONARY_DIR}/core_comparisons.txt
  ${ES_DICTIONARY_DIR}/core_gapped_expressions.txt
  ${ES_DICTIONARY_DIR}/core_phrasal_verbs.txt
  ${ES_DICTIONARY_DIR}/core_place_names.txt
  ${ES_DICTIONARY_DIR}/core_main_pass_words.txt
  ${ES_DICTIONARY_DIR}/core_ing_words.txt
  ${ES_DICTIONARY_DIR}/core_connectors.txt)
set(ES_GENERAL ${ZELVO_ES_DIR}/ES_general.zdb)
set(ES_PARADIGM_ARGS "")
foreach(source IN LISTS ES_PARADIGM_SOURCES)
  list(APPEND ES_PARADIGM_ARGS --paradigms ${source})
endforeach()
include(${CMAKE_CURRENT_SOURCE_DIR}/import/import.cmake OPTIONAL)

add_custom_command(
  OUTPUT ${ES_GENERAL}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZELVO_ES_DIR}
  COMMAND dictc --features ${ES_CATALOGUE} ${ES_PARADIGM_ARGS} -o ${ES_GENERAL}
          ${ES_DICTIONARY_SOURCES}
  DEPENDS dictc ${ES_CATALOGUE} ${ES_PARADIGM_SOURCES} ${ES_DICTIONARY_SOURCES}
  COMMENT "Compiling the English-to-Spanish dictionary ES_general.zdb"
  VERBATIM)
list(APPEND ZELVO_ES_FILES ${ES_GENERAL})
