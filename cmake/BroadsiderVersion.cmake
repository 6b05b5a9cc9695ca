# The version is written once, in project(VERSION major.minor.patch[.non-release]) at the
# top; everything that shows it is made from there. The build writes it into the
# header app/BroadsiderVersion.h (target broadsider_version) for the program, and into the
# AppStream file, the manual page and the package.
foreach(part MAJOR MINOR PATCH)
    if(PROJECT_VERSION_${part} STREQUAL "")
        message(FATAL_ERROR "project(VERSION ...) needs at least three numbers: major.minor.patch")
    endif()
endforeach()

# A version written with three numbers is a release: its non-release number is 0.
if(PROJECT_VERSION_TWEAK STREQUAL "")
    set(BROADSIDER_VERSION_NONRELEASE 0)
else()
    set(BROADSIDER_VERSION_NONRELEASE ${PROJECT_VERSION_TWEAK})
endif()
set(BROADSIDER_VERSION_TEXT
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.${BROADSIDER_VERSION_NONRELEASE}")

set(version_header_folder ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/app/BroadsiderVersion.h.in
               ${version_header_folder}/app/BroadsiderVersion.h @ONLY)
add_library(broadsider_version INTERFACE)
target_include_directories(broadsider_version INTERFACE ${version_header_folder})
