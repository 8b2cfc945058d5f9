# Package.cmake: the licence notes and changelog of an install, and the Debian package that
# `cpack -G DEB` makes from the build: Debian's games layout, section games, dependencies
# computed by dpkg-shlibdeps, stripped programs.
# The copyright file, in Debian's machine-readable format, from the notes of the gamepacks and
# of the resources.
set(copyright ${CMAKE_BINARY_DIR}/packaging/copyright)
# Made now: Ninja creates an output's folder itself, Make does not.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
set(credits ${PROJECT_SOURCE_DIR}/gamepacks/CREDITS ${PROJECT_SOURCE_DIR}/resources/CREDITS)
add_custom_command(OUTPUT ${copyright}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/make_copyright.py ${copyright} ${credits}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/make_copyright.py ${credits}
  COMMENT "Writing the copyright file" VERBATIM)
set(changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the changelog")
add_custom_target(package_notes ALL DEPENDS ${copyright} ${changelog})
install(FILES ${copyright} ${changelog} DESTINATION ${KELVARO_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME kelvaro)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Dornhall)
set(CPACK_PACKAGE_CONTACT "Dornhall <kelvaro@dornhall.se>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.dornhall.se/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font that stands in for Arial, loaded from the system rather than copied into the game.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
# Two packages of the same commit are identical: file times and the archive's own come from
# SOURCE_DATE_EPOCH, by default the last commit's time, or the date kept in the source where
# there is no repository (packaging/source-date-epoch).
configure_file(${CMAKE_CURRENT_LIST_DIR}/PackageDate.cmake.in ${CMAKE_BINARY_DIR}/PackageDate.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/PackageDate.cmake)
# Qt finds the Wayland platform in its own package; X11 comes with Qt's GUI library.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-droid-fallback")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "sliding-tile picture puzzle with chip music
Kelvaro! shows a picture cut into a grid of 3 x 3 up to 7 x 7 tiles with one
tile missing; slide the tiles back into place with the mouse or the arrow keys,
level after level, against a countdown in some gamepacks. Each level plays its
own chip-music song on the game's emulation of the YM2149 sound chip.

Four gamepacks come with the game, and the kvx tool builds your own from your
pictures and songs.")
include(CPack)
