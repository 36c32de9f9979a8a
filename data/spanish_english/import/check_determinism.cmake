# cmake "-DIMPORT=importer;args" -DFIRST=SE_imported.txt -DSCRATCH=DIR -P check_determinism.cmake
# Runs the import again into SCRATCH and fails unless both its outputs have
# the same SHA-256 digests as the ones the build made (FIRST and beside it).
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(
  COMMAND ${IMPORT} -o ${SCRATCH}/SE_imported.txt --english-spanish ${SCRATCH}/ES_prepared.txt
          --report ${SCRATCH}/report.txt
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the second import failed (${status})")
endif()
get_filename_component(folder ${FIRST} DIRECTORY)
foreach(name IN ITEMS SE_imported.txt ES_prepared.txt)
  file(SHA256 ${folder}/${name} first)
  file(SHA256 ${SCRATCH}/${name} second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "two imports of ${name} differ: ${first} and ${second}")
  endif()
  message(STATUS "${name}: both imports ${first}")
endforeach()
