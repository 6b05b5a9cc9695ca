# Compiler settings every target of the project links through broadsider_options:
# C++17, warnings on, and the sanitizers when BROADSIDER_SANITIZE is set.
option(BROADSIDER_WERROR "Treat compiler warnings as errors" OFF)
option(BROADSIDER_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(broadsider_options INTERFACE)
target_compile_features(broadsider_options INTERFACE cxx_std_17)
target_compile_options(broadsider_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    $<$<BOOL:${BROADSIDER_WERROR}>:-Werror>)

if(BROADSIDER_SANITIZE)
    set(sanitizer_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(broadsider_options INTERFACE ${sanitizer_flags})
    target_link_options(broadsider_options INTERFACE ${sanitizer_flags})
endif()
