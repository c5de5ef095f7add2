# The fuzz targets need clang's libFuzzer, so they are built by clang in a
# build of their own, build/fuzz, as part of this build. Each replays its
# corpus as a test, so a regression on those inputs fails `make test`;
# `make fuzz` explores for new ones.
find_program(ZIFARION_CLANGXX NAMES clang++ clang++-14)
if(NOT ZIFARION_CLANGXX)
    message(WARNING "No clang++: the fuzz targets are not built or run")
    return()
endif()

include(ExternalProject)
include(${PROJECT_SOURCE_DIR}/fuzz/Targets.cmake)
set(ZIFARION_FUZZ_BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz)
ExternalProject_Add(zifarion_fuzz
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${ZIFARION_FUZZ_BINARY_DIR}
    CMAKE_ARGS
        -DCMAKE_CXX_COMPILER=${ZIFARION_CLANGXX}
        -DCMAKE_BUILD_TYPE=RelWithDebInfo
        -DZIFARION_FUZZ=ON
        -DZIFARION_WERROR=${ZIFARION_WERROR}
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
)

foreach(target IN LISTS ZIFARION_FUZZ_TARGETS)
    add_test(NAME ${target}
        COMMAND ${PROJECT_SOURCE_DIR}/fuzz/run-fuzzer ${ZIFARION_FUZZ_BINARY_DIR}/bin/${target} 0
            ${CMAKE_BINARY_DIR}/fuzz-work)
    set_tests_properties(${target} PROPERTIES TIMEOUT 120 LABELS fuzz)
endforeach()
