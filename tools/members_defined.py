#!/usr/bin/env python3
"""Every member function a class declares out of line is defined in its library.

    tools/members_defined.py HEADER CLASS ARCHIVE [NM]

Reads the class body in HEADER, takes each member function declared there
without an inline body (neither "= default", "= delete" nor "= 0"), and
fails (exit status 1, one line per name) on each name that ARCHIVE (a
static library) defines no member function of. A member declared and never
defined compiles against the header and fails only when someone calls it,
at link time in another library; this finds it while nobody calls it yet.
Overloads count by name.
"""
import re
import subprocess
import sys


def class_body(text, name):
    m = re.search(r'\nclass\s+' + re.escape(name) + r'\b[^;{]*\{', text)
    if not m:
        sys.exit(f"members_defined: no class {name}")
    depth, i = 1, m.end()
    while depth:
        depth += {'{': 1, '}': -1}.get(text[i], 0)
        i += 1
    return text[m.end():i - 1]


def declared_out_of_line(body, name):
    body = re.sub(r'//[^\n]*', '', body)
    body = re.sub(r'/\*.*?\*/', '', body, flags=re.S)
    flat, depth = [], 0
    for c in body:
        if c == '{':
            depth += 1
            if depth == 1:
                flat.append('@BODY;')
        elif c == '}':
            depth -= 1
        elif depth == 0:
            flat.append(c)
    names = set()
    for decl in ''.join(flat).split(';'):
        decl = decl.strip()
        if '(' not in decl or decl.endswith('@BODY'):
            continue
        decl = decl.replace('@BODY', '').strip()
        decl = re.sub(r'^(public|protected|private)\s*:', '', decl).strip()
        if re.search(r'=\s*(default|delete|0)\s*$', decl):
            continue
        if decl.startswith(('friend', 'using', 'typedef', 'Q_', 'QUARVO_', 'enum', 'struct', 'class')):
            continue
        # The name is the word before the first parenthesis outside a default argument.
        m = re.search(r'(~?\w+|operator\s*[^\s(]+)\s*\(', decl.split('=')[0])
        if m and (not m.group(1).startswith('~') or m.group(1) == '~' + name):
            names.add(m.group(1))
    return names


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    header, name, archive = sys.argv[1:4]
    nm = sys.argv[4] if len(sys.argv) == 5 else 'nm'
    names = declared_out_of_line(class_body(open(header, encoding='utf-8').read(), name), name)
    symbols = subprocess.run([nm, '-C', '--defined-only', archive], capture_output=True, text=True,
                             check=True).stdout
    defined = set(re.findall(r' [TW] ' + re.escape(name) + r'::(~?\w+|operator\S+)\(', symbols))
    missing = sorted(names - defined)
    for m in missing:
        print(f"{header}: {name}::{m} is declared but not defined in {archive}")
    print(f"members_defined: {len(names)} members of {name} declared, {len(missing)} not defined")
    return 1 if missing else 0


if __name__ == '__main__':
    sys.exit(main())
