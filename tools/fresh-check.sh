#!/bin/sh
# The fresh-machine check: runs CI (.ci/run, with CI=true) on a clean clone of
# the checkout's HEAD in a temporary folder, in an environment that holds
# nothing of this machine's own state, and names every test that passed only
# because of that state.
#
#   tools/fresh-check.sh [--cold] [--cores LIST] [--keep]
#
# The run's environment is emptied (env -i): only a plain PATH, CI=true and
# HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME, XDG_STATE_HOME and
# XDG_RUNTIME_DIR in empty folders of its own, so no setting, locale,
# variable or file of the developer's home reaches a test. Fontconfig sees
# only the fonts of the packages of tools/debian-packages.txt and of what
# they depend on, with a font cache of its own: a test that passes only with
# a font installed by hand fails here.
#
# A test that fails in that run is run again in the same tree with the
# developer's own environment and fonts; one that passes there is reported
# as depending on this machine. The exit status is the CI run's.
#
#   --cold        no compiler cache (CCACHE_DISABLE=1), as a new CI machine;
#                 without it the developer's ccache is reused, which changes
#                 only the build's time, never what is built
#   --cores LIST  the run on these cores only (taskset -c LIST, "0,1" for
#                 CI's two cores)
#   --keep        the temporary folder stays (else removed at the end when
#                 everything passed)
#
# Run it before ending a session or submitting a branch: committed work only
# (uncommitted changes are not in the clone, and the check says so).
set -eu
cold=0
cores=""
keep=0
while [ $# -gt 0 ]; do
    case $1 in
    --cold) cold=1 ;;
    --cores) cores=$2; shift ;;
    --keep) keep=1 ;;
    *) echo "usage: $0 [--cold] [--cores LIST] [--keep]" >&2; exit 2 ;;
    esac
    shift
done

checkout=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
if [ -n "$(git -C "$checkout" status --porcelain --untracked-files=no)" ]; then
    echo "fresh-check: uncommitted changes are not checked, only HEAD $(git -C "$checkout" rev-parse --short HEAD)"
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/quarvo-fresh.XXXXXX")
echo "fresh-check: $work"
git clone --quiet --no-hardlinks "$checkout" "$work/quarvo"
for d in home config data cache state runtime; do mkdir -p "$work/$d"; done
chmod 700 "$work/runtime"

# The font folders of the listed packages and everything they depend on.
python3 - "$checkout/tools/debian-packages.txt" "$work/fonts.conf" "$work/cache" <<'EOF'
import os, re, subprocess, sys
listed, conf, cache = sys.argv[1:4]
names = [l.split('#')[0].strip() for l in open(listed)]
names = [n for n in names if n]
out = subprocess.run(['dpkg-query', '-W', '-f', '${Package}\t${Status}\t${Depends}, ${Pre-Depends}\n'],
                     capture_output=True, text=True).stdout
installed, depends = set(), {}
for line in out.splitlines():
    pkg, status, deps = (line.split('\t') + ['', ''])[:3]
    if not status.endswith('installed'):
        continue
    installed.add(pkg)
    depends[pkg] = [[re.split(r'[\s(:]', a.strip())[0] for a in d.split('|')] for d in deps.split(',') if d.strip()]
seen, todo = set(), [n.split(':')[0] for n in names]
while todo:
    p = todo.pop()
    if p in seen or p not in installed:
        continue
    seen.add(p)
    for alternatives in depends.get(p, []):
        todo.extend(a for a in alternatives if a in installed)
folders = set()
for p in sorted(seen):
    files = subprocess.run(['dpkg-query', '-L', p], capture_output=True, text=True).stdout.split('\n')
    for f in files:
        if f.startswith('/usr/share/fonts/') and re.search(r'\.(ttf|otf|ttc|pfb|pcf(\.gz)?)$', f):
            folders.add(os.path.dirname(f))
with open(conf, 'w') as c:
    c.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n')
    for f in sorted(folders):
        c.write('  <dir>%s</dir>\n' % f)
    c.write('  <include ignore_missing="yes">/etc/fonts/conf.d</include>\n')
    c.write('  <cachedir>%s/fontconfig</cachedir>\n</fontconfig>\n' % cache)
print('fresh-check: fonts from %d folders of %d packages' % (len(folders), len(seen)))
EOF

if [ $cold -eq 1 ]; then
    cache_env="CCACHE_DISABLE=1"
else
    cache_env="CCACHE_DIR=$(ccache --get-config cache_dir 2>/dev/null || echo "$HOME/.cache/ccache")"
fi
pin=""
[ -n "$cores" ] && pin="taskset -c $cores"

status=0
(cd "$work/quarvo" &&
    env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin CI=true \
        HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" \
        FONTCONFIG_FILE="$work/fonts.conf" "$cache_env" \
        $pin sh .ci/run) 2>&1 | tee "$work/ci.log" || true
# tee hides the run's status; its last durations line carries it.
grep -q "exit status 0" "$work/ci.log" || status=1

failed="$work/quarvo/build/test/Testing/Temporary/LastTestsFailed.log"
if [ $status -ne 0 ] && [ -s "$failed" ]; then
    sed 's/^[0-9]*://' "$failed" >"$work/failed-fresh.txt"
    rm -f "$failed"
    names=$(sed 's/[][\\.*^$+?(){}|]/\\&/g' "$work/failed-fresh.txt" | paste -sd '|')
    echo "fresh-check: the failed tests again, with this machine's own environment and fonts:"
    (cd "$work/quarvo/build/test" && QT_QPA_PLATFORM=offscreen ctest -R "^($names)\$" >"$work/again.log" 2>&1) || true
    touch "$failed"
    sed 's/^[0-9]*://' "$failed" >"$work/failed-again.txt"
    while read -r t; do
        if grep -qxF "$t" "$work/failed-again.txt"; then
            echo "  fails here too: $t"
        else
            echo "  passes only with this machine's own state: $t"
        fi
    done <"$work/failed-fresh.txt"
fi
if [ $status -eq 0 ] && [ $keep -eq 0 ]; then
    rm -rf "$work"
else
    echo "fresh-check: the clone, its build and the logs stay in $work"
fi
exit $status
