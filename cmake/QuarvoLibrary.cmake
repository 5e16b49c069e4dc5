# quarvo_library(<name> DIR <folder> [DEPENDS <targets...>] [PCH <header>]
#                [TEST_DEPENDS <targets...>] [TEST_SHARDS <n>] [OWN_TEST_MAIN]
#                [EXCLUDE <subfolders...>])
#
# One static library per layout folder. Sources are the folder's *.cpp files
# (recursively) except *_test.cpp, *_bench.cpp and *_fuzz.cpp; the tests form
# one GoogleTest binary <name>_test, each benchmark file its own binary, and
# in the fuzz tree (QUARVO_FUZZ) and the sanitized clang test tree
# (QUARVO_TEST_FUZZ) each fuzz file a libFuzzer target <build>/fuzz/<file>
# of the tree's one fuzz executable (quarvo_fuzz_executable).
#
# The test binary is registered with CTest as <name>, or with TEST_SHARDS n
# as the n tests <name>/0 ... <name>/n-1, each running every n-th test case
# (GoogleTest's sharding), so that `ctest -j` spreads one long binary over
# every core without a second build. With OWN_TEST_MAIN the test binary takes
# its main from TEST_DEPENDS (the widget tests' main creates the application)
# instead of GoogleTest's. EXCLUDE names subfolders of DIR that are
# libraries of their own. The CTest names end up in <name>_TESTS
# for the caller's own test properties.
#
# With QUARVO_UNITY_KB n (> 0) the library and its test binary compile
# their sources in batches of about n kB of source each (one translation
# unit a batch; the sources in their folder order, the target's sources
# split into as many equal batches as the budget needs). Most of a file's
# compile time is what it shares with its neighbours: the headers (Qt,
# GoogleTest, our own), the templates they instantiate and the code
# generated for them. Each batch pays that once (a batch of one small file
# took 1 to 2 s), the rest grows with its source. The batches are sized by
# source size rather than by count of files, since a count left batches of
# one small file beside batches of sixteen large ones (the README's CI
# section has the figures). A source another target adds as well
# (target_sources) keeps the batch of the target that globbed it and
# compiles alone in the other.
# Every tree batches the same way, so a source that leans on an include of
# its neighbour fails in CI as it would in `make run`. File-local names
# must therefore be unique within a library: a clash is a compile error,
# never a silent change.
function(quarvo_unity target)
  if(NOT QUARVO_UNITY_KB GREATER 0)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(total 0)
  set(cpp_sources "")
  foreach(src IN LISTS sources)
    if(src MATCHES "\\.cpp$")
      file(SIZE "${src}" size)
      math(EXPR total "${total} + ${size}")
      list(APPEND cpp_sources "${src}")
    endif()
  endforeach()
  # n equal batches, n the fewest within the budget.
  math(EXPR budget "${QUARVO_UNITY_KB} * 1000")
  math(EXPR batches "(${total} + ${budget} - 1) / ${budget}")
  if(batches LESS 1)
    set(batches 1)
  endif()
  set(done 0)
  set(batch 0)
  foreach(src IN LISTS cpp_sources)
    # A source starts the next batch once its batch holds its share.
    math(EXPR share "(${batch} + 1) * ${total} / ${batches}")
    if(done GREATER_EQUAL share)
      math(EXPR batch "${batch} + 1")
    endif()
    file(SIZE "${src}" size)
    math(EXPR done "${done} + ${size}")
    set_property(SOURCE "${src}" PROPERTY UNITY_GROUP "${target}_${batch}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# quarvo_fixed_address(<target>): a test or fuzz executable is linked at a
# fixed address (-no-pie; its code stays position-independent, as Qt asks).
# A position-independent executable carries a dynamic relocation for every
# pointer in its data, and the sanitizers' and coverage's tables are
# pointers: a quarter of a sanitized test binary (108 of 408 MB of the
# program's tests), written by every link and applied at every start. The
# program itself stays position-independent.
function(quarvo_fixed_address target)
  target_link_options(${target} PRIVATE -no-pie)
endfunction()

# quarvo_test_code(<target>): the tests' own code (test binaries, their
# support libraries and their precompiled headers) in the sanitized tree
# carries no debug information (-g0; the libraries keep their line tables,
# -g1). A sanitizer report still names every frame, and the frames of the
# libraries' sources, where the faults are, with file and line; a test's
# own frame has its function (the test's name) without a line, and
# GoogleTest's failures name their lines from the source as before. The
# test batches compiled 15 % faster, and they are half of the tree's
# compile time.
function(quarvo_test_code target)
  if(QUARVO_SANITIZE)
    target_compile_options(${target} PRIVATE -g0)
  endif()
endfunction()

# quarvo_test_tmp_folder(<var>): the temporary folder of the unit tests.
# Where the machine has a memory file system (/dev/shm), this tree's own
# folder there (named by a hash of the tree's path, user-only), made empty by
# the CTest fixture quarvo_test_tmp before the tests and removed after them:
# the tests' SQLite databases and files no longer wait for the disk on every
# commit (quarvo_database ran a third faster). Otherwise <build>/test-home/tmp,
# as `make test` makes it.
function(quarvo_test_tmp_folder var)
  get_property(folder GLOBAL PROPERTY QUARVO_TEST_TMP_FOLDER)
  if(NOT folder)
    set(folder "${PROJECT_BINARY_DIR}/test-home/tmp")
    execute_process(COMMAND test -d /dev/shm -a -w /dev/shm RESULT_VARIABLE not_writable)
    if(not_writable EQUAL 0)
      string(MD5 tree_hash "${PROJECT_BINARY_DIR}")
      string(SUBSTRING "${tree_hash}" 0 12 tree_hash)
      set(folder "/dev/shm/quarvo-tests-${tree_hash}")
      add_test(NAME quarvo_test_tmp_setup
               COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -P "${PROJECT_SOURCE_DIR}/cmake/QuarvoTestTmp.cmake")
      add_test(NAME quarvo_test_tmp_cleanup COMMAND ${CMAKE_COMMAND} -E rm -rf "${folder}")
      set_tests_properties(quarvo_test_tmp_setup PROPERTIES FIXTURES_SETUP quarvo_test_tmp)
      set_tests_properties(quarvo_test_tmp_cleanup PROPERTIES FIXTURES_CLEANUP quarvo_test_tmp)
      set_property(GLOBAL PROPERTY QUARVO_TEST_TMP_FIXTURE ON)
    endif()
    set_property(GLOBAL PROPERTY QUARVO_TEST_TMP_FOLDER "${folder}")
  endif()
  set(${var} "${folder}" PARENT_SCOPE)
endfunction()

# quarvo_test_tmp_required(<tests...>): the tests need the folder of
# quarvo_test_tmp_folder made first.
function(quarvo_test_tmp_required)
  get_property(fixture GLOBAL PROPERTY QUARVO_TEST_TMP_FIXTURE)
  if(fixture)
    set_tests_properties(${ARGN} PROPERTIES FIXTURES_REQUIRED quarvo_test_tmp)
  endif()
endfunction()

# The shared precompiled headers, one target per kind, built once and reused
# by every library without a header of its own (lib: Qt Core/Gui and the
# standard library; uilib: those and Qt Widgets) and by every test binary
# (test: GoogleTest, Qt Core/Gui and the standard library; uitest: those and
# the Qt Widgets and Qt Test headers). The test files' compile time is mostly code
# generation, but each batch parsed GoogleTest and Qt again (a quarter of
# its time). The shared target carries only the definitions every test
# binary has as well, so that the header stays valid for all of them.
function(quarvo_shared_pch kind)
  set(pch_target quarvo_${kind}_pch)
  if(TARGET ${pch_target})
    return()
  endif()
  add_library(${pch_target} OBJECT EXCLUDE_FROM_ALL "${PROJECT_SOURCE_DIR}/cmake/pch/pch_anchor.cpp")
  target_link_libraries(${pch_target} PRIVATE Qt6::Core Qt6::Gui)
  target_include_directories(${pch_target} PRIVATE "${PROJECT_SOURCE_DIR}/src")
  if(kind MATCHES "test$")
    target_link_libraries(${pch_target} PRIVATE GTest::gtest)
  endif()
  if(kind MATCHES "^ui")
    target_link_libraries(${pch_target} PRIVATE Qt6::Widgets)
  endif()
  if(kind STREQUAL "uitest")
    # Qt Test's header includes its network part when Qt Network is linked,
    # as it is for every widget library (through the foundation).
    target_link_libraries(${pch_target} PRIVATE Qt6::Test Qt6::Network)
  endif()
  target_precompile_headers(${pch_target} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch/${kind}_pch.h")
  if(kind MATCHES "lib$")
    quarvo_fuzz_coverage(${pch_target})
  else()
    quarvo_test_code(${pch_target})
  endif()
endfunction()

# quarvo_reuse_test_pch(<target> <prefix>): the target compiles with the
# shared test header of its kind (<prefix>test) and links what that header
# includes. The widget kind includes <QTest>: a target reaching it only
# through the header (clang takes the header whatever the definitions; g++
# refuses it without Qt Test's QT_TESTCASE_BUILDDIR and then finds no
# <QTest> on its include path) links Qt Test itself.
function(quarvo_reuse_test_pch target prefix)
  quarvo_shared_pch(${prefix}test)
  target_precompile_headers(${target} REUSE_FROM quarvo_${prefix}test_pch)
  if(prefix STREQUAL "ui")
    target_link_libraries(${target} PRIVATE Qt6::Test Qt6::Network)
  endif()
endfunction()

# quarvo_fuzz_coverage(<target>): in the test tree with fuzz targets
# (QUARVO_TEST_FUZZ), the target's code carries the coverage that libFuzzer
# steers by (QUARVO_TEST_FUZZ_COVERAGE): the libraries, their precompiled
# headers and the fuzz targets, never the tests' own code. The test binaries
# link the sanitizers' empty callbacks for it.
function(quarvo_fuzz_coverage target)
  if(QUARVO_TEST_FUZZ)
    target_compile_options(${target} PRIVATE ${QUARVO_TEST_FUZZ_COVERAGE})
  endif()
endfunction()

function(quarvo_library name)
  cmake_parse_arguments(QL "OWN_TEST_MAIN" "DIR;PCH;TEST_SHARDS" "DEPENDS;TEST_DEPENDS;EXCLUDE" ${ARGN})
  set(dir "${CMAKE_CURRENT_SOURCE_DIR}/${QL_DIR}")
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(lib_sources "")
  set(test_sources "")
  set(bench_sources "")
  set(support_sources "")
  set(fuzz_sources "")
  foreach(sub IN LISTS QL_EXCLUDE)
    list(FILTER all_sources EXCLUDE REGEX "^${dir}/${sub}/")
  endforeach()
  foreach(src IN LISTS all_sources)
    if(src MATCHES "/testsupport/")
      list(APPEND support_sources "${src}")
    elseif(src MATCHES "_test\\.cpp$")
      list(APPEND test_sources "${src}")
    elseif(src MATCHES "_bench\\.cpp$")
      list(APPEND bench_sources "${src}")
    elseif(src MATCHES "_fuzz\\.cpp$")
      list(APPEND fuzz_sources "${src}")
    else()
      list(APPEND lib_sources "${src}")
    endif()
  endforeach()
  add_library(${name} STATIC ${lib_sources})
  set_property(GLOBAL APPEND PROPERTY QUARVO_LIBRARY_TARGETS ${name})
  quarvo_unity(${name})
  quarvo_fuzz_coverage(${name})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${QL_DEPENDS})
  if("Qt6::Widgets" IN_LIST QL_DEPENDS)
    set(pch_prefix ui)
  else()
    set(pch_prefix "")
  endif()
  if(QL_PCH)
    target_precompile_headers(${name} PRIVATE "${dir}/${QL_PCH}")
  else()
    quarvo_shared_pch(${pch_prefix}lib)
    target_precompile_headers(${name} REUSE_FROM quarvo_${pch_prefix}lib_pch)
  endif()

  # Helpers for the tests of this library and of the libraries after it.
  if(QUARVO_TESTS AND support_sources)
    add_library(${name}_testsupport STATIC ${support_sources})
    target_link_libraries(${name}_testsupport PUBLIC ${name} GTest::gtest)
    quarvo_test_code(${name}_testsupport)
    target_compile_definitions(${name}_testsupport PRIVATE
      QUARVO_MESSAGES_TSV="${PROJECT_SOURCE_DIR}/src/foundation/resources/messages.tsv")
    # The test binaries' header: each of these files parsed GoogleTest and Qt
    # on its own (3 to 5 s a file).
    quarvo_reuse_test_pch(${name}_testsupport "${pch_prefix}")
  endif()

  if(QUARVO_TESTS AND test_sources)
    add_executable(${name}_test ${test_sources})
    quarvo_unity(${name}_test)
    quarvo_fixed_address(${name}_test)
    quarvo_test_code(${name}_test)
    target_link_libraries(${name}_test PRIVATE ${name} ${QL_TEST_DEPENDS} GTest::gtest)
    if(NOT QL_OWN_TEST_MAIN)
      target_link_libraries(${name}_test PRIVATE GTest::gtest_main)
    endif()
    if(TARGET ${name}_testsupport)
      target_link_libraries(${name}_test PRIVATE ${name}_testsupport)
    endif()
    # libjpeg, which Qt's JPEG plugin opens (images, PDF output), keeps
    # thread-local data: opened at run time it lives in dynamic TLS, which
    # the leak checker of the sanitized tree misreads at exit (its tracer
    # crashes after every test passed). Linked, it is loaded at start and
    # its TLS is static.
    if(QUARVO_SANITIZE AND QUARVO_JPEG_LIBRARY)
      target_link_libraries(${name}_test PRIVATE "-Wl,--push-state,--no-as-needed" ${QUARVO_JPEG_LIBRARY}
                            "-Wl,--pop-state")
    endif()
    target_compile_definitions(${name}_test PRIVATE QUARVO_TESTDATA="${dir}/testdata")
    quarvo_reuse_test_pch(${name}_test "${pch_prefix}")
    # A home, a configuration folder and a temporary folder of the build
    # tree: a test that forgets its own guard writes there, never into the
    # user's settings, keys or a temporary folder another checkout shares.
    # The temporary folder is this tree's own folder in memory where there
    # is one (quarvo_test_tmp_folder).
    set(test_home "${PROJECT_BINARY_DIR}/test-home")
    file(MAKE_DIRECTORY "${test_home}/.config" "${test_home}/tmp")
    quarvo_test_tmp_folder(test_tmp)
    # Each CTest entry (each shard too) has a settings folder of its own:
    # the settings file is shared by the processes that use one folder, and
    # a test erasing its section in one shard took the value another shard's
    # test had just written.
    set(test_env
      "HOME=${test_home};TMPDIR=${test_tmp};QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/lsan.supp")
    if(NOT QL_TEST_SHARDS OR QL_TEST_SHARDS LESS 2)
      add_test(NAME ${name} COMMAND ${name}_test --gtest_brief=1)
      file(MAKE_DIRECTORY "${test_home}/config/${name}")
      set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "${test_env};XDG_CONFIG_HOME=${test_home}/config/${name}")
      set(tests ${name})
      quarvo_test_tmp_required(${name})
    else()
      # No COST here: CTest takes a test's duration from its cost data only
      # for a test whose COST is 0, so a fixed cost would rank the shards
      # below every measured test on every run (see tools/ctest-costs.txt).
      math(EXPR last "${QL_TEST_SHARDS} - 1")
      set(tests "")
      foreach(i RANGE ${last})
        add_test(NAME ${name}/${i} COMMAND ${name}_test --gtest_brief=1)
        file(MAKE_DIRECTORY "${test_home}/config/${name}-${i}")
        set_tests_properties(${name}/${i} PROPERTIES ENVIRONMENT
          "${test_env};XDG_CONFIG_HOME=${test_home}/config/${name}-${i};GTEST_TOTAL_SHARDS=${QL_TEST_SHARDS};GTEST_SHARD_INDEX=${i}")
        list(APPEND tests ${name}/${i})
      endforeach()
      quarvo_test_tmp_required(${tests})
    endif()
    set(${name}_TESTS ${tests} PARENT_SCOPE)
  endif()

  # The fuzz targets of the library, compiled into an object library of
  # their own (reusing the library's precompiled header) and linked into the
  # one libFuzzer executable of the tree (quarvo_fuzz_executable), each under
  # a name of its own. Only that executable links libFuzzer's main; the
  # libraries carry its coverage (the fuzz tree's flags, or
  # quarvo_fuzz_coverage in the test tree). The fuzz tree builds a library
  # only when the fuzz executable links it.
  if(QUARVO_FUZZ)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
  if((QUARVO_FUZZ OR QUARVO_TEST_FUZZ) AND fuzz_sources)
    # The library's targets compile as one translation unit, as its batches
    # do (11 of the foundation's in 5 s instead of 14 s), each target's
    # entry point renamed around its include.
    set(batch "")
    foreach(src IN LISTS fuzz_sources)
      get_filename_component(fname "${src}" NAME_WE)
      string(APPEND batch "#define LLVMFuzzerTestOneInput QuarvoFuzz_${fname}\n#include \"${src}\"\n"
                          "#undef LLVMFuzzerTestOneInput\n")
      set_property(GLOBAL APPEND PROPERTY QUARVO_FUZZ_TARGETS ${fname})
    endforeach()
    set(batch_file "${PROJECT_BINARY_DIR}/generated/fuzz/${name}_fuzzers.cpp")
    file(CONFIGURE OUTPUT "${batch_file}" CONTENT "// generated by quarvo_library\n${batch}")
    add_library(${name}_fuzzers OBJECT "${batch_file}")
    target_link_libraries(${name}_fuzzers PRIVATE ${name})
    quarvo_fuzz_coverage(${name}_fuzzers)
    if(QL_PCH)
      target_precompile_headers(${name}_fuzzers REUSE_FROM ${name})
    else()
      target_precompile_headers(${name}_fuzzers REUSE_FROM quarvo_${pch_prefix}lib_pch)
    endif()
    set_property(GLOBAL APPEND PROPERTY QUARVO_FUZZ_OBJECT_LIBRARIES ${name}_fuzzers)
    set_property(GLOBAL APPEND PROPERTY QUARVO_FUZZ_LIBRARIES ${name})
  endif()

  if(QUARVO_BENCH)
    foreach(src IN LISTS bench_sources)
      get_filename_component(bname "${src}" NAME_WE)
      add_executable(${bname} "${src}")
      target_link_libraries(${bname} PRIVATE ${name} benchmark::benchmark benchmark::benchmark_main)
    endforeach()
  endif()
