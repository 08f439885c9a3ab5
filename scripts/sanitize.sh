#!/usr/bin/env bash
# Builds the tests with sanitizers and runs them:
#  - AddressSanitizer + UndefinedBehaviorSanitizer: every unit and offscreen
#    test, in build-asan (or $LUMIO_ASAN_BUILD_DIR);
#  - ThreadSanitizer: the service tests (fetch, pictures, lookup, search,
#    speech, transport), which run requests on threads; the session's rules,
#    history and Anki export, and the history store, whose writes run on a
#    thread of their own; the window tests that wait for requests (jumps,
#    copied texts and typing among them); and the stand-in service's
#    connections and database swaps, in build-tsan (or $LUMIO_TSAN_BUILD_DIR).
# Usage: scripts/sanitize.sh [asan|tsan]...   (both when none is given)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${LUMIO_JOBS:-$(nproc)}
kinds=("$@")
[ ${#kinds[@]} -eq 0 ] && kinds=(asan tsan)

# Warnings are errors in the normal build only: gcc's flow warnings
# (-Warray-bounds and the like) misfire on sanitizer-instrumented code.
# -O1 -g1, as the sanitizers' own guides advise: line tables are all their
# reports need, and the instrumented -O2 -g build took twice as long.
# The benchmarks are not built: nothing here runs them.
configure() { # build-folder sanitizers
  cmake -S "$root" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIO_WERROR=OFF \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
    -DLUMIO_BUILD_BENCH=OFF "-DLUMIO_SANITIZE=$2" >/dev/null
}

for kind in "${kinds[@]}"; do
  case $kind in
  asan)
    build=${LUMIO_ASAN_BUILD_DIR:-$root/build-asan}
    configure "$build" "address;undefined"
    cmake --build "$build" -j "$jobs"
    # intercept_strndup=0: libxkbcommon-x11 (under the X server of the crash
    # tests) asks strndup for more than its unterminated buffer holds, which
    # the interceptor reports though strndup stops at the length given.
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:intercept_strndup=0"
    export LSAN_OPTIONS="suppressions=$root/scripts/sanitizers/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600 -LE e2e
    ;;
  tsan)
    build=${LUMIO_TSAN_BUILD_DIR:-$root/build-tsan}
    configure "$build" "thread"
    cmake --build "$build" -j "$jobs" --target service_tests session_tests window_tests server_tests settings_tests history_tests
    # intercept_tls_get_addr=0: with it, gcc 12's runtime computes a negative
    # size for the thread-local block of a library loaded later (libjpeg,
    # through Qt's image plugin) and dies in about one run in three.
    export TSAN_OPTIONS="intercept_tls_get_addr=0:halt_on_error=1:second_deadlock_stack=1:suppressions=$root/scripts/sanitizers/tsan.supp"
    export QT_QPA_PLATFORM=offscreen
    # The runtime still died once in CI, mapping shadow for a range of
    # terabytes as the first picture test began (after the image plugin had
    # loaded libjpeg, which has thread-local data of its own). Two things
    # take the chance out of it: libjpeg is loaded at the start, so its
    # thread-local block is part of every thread's static one, and the
    # layout is the same in every run (no address randomisation), so what
    # passes here passes in CI.
    tsan_run() { LD_PRELOAD=libjpeg.so.62 setarch "$(uname -m)" -R "$@"; }
    tsan_run "$build/tests/service_tests"
    tsan_run "$build/tests/session_tests" --gtest_filter='SessionRules*:SessionHistory*:AnkiExport*'
    tsan_run "$build/tests/history_tests" --gtest_filter='HistoryStore*:HistorySharing*'
    tsan_run "$build/tests/window_tests" --gtest_filter='LookupWiring*:WindowPictures*:Speak*:SearchCommands*:Typing*:CopiedText*'
    tsan_run "$build/tests/server_tests" --gtest_filter='Connections*:ServiceDatabase*:Store*'
    tsan_run "$build/tests/settings_tests" --gtest_filter='LastWordWriter*'
    ;;
  *)
    echo "usage: $0 [asan|tsan]..." >&2
    exit 2
    ;;
  esac
done
