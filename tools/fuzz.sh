#!/bin/sh
# Runs every libFuzzer target of the fuzz tree (`make fuzz`) for its share of
# a fixed total, one after the other, each on a fresh corpus seeded with every
# fixture file of the tests (src/**/testdata/, hex fixtures also as their
# bytes). Any crash, leak, timeout or sanitizer report of any target fails the
# run; the finding's input stays in <fuzz dir>/artifacts.
#
#   tools/fuzz.sh <fuzz build dir> <total seconds>
set -u
dir=$1
total=$2
root=$(cd "$(dirname "$0")/.." && pwd)
targets=$(find "$dir/fuzz" -maxdepth 1 -name '*_fuzz' -type f -perm -u+x 2>/dev/null | sort)
[ -n "$targets" ] || { echo "no fuzz targets in $dir/fuzz"; exit 1; }
count=$(echo "$targets" | wc -l)
share=$((total / count))
[ "$share" -ge 1 ] || share=1

seeds="$dir/seeds"
rm -rf "$seeds" "$dir/corpus" "$dir/artifacts" "$dir/logs"
mkdir -p "$seeds" "$dir/corpus" "$dir/artifacts" "$dir/logs"
find "$root/src" -path '*/testdata/*' -type f | sort | while read -r f; do
    name=$(echo "${f#"$root"/src/}" | tr '/' '_')
    cp "$f" "$seeds/$name"
    case $f in
    *.hex) perl -ne 's/#.*//; print pack("H*", join("", /([0-9A-Fa-f]{2})/g))' "$f" > "$seeds/$name.bin" ;;
    esac
done

echo "fuzzing $count targets for $share s each, seeded with $(ls "$seeds" | wc -l) fixture files"
failed=""
for t in $targets; do
    name=$(basename "$t")
    mkdir -p "$dir/corpus/$name"
    cp "$seeds"/* "$dir/corpus/$name/" 2>/dev/null
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions=$root/tools/lsan.supp QT_QPA_PLATFORM=offscreen \
        "$t" -max_total_time="$share" -timeout=20 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
            -print_final_stats=1 -artifact_prefix="$dir/artifacts/$name-" "$dir/corpus/$name" \
            > "$dir/logs/$name.log" 2>&1
    status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/logs/$name.log")
    if [ $status -eq 0 ]; then
        echo "  $name: ${runs:-?} runs, no findings"
    else
        echo "  $name: FAILED (status $status); the end of its log ($dir/logs/$name.log):"
        tail -n 60 "$dir/logs/$name.log" | sed 's/^/    /'
        failed="$failed $name"
    fi
done
if [ -n "$failed" ]; then
    echo "fuzzing found faults in:$failed (inputs in $dir/artifacts)"
    exit 1
fi
