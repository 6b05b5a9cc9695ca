# Where the program's pictures live: a resources folder under the data directory, found
# at run time from the executable's own folder. The build tree mirrors the installed
# layout beside build/app, so one rule finds the folder in both.
set(BROADSIDER_RESOURCES_INSTALL_DIR "${CMAKE_INSTALL_DATADIR}/broadsider/resources")
file(RELATIVE_PATH BROADSIDER_RESOURCES_FROM_BINDIR
    "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}"
    "${CMAKE_INSTALL_PREFIX}/${BROADSIDER_RESOURCES_INSTALL_DIR}")
get_filename_component(BROADSIDER_RESOURCES_BUILD_DIR
    "${PROJECT_BINARY_DIR}/app/${BROADSIDER_RESOURCES_FROM_BINDIR}" ABSOLUTE)
