# Sources that only a Windows build compiles. Every one is named through
# zifarion_windows_sources, which keeps them in one list so that the Windows
# syntax check (tests/checks) compiles each of them on any system.
function(zifarion_windows_sources target)
    if(WIN32)
        target_sources(${target} PRIVATE ${ARGN})
    endif()
    list(TRANSFORM ARGN PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" OUTPUT_VARIABLE files)
    set_property(TARGET ${target} APPEND PROPERTY ZIFARION_WINDOWS_SOURCES ${files})
    set_property(GLOBAL APPEND PROPERTY ZIFARION_WINDOWS_TARGETS ${target})
endfunction()
