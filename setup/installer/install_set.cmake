# The install set: the installer's folder BUILD/setup/ with `setup`, "setup.ini"
# and the platform folder of the device a new device root stands for (Pocket
# PC, ARM: BUILD/setup/Pocket/ARM/), holding the device files and their list
# files. This table is the one place that says what an installation holds; the
# file lists (.ini) are written from it, the registry lists (.reg) come from
# lists/ beside this file. Every list is written with CR LF line ends.
#
# A row: list | device file name | where the build makes it | comment.
#   target:T   the file of target T
#   build:P@T  the file P below the build tree, made by target T
#   text:X     a small file written here with the text X
# A row whose file the build does not make (yet) is still listed: the
# installer then reports it missing and goes on.
set(ZELVO_INSTALL_FILES
  "install|pzelvo.exe|target:pzelvo|the main program"
  "install|zelvoldb.dll|target:zelvoldb|the dictionary database"
  "install|libKELDS40.so|target:KELDS40|the language library"
  "install|uninstall.exe|target:Uninstall|the uninstaller"
  "install|pzlaunch.exe|target:pzlaunch|the launcher, in \\Windows"
  "install|tavrim.dll|text:Pocket Zelvo 4.0|application manager entry, \\Windows\\AppMgr\\Pocket Zelvo.dll"
  "install|zelvo.unl|text:Pocket Zelvo 4.0|application manager unload file, \\Windows\\Pocket Zelvo 4.0.unload"
  "installSE|SEXLAT32.DLL|target:SEXLAT32|the Spanish-to-English engine"
  "installSE|PREFIX.SE|build:data/SE/PREFIX.SE@zelvo_se_data|prefix table"
  "installSE|TREE.SE|build:data/SE/TREE.SE@zelvo_se_data|ending tree"
  "installSE|TREE2.SE|build:data/SE/TREE2.SE@zelvo_se_data|ending records"
  "installSE|LEXNOUN.SE|build:data/SE/LEXNOUN.SE@zelvo_se_data|noun-group automaton"
  "installSE|LEXADJ.SE|build:data/SE/LEXADJ.SE@zelvo_se_data|adjective-group automaton"
  "installSE|LEXVERB.SE|build:data/SE/LEXVERB.SE@zelvo_se_data|verb-group automaton"
  "installSE|LEXOMON.SE|build:data/SE/LEXOMON.SE@zelvo_se_data|homonym weights"
  "installSE|NAMES.SE|build:data/SE/NAMES.SE@zelvo_se_data|proper names"
  "installSE|ALGO.SE|build:data/SE/ALGO.SE@zelvo_se_data|algorithm notes"
  "installSE|SE_general.zdb|build:data/SE/SE_general.zdb@zelvo_se_data|the general dictionary"
  # The E-S direction ships neither a FLEX nor an ALGO file, even where the
  # build makes one: its engine then answers E_FAIL for the ALGO data.
  "installES|ESXLAT32.DLL|target:ESXLAT32|the English-to-Spanish engine"
  "installES|PREFIX.ES|build:data/ES/PREFIX.ES@zelvo_es_data|prefix table"
  "installES|TREE.ES|build:data/ES/TREE.ES@zelvo_es_data|ending tree"
  "installES|TREE2.ES|build:data/ES/TREE2.ES@zelvo_es_data|ending records"
  "installES|NAMES.ES|build:data/ES/NAMES.ES@zelvo_es_data|proper names"
  "installES|ES_general.zdb|build:data/ES/ES_general.zdb@zelvo_es_data|the general dictionary"
  "installES|ES_imported.zdb|build:data/ES/ES_imported.zdb@zelvo_es_data|the imported lexicon"
  "installHelp|zelvo.htc|build:help/zelvo.htc@zelvo_help|help of the main program"
  "installHelp|pzlaunch.htc|build:help/pzlaunch.htc@zelvo_help|help of the launcher"
  "installHelp|nebrix.htp|build:help/nebrix.htp@zelvo_help|help on the launcher's settings"
)
# Every component has both lists, also those without files.
set(ZELVO_INSTALL_LISTS install installSE installES installSEextra installESextra installHelp)
set(ZELVO_INSTALL_LIST_TITLES
  "Pocket Zelvo kernel files" "Pocket Zelvo S-E modules" "Pocket Zelvo E-S modules"
  "Pocket Zelvo S-E additional dictionaries (none in this release)"
  "Pocket Zelvo E-S additional dictionaries (none in this release)" "Help files")