endfunction()

# quarvo_fuzz_executable(): called after the last library. The one libFuzzer
# executable of the tree, <build>/fuzz/quarvo_fuzzers, holds every fuzz
# target (*_fuzz.cpp, its LLVMFuzzerTestOneInput renamed to
# QuarvoFuzz_<target>; a library's targets compile as one unit, so their
# file-local names must differ as in the library's batches), and
# <build>/fuzz/<target> is a symbolic link to it: the executable runs the
# target its command names. One link of all libraries instead of one per
# target: the targets' links were a sixth of the test tree's build and
# half its size on disk (88 executables of 30 to 420 MB). `--target
# <target>` builds it.
function(quarvo_fuzz_executable)
  get_property(targets GLOBAL PROPERTY QUARVO_FUZZ_TARGETS)
  if(NOT targets)
    return()
  endif()
  get_property(objects GLOBAL PROPERTY QUARVO_FUZZ_OBJECT_LIBRARIES)
  get_property(libraries GLOBAL PROPERTY QUARVO_FUZZ_LIBRARIES)
  set(declarations "")
  set(entries "")
  foreach(t IN LISTS targets)
    string(APPEND declarations "extern \"C\" int QuarvoFuzz_${t}(const std::uint8_t*, std::size_t);\n")
    string(APPEND entries "    {\"${t}\", &QuarvoFuzz_${t}},\n")
  endforeach()
  set(table "${PROJECT_BINARY_DIR}/generated/QuarvoFuzzTargets.inc")
  file(CONFIGURE OUTPUT "${table}" CONTENT "${declarations}\nconst TQuarvoFuzzTarget QuarvoFuzzTargets[] = {\n${entries}};\n")
  add_executable(quarvo_fuzzers "${PROJECT_SOURCE_DIR}/cmake/fuzz/QuarvoFuzzers.cpp")
  target_include_directories(quarvo_fuzzers PRIVATE "${PROJECT_BINARY_DIR}/generated")
  target_link_libraries(quarvo_fuzzers PRIVATE ${objects} ${libraries})
  target_link_options(quarvo_fuzzers PRIVATE -fsanitize=fuzzer)
  quarvo_fixed_address(quarvo_fuzzers)
  set_target_properties(quarvo_fuzzers PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/fuzz")
  # The links are made here, the executable by the build; links of targets
  # that are gone go with them.
  set(dir "${PROJECT_BINARY_DIR}/fuzz")
  file(GLOB old_links LIST_DIRECTORIES false "${dir}/*_fuzz")
  if(old_links)
    file(REMOVE ${old_links})
  endif()
  file(MAKE_DIRECTORY "${dir}")
  foreach(t IN LISTS targets)
    file(CREATE_LINK quarvo_fuzzers "${dir}/${t}" SYMBOLIC)
    add_custom_target(${t})
    add_dependencies(${t} quarvo_fuzzers)
  endforeach()
endfunction()

# quarvo_rank_unmeasured_tests(): called after the last test of the folder.
# A test tools/ctest-costs.txt does not name yet (a new library's, a new
# shard, a new server suite) would start after every named one, and a long
# one would then run alone at the end of `ctest -j`: it gets the largest cost
# of the file, so that it starts among the first. Once the file names it
# (copied from a run's CTestCostData.txt), its measured duration ranks it.
function(quarvo_rank_unmeasured_tests)
  if(NOT QUARVO_TESTS)
    return()
  endif()
  file(STRINGS "${PROJECT_SOURCE_DIR}/tools/ctest-costs.txt" cost_lines REGEX "^[^ ]+ [0-9]+ [0-9.]+$")
  set(named_tests "")
  set(largest_cost 0)
  foreach(line IN LISTS cost_lines)
    string(REPLACE " " ";" fields "${line}")
    list(GET fields 0 test)
    list(GET fields 2 cost)
    list(APPEND named_tests "${test}")
    if(cost GREATER largest_cost)
      set(largest_cost ${cost})
    endif()
  endforeach()
  get_property(all_tests DIRECTORY PROPERTY TESTS)
  set(unnamed_tests "")
  foreach(test IN LISTS all_tests)
    if(NOT test IN_LIST named_tests)
      set_tests_properties(${test} PROPERTIES COST ${largest_cost})
      list(APPEND unnamed_tests ${test})
    endif()
  endforeach()
  if(unnamed_tests)
    list(JOIN unnamed_tests " " unnamed_list)
    message(STATUS "Tests without a duration in tools/ctest-costs.txt, started first: ${unnamed_list}")
  endif()
endfunction()
