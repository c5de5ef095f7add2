# The Windows syntax check (tests/checks) compiles one list of sources for
# Windows on any system: the sources that only a Windows build compiles, named
# through zifarion_windows_sources, and the sources that every build compiles
# but that keep a part of their own for Windows, named through
# zifarion_windows_parts.
function(zifarion_windows_sources target)
    if(WIN32)
        target_sources(${target} PRIVATE ${ARGN})
    endif()
    zifarion_windows_parts(${target} ${ARGN})
endfunction()

function(zifarion_windows_parts target)
    list(TRANSFORM ARGN PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" OUTPUT_VARIABLE files)
    set_property(TARGET ${target} APPEND PROPERTY ZIFARION_WINDOWS_SOURCES ${files})
    set_property(GLOBAL APPEND PROPERTY ZIFARION_WINDOWS_TARGETS ${target})
endfunction()
