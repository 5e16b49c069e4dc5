#!/bin/sh
# The C++ sources of the checkout (`git ls-files '*.cpp' '*.h'`: every file
# committed or added, wherever it sits) in the checked-in .clang-format style.
#
#   tools/format.sh [-j <jobs>]          formats every file not in the style
#                                        (`make format`) and names each one
#   tools/format.sh [-j <jobs>] --check  changes nothing; lists the files not
#                                        in the style and fails if there are
#                                        any (`make format-check`, .ci/run)
#
# New files count once added (`git add`). The clang-format of the package list
# (tools/debian-packages.txt, Debian 12: clang-format 14) is the one CI uses:
# another version may lay out some lines differently.
set -u
jobs=$(nproc)
check=0
while [ $# -gt 0 ]; do
    case $1 in
    -j) jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    --check) check=1; shift ;;
    *) echo "usage: tools/format.sh [-j <jobs>] [--check]" >&2; exit 2 ;;
    esac
done
cd "$(dirname "$0")/.." || exit 1
command -v clang-format >/dev/null 2>&1 || {
    echo "clang-format is not installed (make deps installs it)" >&2
    exit 2
}

# The files clang-format would change, one a line.
unformatted=$(git ls-files -z '*.cpp' '*.h' | xargs -0 -r -P "$jobs" -n 100 sh -c \
    'clang-format --dry-run --Werror "$@" 2>&1 | sed -n "s/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p"' sh |
    sort -u)
[ -n "$unformatted" ] || exit 0
if [ $check -eq 1 ]; then
    echo "not in the checked-in .clang-format style (\`make format\` or tools/format.sh formats them):"
    echo "$unformatted" | sed 's/^/  /'
    exit 1
fi
echo "$unformatted" | tr '\n' '\0' | xargs -0 clang-format -i || exit 1
echo "formatted in the checked-in .clang-format style:"
echo "$unformatted" | sed 's/^/  /'
