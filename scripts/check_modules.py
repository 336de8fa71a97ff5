#!/usr/bin/env python3
"""Fails on any module source (experiments/<area>/<module>/) that is not written in the module
dialect of experiments/README.md, with file:line and the rule it breaks:

  raw-class       a raw engine::Class<...> / Record<...> row: register with kit::RegisterThin,
                  kit::ClassOf or kit::RecordOf, which take the name from the module
  hand-instance   a hand-written `static ... Ref<X> instance`, or a static Ref a class holds to its own
                  kind under any name (`splitInstance`, `instanc`): a Lab::Thin class has its own
  kit-thin        kit::Thin<...> used directly: declare classes with Lab::Thin<...>
  bare-thin       a Thin<...> that is not Lab::Thin (an alias, `using kit::Thin`, a Thin of the module's own)
  lab-struct      a hand-written module description (`kName`): use kit::Module<kModule, Settings>
  module-name     kModule missing from LabFrame.h / Frame.h, or not the folder's module.json "module"
                  and namespace, or kit::Module not given kModule
  typed-namespace the module's namespace typed in a string ("DCMotor.X")
  own-helper      Register.cpp with a helper of its own (a template, an anonymous namespace, a macro)
  own-show        a null-safe Show(GameObject, bool) of the module's own: use kit::Show
  own-find        a find-inactive-by-name of the module's own: use kit::FindAny
  step-literal    a guidance step or tour card named by a literal in a call: declare it once as a
                  Lab::Step / Lab::Card constant, which the scene's load checks
  step-by-number  a guidance step or tour card addressed by its position (anywhere in experiments/)

The kit (experiments/kit/<family>/) is held to own-show, own-find and step-by-number.

Pairs still to migrate are listed in scripts/module_dialect_allow.txt ("<area>/<module> <rule>", or
"kit/<family> <rule>"); a listed pair that no longer fires fails too, so the list only shrinks.

    python3 scripts/check_modules.py [--root DIR] [--allow FILE]
"""
import argparse
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES = (".h", ".cpp")
AREAS_EXCLUDED = ("kit",)
FRAME_FILES = ("LabFrame.h", "Frame.h")

KMODULE = re.compile(r'^\s*inline\s+constexpr\s+char\s+kModule\s*\[\s*\]\s*=\s*"([^"]*)"\s*;')
NAMESPACE = re.compile(r'^\s*namespace\s+([A-Za-z_]\w*)\s*\{')
FOREIGN_NAMESPACES = {"engine", "framework", "kit", "std", "shell"}
MODULE_OF = re.compile(r'\bkit::Module<\s*([A-Za-z_]\w*)')

HAND_INSTANCE = "a hand-written instance; a Lab::Thin class has its own"
# A static Ref to one object (not a container of them) and the kind it points to.
STATIC_REF = re.compile(r'\bstatic\b[^;(<]*\bRef\s*<\s*(?:[\w:]*::)?(\w+)\s*>\s*\w+\s*[;={]')
CLASS_HEAD = re.compile(r'\b(?:class|struct)\s+(\w+)\s*(?=[:{]|final\b|$)')
NAMESPACE_HEAD = re.compile(r'\bnamespace\b[\w\s:]*$')
MEMBER_HEAD = re.compile(r'(\w+)::~?\w+\s*\(')
LITERALS = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'')

# (rule, pattern, message) applied to each code line of a module.
MODULE_LINE_RULES = [
    ("raw-class", re.compile(r'(?<![\w:])(?:engine::)?(?:Class|Record)\s*<'),
     "a raw registration row; use kit::RegisterThin / kit::ClassOf / kit::RecordOf"),
    ("hand-instance", re.compile(r'\bstatic\b[^;(]*\bRef\s*<[^;]*>\s*instance\b'), HAND_INSTANCE),
    ("kit-thin", re.compile(r'\bkit::Thin\s*<'), "kit::Thin used directly; declare the class with Lab::Thin"),
    ("bare-thin", re.compile(r'(?<![\w:])Thin\s*<|\busing\s+kit::Thin\b|\busing\s+Thin\s*=|\b(?:class|struct)\s+Thin\b'
                             r'|\busing\s+\w+\s*=\s*[\w:]*Thin\s*<'),
     "a Thin that is not Lab::Thin"),
    ("lab-struct", re.compile(r'\bstatic\s+constexpr\s+(?:const\s+)?char\s*(?:\*\s*(?:const\s*)?)?kName\b'),
     "a hand-written module description; use kit::Module<kModule, Settings>"),
    ("step-literal", re.compile(r'\b(?:ReportStep|ReportStepAtGate|JumpToStep|SaveResumeStep|StepIndex|AtStep|'
                                r'JumpTourToCard|CardIndex|AtCard)\s*\(\s*"'),
     "a step or card named by a literal; declare it once as a Lab::Step / Lab::Card constant"),
]
# Applied to modules and the kit alike.
COMMON_LINE_RULES = [
    ("own-show", re.compile(r'^\s*(?:static\s+|inline\s+)*void\s+Show\s*\(\s*(?:const\s+)?(?:engine::)?'
                            r'(?:Ref\s*<\s*(?:engine::)?GameObject\s*>|GameObject\s*\*)'),
     "a Show of its own; use kit::Show"),
    ("own-find", re.compile(r'\bFindInActiveByName\s*\('), "a find-inactive-by-name of its own; use kit::FindAny"),
]
EXPERIMENTS_LINE_RULES = [
    ("step-by-number", re.compile(r'\b(?:ReportStep\w*|ShowStep|JumpToStep|JumpTourToCard|SaveResumeStep|'
                                  r'SaveRestartStep|StopIfShowingAndMoveToShowNext|StopAndShowByTabButtons|'
                                  r'ShowNextInstruction_instruction)\s*\(\s*[0-9]'),
     "a step or card by its position; name it"),
]
REGISTER_RULE = ("own-helper", re.compile(r'^\s*(?:template\s*<|namespace\s*\{|#\s*define\b)'),
                 "Register.cpp holds a helper of its own; the kit's registration takes the name")


