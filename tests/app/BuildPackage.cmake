# Builds the Debian package of a build tree into an empty folder:
#   cmake -DBUILD_DIR=... -DOUTPUT=... -DCPACK=... -P BuildPackage.cmake
# Without Debian's packaging tools nothing is built, and the package tests skip.
file(REMOVE_RECURSE "${OUTPUT}")
file(MAKE_DIRECTORY "${OUTPUT}")
foreach(tool dpkg-deb dpkg-shlibdeps)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
        message(STATUS "${tool} is not installed: no package built")
        return()
    endif()
endforeach()
execute_process(COMMAND "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${OUTPUT}"
                OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed (${result}):\n${log}")
endif()
