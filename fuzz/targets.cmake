# The fuzz harnesses: fuzz/<name>.cpp, each with its seed corpus and reproducers in
# fuzz/corpus/<name>/. Read by fuzz/CMakeLists.txt (the libFuzzer build, `make fuzz NAME`) and by
# tests/CMakeLists.txt (the replay of every corpus file in the normal build). One line: the
# Makefile reads it too.
set(TAMBLIN_FUZZ_TARGETS session deep_link crypto xml remote_config content_json store_records campaign image)
