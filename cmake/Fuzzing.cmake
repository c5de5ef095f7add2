# The fuzz targets need clang's libFuzzer, so they are built by clang in a
# build of their own, <build>/fuzz, as part of this build, for `make fuzz` to
# explore with. Their corpus replays in the test build (tests/CMakeLists.txt).
find_program(ZIFARION_CLANGXX NAMES clang++ clang++-14)
if(NOT ZIFARION_CLANGXX)
    message(WARNING "No clang++: the fuzz targets are not built or run")
    return()
endif()

include(ExternalProject)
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
