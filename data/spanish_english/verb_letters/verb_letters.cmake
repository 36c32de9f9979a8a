# Verb letters derived from WordNet's verb frames (package wordnet-base) for
# the verbs of the Spanish-to-English dictionary (see README.md beside this
# file). Included by ../dictionary/dictionary.cmake after the import: with
# WordNet it puts the derived copies of core_verbs.txt and of the imported
# source in SE_DICTIONARY_SOURCES in their places; without it the sources
# stay as they are.
option(ZELVO_DERIVE_VERB_LETTERS "Derive verb letters from the installed package wordnet-base" ON)
set(SE_VERB_LETTERS_DIR ${CMAKE_CURRENT_LIST_DIR})

set(SE_WORDNET "")
if(ZELVO_DERIVE_VERB_LETTERS)
  zelvo_debian_package_folder(SE_WORDNET wordnet-base data.verb index.verb)
endif()
# The tests of whole sentences need both the imported words and their letters.
if(NOT SE_LEXICON_IMPORTED)
  zelvo_lexicon_header(SE OFF "${SE_IMPORT_REASON}")
elseif(NOT SE_WORDNET)
  zelvo_lexicon_header(SE OFF "no verb letters derived: wordnet-base is not installed or ZELVO_DERIVE_VERB_LETTERS is off")
else()
  zelvo_lexicon_header(SE ON "")
endif()
if(NOT SE_WORDNET)
  message(STATUS "Spanish-to-English verb letters: the hand entries alone (wordnet-base is not installed "
                 "or ZELVO_DERIVE_VERB_LETTERS is off)")
  return()
endif()
message(STATUS "Spanish-to-English verb letters: derived from the WordNet verb frames in ${SE_WORDNET}")

# zelvo_derive_verb_letters(SOURCE OUTPUT [ARGS...]): OUTPUT takes SOURCE's
# place in SE_DICTIONARY_SOURCES.
function(zelvo_derive_verb_letters source output)
  get_filename_component(name ${output} NAME_WE)
  add_custom_command(
    OUTPUT ${output}
    COMMAND zelvo-verb-letters --wordnet ${SE_WORDNET} ${SE_PARADIGM_ARGS} ${ARGN}
            --open-letters ${SE_VERB_LETTERS_DIR}/open_letters.txt
            --report ${CMAKE_CURRENT_BINARY_DIR}/${name}_report.txt -o ${output} ${source}
    DEPENDS zelvo-verb-letters ${source} ${SE_VERB_LETTERS_DIR}/open_letters.txt ${SE_WORDNET}/data.verb ${SE_WORDNET}/index.verb ${SE_PARADIGM_SOURCES}
    COMMENT "Deriving the verb letters of ${source}"
    VERBATIM)
  list(TRANSFORM SE_DICTIONARY_SOURCES REPLACE "^${source}$" ${output})
  set(SE_DICTIONARY_SOURCES ${SE_DICTIONARY_SOURCES} PARENT_SCOPE)
endfunction()

zelvo_derive_verb_letters(${SE_DICTIONARY_DIR}/core_verbs.txt ${CMAKE_CURRENT_BINARY_DIR}/SE_core_verbs_derived.txt)
if(SE_LEXICON_IMPORTED)
  zelvo_derive_verb_letters(${SE_IMPORTED} ${CMAKE_CURRENT_BINARY_DIR}/SE_imported_derived.txt --transitivity)
endif()
