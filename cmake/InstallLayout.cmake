# Where an install puts things under its prefix, laid out as Debian lays out games: the
# program in games/, its pictures in share/games/broadsider/, the manual page in
# section 6 and the package's documents in share/doc/broadsider/. The same layout serves
# every prefix, the package's /usr and make install's /usr/local alike.
#
# The program finds its pictures from its own folder, so the build tree mirrors the
# installed layout beside build/app, and one rule finds the folder in both.
set(BROADSIDER_PROGRAM_INSTALL_DIR games)
set(BROADSIDER_RESOURCES_INSTALL_DIR "${CMAKE_INSTALL_DATADIR}/games/${BROADSIDER_SHORT_NAME}")
set(BROADSIDER_MANUAL_INSTALL_DIR "${CMAKE_INSTALL_MANDIR}/man6")
set(BROADSIDER_DOCUMENTS_INSTALL_DIR "${CMAKE_INSTALL_DATADIR}/doc/${BROADSIDER_SHORT_NAME}")

file(RELATIVE_PATH BROADSIDER_RESOURCES_FROM_BINDIR
    "${CMAKE_INSTALL_PREFIX}/${BROADSIDER_PROGRAM_INSTALL_DIR}"
    "${CMAKE_INSTALL_PREFIX}/${BROADSIDER_RESOURCES_INSTALL_DIR}")
get_filename_component(BROADSIDER_RESOURCES_BUILD_DIR
    "${PROJECT_BINARY_DIR}/app/${BROADSIDER_RESOURCES_FROM_BINDIR}" ABSOLUTE)
