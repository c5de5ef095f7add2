# The fuzz targets and their sources; each has a seed corpus in fuzz/corpus/<target>/.
set(ZIFARION_FUZZ_TARGETS
    fuzz_profile_json
    fuzz_dates_and_integers
    fuzz_windows1251
    fuzz_read_modes
    fuzz_batch_line
    fuzz_people_csv
    fuzz_register_open
)
set(ZIFARION_FUZZ_SOURCES_fuzz_profile_json FuzzProfileJson.cpp)
set(ZIFARION_FUZZ_SOURCES_fuzz_dates_and_integers FuzzDatesAndIntegers.cpp)
set(ZIFARION_FUZZ_SOURCES_fuzz_windows1251 FuzzWindows1251.cpp)
set(ZIFARION_FUZZ_SOURCES_fuzz_read_modes FuzzReadModes.cpp)
set(ZIFARION_FUZZ_SOURCES_fuzz_batch_line FuzzBatchLine.cpp)
set(ZIFARION_FUZZ_SOURCES_fuzz_people_csv FuzzPeopleCsv.cpp)
set(ZIFARION_FUZZ_SOURCES_fuzz_register_open FuzzRegisterOpen.cpp)