def code_lines(path):
    """(line number, line without its // comment and block comments) of a C++ file."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    in_block = False
    for number, raw in enumerate(text.split("\n"), 1):
        line, out, i = raw, "", 0
        in_string = False
        while i < len(line):
            if in_block:
                end = line.find("*/", i)
                if end < 0:
                    i = len(line)
                    break
                in_block, i = False, end + 2
                continue
            c = line[i]
            if in_string:
                out += c
                if c == "\\" and i + 1 < len(line):
                    out += line[i + 1]
                    i += 2
                    continue
                if c == '"':
                    in_string = False
                i += 1
                continue
            if c == '"':
                in_string = True
                out += c
                i += 1
                continue
            if line.startswith("//", i):
                break
            if line.startswith("/*", i):
                in_block, i = True, i + 2
                continue
            out += c
            i += 1
        yield number, out


def own_kind_statics(lines):
    """(line number, kind) of each static Ref a class holds to its own kind, whatever its name: in
    the class's body, or in the body of one of its members defined outside it. Braces are followed
    through the file, so a class is known by the scope a statement is in."""
    scopes = []        # per open brace: "ns", a class's name, or None (a function, an enum, ...)
    pending = None     # what the next brace opens

    def opens(head):
        heads = CLASS_HEAD.findall(head)
        if heads:
            return heads[-1]
        if pending is None and NAMESPACE_HEAD.search(head) and head.strip():
            return "ns"
        if pending is None and all(s == "ns" for s in scopes):
            member = MEMBER_HEAD.findall(head)
            return member[-1] if member else None
        return pending

    for number, line in lines:
        code, pos = LITERALS.sub('""', line), 0
        for i, c in enumerate(code + "\n"):
            if c not in "{};\n":
                continue
            m = STATIC_REF.search(code[pos:i + 1])
            if m and m.group(1) in scopes:
                yield number, m.group(1)
            pending = opens(code[pos:i])
            pos = i + 1
            if c == "{":
                scopes.append(pending)
            elif c == "}" and scopes:
                scopes.pop()
            if c != "\n":
                pending = None


def sources(folder):
    for dirpath, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(SOURCES):
                yield os.path.join(dirpath, name)


def module_folders(root):
    base = os.path.join(root, "experiments")
    if not os.path.isdir(base):
        return
    for area in sorted(os.listdir(base)):
        if area in AREAS_EXCLUDED or not os.path.isdir(os.path.join(base, area)):
            continue
        for module in sorted(os.listdir(os.path.join(base, area))):
            folder = os.path.join(base, area, module)
            if os.path.isdir(folder) and any(True for _ in sources(folder)):
                yield area + "/" + module, folder


def kit_families(root):
    base = os.path.join(root, "experiments", "kit")
    if not os.path.isdir(base):
        return
    for family in sorted(os.listdir(base)):
        folder = os.path.join(base, family)
        if os.path.isdir(folder):
            yield "kit/" + family, folder
    top = [p for p in sorted(os.listdir(base)) if p.endswith(SOURCES)]
    if top:
        yield "kit", None


def check_names(root, key, folder, report):
    """kModule in the frame header, equal to module.json's "module" and to the namespace."""
    frame = next((os.path.join(folder, f) for f in FRAME_FILES if os.path.isfile(os.path.join(folder, f))), None)
    manifest = os.path.join(folder, "module.json")
    declared, namespace, name = None, None, None
    if frame:
        for number, line in code_lines(frame):
            m = KMODULE.match(line)
            if m and declared is None:
                declared = (m.group(1), number)
            n = NAMESPACE.match(line)
            if n and n.group(1) not in FOREIGN_NAMESPACES and namespace is None:
                namespace = n.group(1)
        if declared and namespace and declared[0] != namespace:
            report(key, "module-name", frame, declared[1],
                   'kModule "%s" is not the namespace %s' % (declared[0], namespace))
    if not declared:
        report(key, "module-name", frame or os.path.join(folder, "LabFrame.h"), 1,
               "no `inline constexpr char kModule[] = \"<Namespace>\";` in LabFrame.h or Frame.h")
    if os.path.isfile(manifest):
        try:
            with open(manifest, encoding="utf-8") as f:
                name = json.load(f).get("module")
        except (OSError, ValueError) as e:
            report(key, "module-name", manifest, 1, "module.json does not read: %s" % e)
        if declared and name is not None and name != declared[0]:
            report(key, "module-name", frame, declared[1],
                   'kModule "%s" is not module.json\'s "module" "%s"' % (declared[0], name))
    if declared:
        return declared[0]
    return name if os.path.isfile(manifest) and name else namespace if frame else None


