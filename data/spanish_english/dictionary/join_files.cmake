# cmake -DOUTPUT=FILE -DINPUTS="a;b;c" -P join_files.cmake
# Writes the inputs one after the other into OUTPUT (the paradigm source that
# dictc reads is the header and both languages' paradigms in one file).
file(WRITE ${OUTPUT} "")
foreach(input IN LISTS INPUTS)
  file(READ ${input} text)
  file(APPEND ${OUTPUT} "# ---- ${input}\n${text}")
endforeach()
