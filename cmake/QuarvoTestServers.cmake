# The database server suites: the database test binary registered once more
# per system, running only its cross-system tests against a server that a
# CTest fixture starts before and stops after (also when tests fail).
#
# quarvo_database_server_suites(<test target> <filter> [SUITE <name>]
#                               [SYSTEMS <system>...])
#
# The suites are named <name>_<system> (SUITE, default quarvo_database), one
# for each of SYSTEMS (default postgresql mariadb firebird odbc); the
# servers' fixtures are shared by every binary that runs against them, and
# the suites of one server run one after the other, as they share its tables.
#
# The servers' data lives in temporary folders; the build tree keeps only the
# state files (connection string, what stop needs) in testservers/. A server
# that cannot be started makes its suite print "SKIPPED", which CTest reports
# as skipped; under CI=true both the start and the suite fail instead.
function(quarvo_database_server_suites target filter)
  cmake_parse_arguments(QS "" "SUITE" "SYSTEMS" ${ARGN})
  if(NOT QS_SUITE)
    set(QS_SUITE quarvo_database)
  endif()
  if(NOT QS_SYSTEMS)
    set(QS_SYSTEMS postgresql mariadb firebird odbc)
  endif()
  set(state_dir "${CMAKE_BINARY_DIR}/testservers")
  set(scripts "${PROJECT_SOURCE_DIR}/tools/testservers")
  foreach(system ${QS_SYSTEMS})
    set(fixture "quarvo_testserver_${system}")
    if(NOT TEST ${fixture}_start)
      add_test(NAME ${fixture}_start COMMAND sh "${scripts}/${system}.sh" start "${state_dir}")
      add_test(NAME ${fixture}_stop COMMAND sh "${scripts}/${system}.sh" stop "${state_dir}")
      set_tests_properties(${fixture}_start PROPERTIES FIXTURES_SETUP ${fixture} TIMEOUT 180)
      set_tests_properties(${fixture}_stop PROPERTIES FIXTURES_CLEANUP ${fixture} TIMEOUT 60)
    endif()

    file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/test-home/config/${QS_SUITE}_${system}")
    add_test(NAME ${QS_SUITE}_${system} COMMAND ${target} --gtest_brief=1 "--gtest_filter=${filter}")
    # The Firebird client loads modules with initial-exec TLS; once the
    # binary's own thread-local data leaves too little of glibc's static TLS
    # reserve, they land in dynamic TLS, which LeakSanitizer cannot scan (its
    # tracer crashes at exit). A larger reserve keeps them static. The
    # client also loads and unloads its character-set module once a
    # connection; the sanitizer of clang 14 keeps stale dynamic TLS entries
    # of it, on which the tracer crashes too: it leaves __tls_get_addr
    # alone (intercept_tls_get_addr=0).
    set_tests_properties(${QS_SUITE}_${system} PROPERTIES
      FIXTURES_REQUIRED ${fixture}
      RESOURCE_LOCK ${fixture}
      SKIP_REGULAR_EXPRESSION "SKIPPED:"
      TIMEOUT 300
      ENVIRONMENT "GLIBC_TUNABLES=glibc.rtld.optional_static_tls=4096;HOME=${PROJECT_BINARY_DIR}/test-home;XDG_CONFIG_HOME=${PROJECT_BINARY_DIR}/test-home/config/${QS_SUITE}_${system};QUARVO_TEST_SERVER=${system};QUARVO_TEST_SERVER_STATE=${state_dir}/${system}.env;QUARVO_TEST_SERVER_SCRIPT=${scripts}/${system}.sh;QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/lsan.supp")
  endforeach()
endfunction()
