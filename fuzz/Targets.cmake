# The fuzz targets; each has a seed corpus in fuzz/corpus/<target>/.
set(ZIFARION_FUZZ_TARGETS
    fuzz_profile_json
    fuzz_dates_and_integers
    fuzz_windows1251
    fuzz_read_modes
    fuzz_batch_line
)
