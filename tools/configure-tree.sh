#!/bin/sh
# Makes the build tree <dir> with the compilers $CC and $CXX unless it is
# there already. CMake keeps the compilers of a tree's first configuration,
# so a tree made with other compilers (an older default, another CC) is
# removed and made again: the program built is always the one the compiler
# choice names.
#
#   CC=clang CXX=clang++ tools/configure-tree.sh <dir> <cmake arguments...>
set -eu
dir=$1
shift
: "${CC:?}" "${CXX:?}"
cache="$dir/CMakeCache.txt"
compiler_path() { readlink -f "$(command -v "$1")" 2>/dev/null || echo "$1"; }
cached_path() { sed -n "s/^$1:[A-Z]*=//p" "$cache" | head -n 1 | xargs -r readlink -f; }
if [ -f "$cache" ]; then
    if [ "$(cached_path CMAKE_C_COMPILER)" = "$(compiler_path "$CC")" ] &&
        [ "$(cached_path CMAKE_CXX_COMPILER)" = "$(compiler_path "$CXX")" ]; then
        [ -f "$dir/build.ninja" ] && exit 0
    else
        echo "$dir was made with other compilers: making it again with $CC and $CXX"
        rm -rf "$dir"
    fi
fi
exec cmake -S . -B "$dir" "$@"