set(ZELVO_SETUP_DIR ${CMAKE_BINARY_DIR}/setup)
set(ZELVO_INSTALL_SET_DIR ${ZELVO_SETUP_DIR}/Pocket/ARM)
# The deferred call below runs in the top folder's scope: it reads its inputs
# from global properties.
foreach(name IN ITEMS ZELVO_INSTALL_FILES ZELVO_INSTALL_LISTS ZELVO_INSTALL_LIST_TITLES ZELVO_SETUP_DIR
                      ZELVO_INSTALL_SET_DIR)
  set_property(GLOBAL PROPERTY ${name} "${${name}}")
endforeach()
set_property(GLOBAL PROPERTY ZELVO_INSTALL_REG_SOURCES ${CMAKE_CURRENT_LIST_DIR}/lists)
set_property(GLOBAL PROPERTY ZELVO_INSTALL_SET_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/copy_install_set.cmake)

# Writes a text with CR LF line ends, only when it changed.
function(zelvo_write_crlf file text)
  file(CONFIGURE OUTPUT ${file} CONTENT "${text}" @ONLY NEWLINE_STYLE CRLF)
endfunction()

# The file list of each component, and the copies the build makes: "source|name" lines.
function(zelvo_install_set_rows set_dir out_copies out_producers)
  get_property(rows GLOBAL PROPERTY ZELVO_INSTALL_FILES)
  get_property(lists GLOBAL PROPERTY ZELVO_INSTALL_LISTS)
  get_property(titles GLOBAL PROPERTY ZELVO_INSTALL_LIST_TITLES)
  foreach(list title IN ZIP_LISTS lists titles)
    set(text_${list} " ${title}: one file a line, its name up to the first blank.\n")
  endforeach()
  set(copies "")
  set(producers "")
  foreach(row IN LISTS rows)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 list)
    list(GET fields 1 name)
    list(GET fields 2 from)
    list(GET fields 3 comment)
    string(APPEND text_${list} "${name} ${comment}\n")
    set(producer "")
    if(from MATCHES "^target:(.+)$")
      set(producer ${CMAKE_MATCH_1})
      set(built "$<TARGET_FILE:${CMAKE_MATCH_1}>")
    elseif(from MATCHES "^build:([^@]+)@(.+)$")
      set(producer ${CMAKE_MATCH_2})
      set(built "${CMAKE_BINARY_DIR}/${CMAKE_MATCH_1}")
    elseif(from MATCHES "^text:(.*)$")
      zelvo_write_crlf(${set_dir}/${name} "${CMAKE_MATCH_1}\n")
    endif()
    if(producer AND TARGET ${producer})
      string(APPEND copies "${built}|${name}\n")
      list(APPEND producers ${producer})
    endif()
  endforeach()
  foreach(list IN LISTS lists)
    zelvo_write_crlf(${set_dir}/${list}.ini "${text_${list}}")
  endforeach()
  set(${out_copies} "${copies}" PARENT_SCOPE)
  set(${out_producers} "${producers}" PARENT_SCOPE)
endfunction()

# Runs once every target of the build is known, so that rows can name targets
# of folders configured after this one.
function(zelvo_lay_out_install_set)
  get_property(setup_dir GLOBAL PROPERTY ZELVO_SETUP_DIR)
  get_property(set_dir GLOBAL PROPERTY ZELVO_INSTALL_SET_DIR)
  get_property(reg_sources GLOBAL PROPERTY ZELVO_INSTALL_REG_SOURCES)
  get_property(script GLOBAL PROPERTY ZELVO_INSTALL_SET_SCRIPT)
  get_property(lists GLOBAL PROPERTY ZELVO_INSTALL_LISTS)
  file(MAKE_DIRECTORY ${set_dir})
  zelvo_write_crlf(${setup_dir}/setup.ini
    "; What the installer installs: the two language letters of the product.\n[Info]\nPrefixX=S\nPrefixY=E\nExtraDicts=0\n")
  zelvo_install_set_rows(${set_dir} copies producers)
  foreach(list IN LISTS lists)
    file(READ ${reg_sources}/${list}.reg reg)
    zelvo_write_crlf(${set_dir}/${list}.reg "${reg}")
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${reg_sources}/${list}.reg)
  endforeach()
  # The built files are copied at build time, by a script that skips the ones
  # a producer did not make and removes copies whose file is gone.
  set(copy_list ${CMAKE_BINARY_DIR}/install_set_copies.txt)
  file(GENERATE OUTPUT ${copy_list} CONTENT "${copies}")
  add_custom_target(zelvo_install_set ALL
    COMMAND ${CMAKE_COMMAND} -DCOPIES=${copy_list} -DDEST=${set_dir} -P ${script}
    COMMENT "Laying out the install set in ${set_dir}"
    VERBATIM)
  if(producers)
    list(REMOVE_DUPLICATES producers)
    add_dependencies(zelvo_install_set ${producers})
  endif()
  if(TARGET setup)
    add_dependencies(zelvo_install_set setup)
  endif()
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL zelvo_lay_out_install_set)
