# Build-time step of the install set: copies each built file that exists to its
# device name in DEST, and removes a copy whose built file is gone.
# COPIES: a file of "source|name" lines.
file(STRINGS "${COPIES}" pairs)
foreach(pair IN LISTS pairs)
  string(REPLACE "|" ";" fields "${pair}")
  list(GET fields 0 source)
  list(GET fields 1 name)
  if(EXISTS "${source}")
    file(COPY_FILE "${source}" "${DEST}/${name}" ONLY_IF_DIFFERENT)
  elseif(EXISTS "${DEST}/${name}")
    file(REMOVE "${DEST}/${name}")
  endif()
endforeach()
