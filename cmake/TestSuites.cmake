# Each test binary runs as one process per test suite (the cases of one fixture or TEST group) instead of one
# process per case: a sanitized process takes a good part of a second just to start, and with hundreds of cases
# the start-ups cost more than the tests. A suite's cases come from one file and were written together, so they
# share a process safely; separate suites keep separate processes, as tests that read the game's registries
# rely on. The suites are listed from the built binary, so every case runs, and a failing one is named in the
# output. ./test -R Suite runs one suite; one case: build/release/tests_game --gtest_filter='Suite.Case'.

set(GAME_SUITE_TIMEOUT 600)

function(game_add_test_suites target)
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D "EXE=$<TARGET_FILE:${target}>" -D "OUT=${list_file}"
      -D "TIMEOUT=${GAME_SUITE_TIMEOUT}" -D "WORKDIR=${CMAKE_CURRENT_BINARY_DIR}"
      -P "${CMAKE_SOURCE_DIR}/cmake/ListTestSuites.cmake"
    BYPRODUCTS "${list_file}" VERBATIM)
  # Before the first build there is nothing to list: a stand-in test says so instead of a silent pass.
  file(WRITE "${include_file}"
    "if(EXISTS \"${list_file}\")\n  include(\"${list_file}\")\nelse()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