def findings(root):
    """(module key, rule, path, line, message) of every form the dialect forbids."""
    found = []

    def report(key, rule, path, line, message):
        found.append((key, rule, os.path.relpath(path, root), line, message))

    for key, folder in module_folders(root):
        namespace = check_names(root, key, folder, report)
        typed = re.compile(r'"' + re.escape(namespace) + r'\.') if namespace else None
        for path in sources(folder):
            is_register = os.path.basename(path) == "Register.cpp"
            lines = list(code_lines(path))
            named = {number for number, line in lines if MODULE_LINE_RULES[1][1].search(line)}
            for number, kind in own_kind_statics(lines):
                if number not in named:
                    report(key, "hand-instance", path, number,
                           "a static Ref<%s> in %s: %s" % (kind, kind, HAND_INSTANCE))
            for number, line in lines:
                for rule, pattern, message in MODULE_LINE_RULES + COMMON_LINE_RULES + EXPERIMENTS_LINE_RULES:
                    if pattern.search(line):
                        report(key, rule, path, number, message)
                m = MODULE_OF.search(line)
                if m and m.group(1) != "kModule":
                    report(key, "module-name", path, number, "kit::Module is given %s, not kModule" % m.group(1))
                if typed and typed.search(line):
                    report(key, "typed-namespace", path, number,
                           'the namespace typed in a string ("%s."); the kit takes it from kModule' % namespace)
                if is_register and REGISTER_RULE[1].search(line):
                    report(key, REGISTER_RULE[0], path, number, REGISTER_RULE[2])
    for key, folder in kit_families(root):
        paths = sources(folder) if folder else (os.path.join(root, "experiments", "kit", p)
                                               for p in sorted(os.listdir(os.path.join(root, "experiments", "kit")))
                                               if p.endswith(SOURCES))
        for path in paths:
            for number, line in code_lines(path):
                for rule, pattern, message in COMMON_LINE_RULES + EXPERIMENTS_LINE_RULES:
                    # kit/common holds the one Show and the one find-by-name.
                    if key == "kit/common" and rule in ("own-show", "own-find"):
                        continue
                    if pattern.search(line):
                        report(key, rule, path, number, message)
    return found


def run(root, allow_path):
    found = findings(root)
    allowed = {}
    if allow_path and os.path.isfile(allow_path):
        with open(allow_path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.split("#", 1)[0].strip()
                if line:
                    parts = line.split()
                    if len(parts) != 2:
                        print("%s:%d: not \"<module> <rule>\": %s" % (allow_path, number, line))
                        return 1
                    allowed[tuple(parts)] = number

    failures = [f for f in found if (f[0], f[1]) not in allowed]
    fired = {(f[0], f[1]) for f in found}
    stale = sorted((pair, number) for pair, number in allowed.items() if pair not in fired)
    for key, rule, path, line, message in failures:
        print("%s:%d: [%s] %s" % (path, line, rule, message))
    for (key, rule), number in stale:
        print("%s:%d: %s no longer breaks [%s]: delete the line" % (os.path.relpath(allow_path, root), number, key,
                                                                    rule))
    waiting = len(found) - len(failures)
    if failures or stale:
        print("module dialect: %d finding(s), %d stale allow-list line(s)" % (len(failures), len(stale)))
        return 1
    print("module dialect: clean (%d finding(s) in %d allow-listed pair(s) still to migrate)" % (waiting, len(allowed)))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=ROOT, help="the repository to check (default: this one)")
    parser.add_argument("--allow", help="the allow-list (default: <root>/scripts/module_dialect_allow.txt)")
    parser.add_argument("--list", action="store_true", help="print every finding's (module, rule) pair and stop")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    allow = args.allow if args.allow is not None else os.path.join(root, "scripts", "module_dialect_allow.txt")
    if args.list:
        return run_list(root)
    return run(root, allow)


def run_list(root):
    """The (module, rule) pairs that fire now, for writing the allow-list."""
    for key, rule in sorted({(f[0], f[1]) for f in findings(root)}):
        print(key, rule)
    return 0


if __name__ == "__main__":
    sys.exit(main())
