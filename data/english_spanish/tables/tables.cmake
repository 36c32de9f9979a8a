# The table files of the English-to-Spanish engine in ZELVO_ES_DIR, appended
# to ZELVO_ES_FILES: PREFIX.ES, TREE.ES and TREE2.ES (zelvo-tables-es, which
# loads each back with the engine's loaders), NAMES.ES (zelvo-tables, the
# framework's names writer). No FLEX file: the paradigms come from the
# dictionary database; no ALGO file: the direction ships none.
set(es_tables ${CMAKE_CURRENT_LIST_DIR})

# zelvo_es_table(TOOL tool OUTPUTS... ARGS args... SOURCE file)
macro(zelvo_es_table)
  zelvo_data_table(FILES ZELVO_ES_FILES DIR ${ZELVO_ES_DIR} SOURCE_DIR ${es_tables} ${ARGN})
endmacro()

zelvo_es_table(TOOL zelvo-tables-es OUTPUTS PREFIX.ES ARGS prefix SOURCE prefix.txt)
zelvo_es_table(TOOL zelvo-tables-es OUTPUTS TREE.ES TREE2.ES ARGS endings SOURCE endings.txt)
zelvo_es_table(TOOL zelvo-tables OUTPUTS NAMES.ES ARGS names SOURCE names.txt)

