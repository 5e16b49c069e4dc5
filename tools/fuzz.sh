#!/bin/sh
# Runs every libFuzzer target of a build tree (<dir>/fuzz: the sanitized
# clang test tree, or the fuzz tree of `make fuzz`), JOBS at a time (CI: one
# per core it may use), each in one run:
#
#   1. its seeds, each input once, as libFuzzer loads its starting corpus:
#      every input fixture of the tests (src/**/testdata/, hex fixtures also
#      as their bytes; not the expected pictures of the drawing tests, in
#      testdata/**/pictures/ or as PNG files elsewhere in testdata/ outside
#      its fuzz/ folders, where a reader of pictures has its seeds: the
#      charts' and maps' fourteen, up to 79 KB, were half of some targets'
#      seed time), nor the golden texts of the comparison tests,
#      whose first line names QUARVO_WRITE_GOLDEN: no reader reads them, and
#      the largest, 127 KB of numbers, took 4 s in some targets and made
#      libFuzzer grow every target's new inputs to its size), among them every kept
#      finding of every reader (testdata/fuzz/<target>/ beside a fuzz
#      target: each input that once made a reader fail stays as a regression
#      seed);
#   2. then <seconds> of new inputs, counted from the end of its seeds (the
#      run is asked to end then, and libFuzzer prints its final figures).
#
# Any crash, leak, timeout (an input that runs over a minute; the sanitized
# test tree runs some seeds for seconds) or sanitizer report of any target
# fails the run. A failing input is kept in <dir>/fuzz-run/artifacts; one
# that is a seed is named as the seed (copy a new one into the reader's
# testdata/fuzz/<target>/ with its fix). Every target prints one line.
#
#   tools/fuzz.sh [-j <jobs>] <build dir> <seconds of new inputs per target>
#   tools/fuzz.sh [-j <jobs>] --share <seconds> <build dir>
#
# With --share the targets share <seconds> of the step's time for new
# inputs: each gets <seconds> x <jobs> / <targets> (at least 0.2 s), so the
# step stays as long as it is while targets are added (CI: .ci/run).
set -u
jobs=1
share=""
if [ "${1:-}" = "-j" ]; then
    jobs=$2
    shift 2
fi
if [ "${1:-}" = "--share" ]; then
    share=$2
    shift 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)

# One target (run by the loop below through xargs): prints one line, and the
# end of its log into <run>/failed/<target> when it fails.
if [ "${1:-}" = "--one" ]; then
    t=$2
    run=$3
    seconds=$4
    name=$(basename "$t")
    log="$run/logs/$name"
    export HOME="$run/home" XDG_CONFIG_HOME="$run/home/.config" TMPDIR="$run/home/tmp"
    export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 LSAN_OPTIONS=suppressions=$root/tools/lsan.supp
    # The end of the run is asked for with SIGUSR1, which libFuzzer answers
    # by finishing the input at hand and exiting with 0 and its figures.
    # SIGINT is not used: its handler allocates, and when it lands while the
    # target is inside the allocator the run deadlocks until the unit timeout
    # reports the target as hanging on an input it runs in milliseconds.
    # Every other status but 0 is a finding.
    mkdir -p "$run/corpus/$name"
    # There before the target opens it, for the wait below.
    : > "$log"
    t0=$(date +%s)
    # The first folder takes the new inputs worth keeping; the seeds stay as
    # they are. No -max_len: libFuzzer would cut every longer seed to it.
    "$t" -timeout=60 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
        -print_final_stats=1 -artifact_prefix="$run/artifacts/$name-" "$run/corpus/$name" "$run/seeds" \
        > "$log" 2>&1 &
    pid=$!
    # libFuzzer prints INITED once every seed has run.
    while kill -0 "$pid" 2>/dev/null && ! grep -q 'INITED' "$log"; do
        sleep 0.1
    done
    t1=$(date +%s)
    if grep -q 'INITED' "$log"; then
        sleep "$seconds"
        kill -USR1 "$pid" 2>/dev/null
    fi
    wait "$pid"
    status=$?
    t2=$(date +%s)
    seeds=$(sed -n 's/^INFO: seed corpus: files: \([0-9]*\).*/\1/p' "$log" | head -n 1)
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    if [ $status -eq 0 ]; then
        if grep -q 'INITED' "$log"; then
            echo "  $name: ${seeds:-?} seeds passed in $((t1 - t0)) s, ${runs:-?} runs in $((t2 - t1)) s of new inputs, no findings"
            exit 0
        fi
        status="$status before the end of its seeds"
    fi
    # The input libFuzzer kept (crash-, leak-, timeout-, oom-<sha1>), and the
    # seed it is, if it is one.
    artifact=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
    seed=""
    if [ -n "$artifact" ] && [ -f "$artifact" ]; then
        for s in "$run"/seeds/*; do
            if cmp -s "$artifact" "$s"; then
                seed=$s
                break
            fi
        done
    fi
    if [ -n "$seed" ]; then
        echo "  $name: FAILED on the seed ${seed##*/} (status $status)"
    elif [ -n "$artifact" ]; then
        echo "  $name: FAILED on a new input (status $status), kept in $artifact"
    else
        echo "  $name: FAILED (status $status), see $log"
    fi
    { echo "$name: the end of $log:"; tail -n 60 "$log"; } > "$run/failed/$name"
    exit 0
fi

dir=$1
seconds=${2:-}
# Each target is a link to the tree's one fuzz executable (quarvo_fuzzers),
# which runs the target it is started as.
targets=$(find -L "$dir/fuzz" -maxdepth 1 -name '*_fuzz' -type f -perm -u+x 2>/dev/null | sort)
[ -n "$targets" ] || { echo "no fuzz targets in $dir/fuzz"; exit 1; }
count=$(echo "$targets" | wc -l)
if [ -n "$share" ]; then
    seconds=$(awk -v t="$share" -v j="$jobs" -v n="$count" 'BEGIN { s = t * j / n; if (s < 0.2) s = 0.2; printf "%.1f", s }')
fi
[ -n "$seconds" ] || { echo "usage: $0 [-j <jobs>] <build dir> <seconds> | [-j <jobs>] --share <seconds> <build dir>"; exit 2; }

run="$(cd "$dir" && pwd)/fuzz-run"
rm -rf "$run"
mkdir -p "$run/seeds" "$run/corpus" "$run/artifacts" "$run/logs" "$run/failed" "$run/home/.config" "$run/home/tmp"
find "$root/src" -path '*/testdata/*' -type f ! -path '*/testdata/*pictures/*' \
    \( -path '*/testdata/fuzz/*' -o ! -name '*.png' \) | sort | while read -r f; do
    head -n 1 "$f" | grep -q 'QUARVO_WRITE_GOLDEN' && continue
    name=$(echo "${f#"$root"/src/}" | tr '/' '_')
    cp "$f" "$run/seeds/$name"
    case $f in
    *.hex) perl -ne 's/#.*//; print pack("H*", join("", /([0-9A-Fa-f]{2})/g))' "$f" > "$run/seeds/$name.bin" ;;
    esac
done

echo "fuzzing $count targets, $jobs at a time: each on its $(ls "$run/seeds" | wc -l) seeds, then $seconds s of new inputs"
t0=$(date +%s)
echo "$targets" | xargs -P "$jobs" -I '{}' sh "$0" --one '{}' "$run" "$seconds"
failed=$(ls "$run/failed")
echo "fuzzing: $(($(date +%s) - t0)) s"
if [ -n "$failed" ]; then
    for f in $failed; do sed 's/^/    /' "$run/failed/$f"; done
    echo "fuzzing found faults in:" $failed
    exit 1
fi
