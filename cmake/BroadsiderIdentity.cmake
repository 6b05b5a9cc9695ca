# Who makes the program and what it is called, written once here; everything that shows
# them is made from here. The build writes them into the header app/ProgramIdentity.h
# (target broadsider_identity) for the program, and into the desktop entry, the AppStream
# file, the icons' installed names, the manual page, the changelog and the package.
set(BROADSIDER_ORGANISATION "Vantor Software")
set(BROADSIDER_APPLICATION_NAME "Vantor Broadsider")
# The desktop entry's, the icon's and the AppStream component's id.
set(BROADSIDER_APPLICATION_ID example.vantor_software.Broadsider)
# The executable's name and the package's, and the folder the program keeps its files
# in: its pictures under share/games/, its documents under share/doc/, the player's
# files under $XDG_DATA_HOME and $XDG_CONFIG_HOME.
set(BROADSIDER_SHORT_NAME broadsider)
# The sides, in pixels, of the icon's pictures, resources/icons/broadsider-<side>.png.
set(BROADSIDER_ICON_SIZES 16 32 48 64 128 256)

# The maker's addresses stay where the About and licence windows read them,
# ui/dialogs/MakerSettings.h; the desktop files and the package read them from there.
file(STRINGS ${PROJECT_SOURCE_DIR}/ui/dialogs/MakerSettings.h maker_settings REGEX "constexpr char")
foreach(setting WebSite SupportEmail)
    if(NOT maker_settings MATCHES "${setting}\\[\\] = \"([^\"]+)\"")
        message(FATAL_ERROR "MakerSettings.h holds no ${setting}")
    endif()
    set(maker_${setting} ${CMAKE_MATCH_1})
endforeach()
set(BROADSIDER_WEB_SITE ${maker_WebSite})
set(BROADSIDER_SUPPORT_EMAIL ${maker_SupportEmail})

list(JOIN BROADSIDER_ICON_SIZES ", " BROADSIDER_ICON_SIZES_CODE)
set(identity_header_folder ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/app/ProgramIdentity.h.in
               ${identity_header_folder}/app/ProgramIdentity.h @ONLY)
add_library(broadsider_identity INTERFACE)
target_include_directories(broadsider_identity INTERFACE ${identity_header_folder})
