# Install.cmake: where an install puts things, the one application id, and the version header.
include(GNUInstallDirs)

# Reverse-DNS id of the application: the name of its desktop file, metainfo and icons, and the
# desktop file name the game announces to the window system.
set(KELVARO_APP_ID se.dornhall.kelvaro)

option(KELVARO_GAMES_LAYOUT
  "Install as Debian's games are laid out: the game in games/, its data in share/games/kelvaro" ON)
if(KELVARO_GAMES_LAYOUT)
  set(KELVARO_INSTALL_GAMEDIR games)
  set(KELVARO_INSTALL_DATADIR ${CMAKE_INSTALL_DATAROOTDIR}/games/kelvaro)
else()
  set(KELVARO_INSTALL_GAMEDIR ${CMAKE_INSTALL_BINDIR})
  set(KELVARO_INSTALL_DATADIR ${CMAKE_INSTALL_DATAROOTDIR}/kelvaro)
endif()
set(KELVARO_INSTALL_GAMEPACKDIR ${KELVARO_INSTALL_DATADIR}/gamepacks)
# Programs that only kvx runs (kvx-play): not commands of their own, so not on the PATH.
set(KELVARO_INSTALL_HELPERDIR ${CMAKE_INSTALL_LIBEXECDIR}/kelvaro)
set(KELVARO_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/kelvaro)
foreach(dir KELVARO_INSTALL_GAMEDIR KELVARO_INSTALL_DATADIR KELVARO_INSTALL_HELPERDIR)
  if(IS_ABSOLUTE "${${dir}}")
    message(FATAL_ERROR "${dir} must be relative to the install prefix, not ${${dir}}")
  endif()
endforeach()

# The installed gamepack folder as seen from the game's own folder, so that an install, or a
# package unpacked anywhere, finds its packs without knowing its root.
file(RELATIVE_PATH KELVARO_GAMEPACKS_FROM_PROGRAM
  /${KELVARO_INSTALL_GAMEDIR} /${KELVARO_INSTALL_GAMEPACKDIR})
file(RELATIVE_PATH KELVARO_HELPERS_FROM_TOOL
  /${CMAKE_INSTALL_BINDIR} /${KELVARO_INSTALL_HELPERDIR})

configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in
  ${CMAKE_BINARY_DIR}/generated/kelvaro/version.h @ONLY)
add_library(kelvaro_version INTERFACE)
target_include_directories(kelvaro_version INTERFACE ${CMAKE_BINARY_DIR}/generated)

# Installs a program into `destination`. A stripped install (`cmake --install --strip`, and the
# package) also drops the compiler's .comment and .note sections, as Debian's own strip step does.
function(kelvaro_install_program target destination)
  install(TARGETS ${target} RUNTIME DESTINATION ${destination})
  find_program(KELVARO_OBJCOPY NAMES objcopy)
  if(KELVARO_OBJCOPY)
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${KELVARO_OBJCOPY}\" --remove-section=.comment --remove-section=.note
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/$<TARGET_FILE_NAME:${target}>\")
      endif()")
  endif()
endfunction()
