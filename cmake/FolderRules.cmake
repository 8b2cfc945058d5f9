# The folders of the source tree and the folders each may include from (besides itself). The
# configure step reads every source's #include "folder/..." lines and stops on one that the
# table does not allow, so that the layout in the README stays what the code does. `kelvaro` is
# the generated version header; tests/, bench/ and fuzz/ may use anything.
set(kelvaro_folder_rules
  "board:"
  "gamepack:"
  "lha:platform/base"
  "picture:"
  "platform/base:"
  "platform/audio:"
  "platform/desktop:platform/base kelvaro"
  "music:lha platform/audio"
  "progress:platform/base"
  "packbuild:gamepack lha music picture platform/base"
  "solver:platform/base"
  "session:board gamepack progress"
  "settings:platform/desktop"
  "dialogs:settings progress gamepack packbuild picture platform/base platform/desktop kelvaro"
  "game:session settings dialogs board gamepack music packbuild picture progress solver platform/base platform/audio platform/desktop kelvaro"
  "tools:gamepack lha music packbuild picture platform/base kelvaro")

function(kelvaro_check_folder_rules)
  set(violations "")
  foreach(rule ${kelvaro_folder_rules})
    string(REPLACE ":" ";" parts "${rule}")
    list(GET parts 0 folder)
    list(LENGTH parts count)
    set(allowed ${folder})
    if(count GREATER 1)
      list(GET parts 1 uses)
      string(REPLACE " " ";" uses "${uses}")
      list(APPEND allowed ${uses})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    foreach(source ${sources})
      file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
      foreach(line ${includes})
        string(REGEX MATCH "\"([a-z_]+)/([a-z_]+)" _ "${line}")
        set(target ${CMAKE_MATCH_1})
        if(target STREQUAL "platform")
          set(target "platform/${CMAKE_MATCH_2}")
        endif()
        list(FIND allowed ${target} found)
        if(found EQUAL -1)
          file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${source})
          string(APPEND violations "\n  ${shown}: ${line} (${folder}/ may use: ${allowed})")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(violations)
    message(FATAL_ERROR "Includes outside the folder table (cmake/FolderRules.cmake):${violations}")
  endif()
endfunction()

kelvaro_check_folder_rules()
