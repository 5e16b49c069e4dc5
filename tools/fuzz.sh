#!/bin/sh
# Runs every libFuzzer target of a build tree (<dir>/fuzz: the sanitized
# clang test tree, or the fuzz tree of `make fuzz`), JOBS at a time:
#
#   1. on its seeds, each input once: every fixture file of the tests
#      (src/**/testdata/, hex fixtures also as their bytes), among them every
#      kept finding of every reader (testdata/fuzz/<target>/ beside a fuzz
#      target: each input that once made a reader fail stays as a regression
#      seed);
#   2. on new inputs for <seconds> (on top of the time the seeds take), with
#      a fresh corpus made of those seeds.
#
# Any crash, leak, timeout (an input that runs over a minute; the sanitized
# test tree runs some seeds for seconds) or sanitizer report of any target
# fails the run;
# the log names the seed, or the new input stays in <dir>/fuzz-run/artifacts
# (copy it into the reader's testdata/fuzz/<target>/ with its fix).
#
#   tools/fuzz.sh [-j <jobs>] <build dir> <seconds of new inputs per target>
set -u
jobs=1
if [ "${1:-}" = "-j" ]; then
    jobs=$2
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
    limits="-timeout=60 -rss_limit_mb=2048 -malloc_limit_mb=1024"
    t0=$(date +%s)
    # shellcheck disable=SC2086
    "$t" $limits "$run"/seeds/* > "$log.seeds" 2>&1
    status=$?
    t1=$(date +%s)
    seeds=$(grep -c '^Executed ' "$log.seeds")
    if [ $status -ne 0 ]; then
        seed=$(sed -n 's/^Running: //p' "$log.seeds" | tail -n 1)
        echo "  $name: FAILED on the seed ${seed##*/} (status $status)"
        { echo "$name: its seed $seed, the end of $log.seeds:"; tail -n 60 "$log.seeds"; } > "$run/failed/$name"
        exit 0
    fi
    mkdir -p "$run/corpus/$name"
    cp "$run"/seeds/* "$run/corpus/$name/"
    # libFuzzer counts its total time from its start, the seeds included.
    # shellcheck disable=SC2086
    "$t" $limits -max_total_time=$((seconds + t1 - t0 + 1)) -print_final_stats=1 \
        -artifact_prefix="$run/artifacts/$name-" "$run/corpus/$name" > "$log" 2>&1
    status=$?
    t2=$(date +%s)
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    if [ $status -eq 0 ]; then
        echo "  $name: $seeds seeds passed, ${runs:-?} runs in $((t2 - t1)) s of new inputs, no findings"
    else
        echo "  $name: FAILED on a new input (status $status), kept in $run/artifacts"
        { echo "$name: the end of $log:"; tail -n 60 "$log"; } > "$run/failed/$name"
    fi
    exit 0
fi

dir=$1
seconds=$2
targets=$(find "$dir/fuzz" -maxdepth 1 -name '*_fuzz' -type f -perm -u+x 2>/dev/null | sort)
[ -n "$targets" ] || { echo "no fuzz targets in $dir/fuzz"; exit 1; }
count=$(echo "$targets" | wc -l)

run="$(cd "$dir" && pwd)/fuzz-run"
rm -rf "$run"
mkdir -p "$run/seeds" "$run/corpus" "$run/artifacts" "$run/logs" "$run/failed" "$run/home/.config" "$run/home/tmp"
find "$root/src" -path '*/testdata/*' -type f | sort | while read -r f; do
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
