# The table files of the English-to-Spanish engine in ZELVO_ES_DIR, appended
# to ZELVO_ES_FILES: PREFIX.ES, TREE.ES and TREE2.ES (zelvo-tables-es, which
# loads each back with the engine's loaders), NAMES.ES (zelvo-tables, the
# framework's names writer) and ALGO.ES (copied). No FLEX file: the paradigms
# come from the dictionary database.
set(es_tables ${CMAKE_CURRENT_LIST_DIR})

# zelvo_es_table(TOOL tool OUTPUTS... ARGS args... SOURCE file)
function(zelvo_es_table)
  cmake_parse_arguments(T "" "TOOL;SOURCE" "OUTPUTS;ARGS" ${ARGN})
  list(TRANSFORM T_OUTPUTS PREPEND ${ZELVO_ES_DIR}/ OUTPUT_VARIABLE outputs)
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZELVO_ES_DIR}
    COMMAND ${T_TOOL} ${T_ARGS} ${es_tables}/${T_SOURCE} ${outputs}
    DEPENDS ${T_TOOL} ${es_tables}/${T_SOURCE}
    COMMENT "Writing ${T_OUTPUTS}"
    VERBATIM)
  set(ZELVO_ES_FILES ${ZELVO_ES_FILES} ${outputs} PARENT_SCOPE)
endfunction()

zelvo_es_table(TOOL zelvo-tables-es OUTPUTS PREFIX.ES ARGS prefix SOURCE prefix.txt)
zelvo_es_table(TOOL zelvo-tables-es OUTPUTS TREE.ES TREE2.ES ARGS endings SOURCE endings.txt)
zelvo_es_table(TOOL zelvo-tables OUTPUTS NAMES.ES ARGS names SOURCE names.txt)

# ALGO.ES is handed to a caller as it stands; the engine never reads it.
add_custom_command(
  OUTPUT ${ZELVO_ES_DIR}/ALGO.ES
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZELVO_ES_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${es_tables}/algo.txt ${ZELVO_ES_DIR}/ALGO.ES
  DEPENDS ${es_tables}/algo.txt
  VERBATIM)
list(APPEND ZELVO_ES_FILES ${ZELVO_ES_DIR}/ALGO.ES)
