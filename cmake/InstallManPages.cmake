# InstallManPages.cmake: run at install time. The man pages name the folders of the install,
# so they are filled in for the prefix the install (or the package) really uses, then compressed
# without a time stamp, as Debian's man pages are, and installed.
#
# Expects KELVARO_MAN_SOURCES (page templates), KELVARO_MAN_WORKDIR, KELVARO_MAN_MANDIR and the
# folders KELVARO_INSTALL_GAMEPACKDIR, KELVARO_INSTALL_DOCDIR relative to the prefix.
set(KELVARO_MAN_GAMEPACKDIR ${CMAKE_INSTALL_PREFIX}/${KELVARO_INSTALL_GAMEPACKDIR})
set(KELVARO_MAN_DOCDIR ${CMAKE_INSTALL_PREFIX}/${KELVARO_INSTALL_DOCDIR})
foreach(template ${KELVARO_MAN_SOURCES})
  get_filename_component(page ${template} NAME_WLE)   # kelvaro.6
  string(REGEX REPLACE "^.*\\." "" section ${page})  # 6
  configure_file(${template} ${KELVARO_MAN_WORKDIR}/${page} @ONLY)
  execute_process(COMMAND gzip -9nf ${KELVARO_MAN_WORKDIR}/${page} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on the man page ${page}")
  endif()
  file(INSTALL ${KELVARO_MAN_WORKDIR}/${page}.gz
    DESTINATION ${CMAKE_INSTALL_PREFIX}/${KELVARO_MAN_MANDIR}/man${section})
endforeach()
