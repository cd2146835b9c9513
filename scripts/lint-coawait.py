#!/usr/bin/env python3
"""Flags co_await operands that g++ 12 miscompiles (docs/decisions.md, "Tasks and co_await").

g++ 12 destroys a lambda closure or a braced aggregate made inside a co_await operand twice,
and likewise the task a conditional operand chooses. Such an operand is reported when it holds
  - a lambda that captures anything by copy ([x], [=], [self = ...], [*this]),
  - a braced temporary passed as an argument (f(Holder{x}), f({1, 2})), or
  - a conditional operator (co_await (a ? f() : g())).
The fix is always the same: make the task in a statement of its own and await the named task.
A statement marked on the line before with "co_await rule broken on purpose" is left alone.

Usage: scripts/lint-coawait.py [--ignore-markers] [FILE_OR_FOLDER...]  (default: the sources)
Exit status 1 when something was flagged.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = ["app", "engine", "framework", "game", "tools", "tests", "bench", "fuzz"]
MARKER = "co_await rule broken on purpose"
OPEN, CLOSE = "([{", ")]}"


def blank_comments_and_strings(text):
    """The text with comments, string and character literals replaced by spaces (newlines and
    offsets kept)."""
    out = list(text)
    i, n = 0, len(text)
    while i < n:
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
        elif text[i] in "\"'" and not (text[i] == "'" and i > 0 and text[i - 1].isalnum()):
            raw = re.match(r'R"([^(\s]*)\(', text[i - 1:i + 20]) if i > 0 and text[i - 1] == "R" else None
            if raw:
                end = text.find(")" + raw.group(1) + '"', i)
                end = n if end < 0 else end + len(raw.group(1)) + 2
            else:
                end = i + 1
                while end < n and text[end] != text[i] and text[end] != "\n":
                    end += 2 if text[end] == "\\" else 1
                end = min(end + 1, n)
            # keep the quotes, so a literal still separates tokens
            for j in range(i + 1, end - 1):
                if out[j] != "\n":
                    out[j] = " "
            i = end
            continue
        else:
            i += 1
            continue
        for j in range(i, end):
            if out[j] != "\n":
                out[j] = " "
        i = end
    return "".join(out)


def operand(code, start):
    """The operand text after `co_await` at `start`: up to the `;`, `,` or closing bracket that
    ends it at its own nesting level."""
    depth = 0
    i = start
    while i < len(code):
        c = code[i]
        if c in OPEN:
            depth += 1
        elif c in CLOSE:
            if depth == 0:
                break
            depth -= 1
        elif c in ";," and depth == 0:
            break
        i += 1
    return code[start:i]


LAMBDA = re.compile(r"\[([^\[\]]*)\]\s*(?:\(|\{|mutable\b|->)")


def copies(capture_list):
    for item in capture_list.split(","):
        item = item.strip()
        if item and not item.startswith("&") and item != "this":
            return True
    return False


RETURN_TYPE = re.compile(r"->\s*[\w:<>,*&\s]+$")


def lambda_body(before):
    """Whether a `{` after `before` opens a lambda's body."""
    return before.endswith(("]", ")", "mutable")) or RETURN_TYPE.search(before) is not None


def closing(text, i):
    depth = 0
    for j in range(i, len(text)):
        if text[j] in OPEN:
            depth += 1
        elif text[j] in CLOSE:
            depth -= 1
            if depth == 0:
                return j
    return len(text) - 1


def faults(text):
    """What is wrong with one operand: the kinds of temporaries g++ 12 destroys twice."""
    found = []
    for match in LAMBDA.finditer(text):
        before = text[:match.start()].rstrip()
        if before and (before[-1].isalnum() or before[-1] in "_])"):
            continue  # a subscript, not a lambda
        if copies(match.group(1)):
            found.append("a lambda capturing by copy")
    outside = []  # the operand without lambda bodies
    depth, i = 0, 0
    while i < len(text):
        c = text[i]
        if c == "{":
            before = text[:i].rstrip()
            if lambda_body(before):
                i = closing(text, i) + 1
                continue
            if depth > 0:
                found.append("a braced temporary argument")
        depth += c == "("
        depth -= c == ")"
        outside.append(c)
        i += 1
    if re.search(r"\?", "".join(outside)):
        found.append("a conditional operand")
    return found


def lint(path, honour_markers=True):
    text = path.read_text(encoding="utf-8", errors="replace")
    raw_lines = text.split("\n")
    code = blank_comments_and_strings(text)
    reports = []
    for match in re.finditer(r"\bco_await\b", code):
        if re.search(r"\boperator\s*$", code[:match.start()]):
            continue
        line = code.count("\n", 0, match.start()) + 1
        previous = raw_lines[line - 2] if line >= 2 else ""
        if honour_markers and (MARKER in previous or MARKER in raw_lines[line - 1]):
            continue
        for what in dict.fromkeys(faults(operand(code, match.end()))):
            reports.append(f"{path}:{line}: co_await of {what}: g++ 12 destroys such "
                           "temporaries twice; make the task in a statement of its own")
    return reports


def main(argv):
    honour = "--ignore-markers" not in argv
    targets = [pathlib.Path(a) for a in argv if a != "--ignore-markers"] or [ROOT / f for f in FOLDERS]
    files = []
    for target in targets:
        if target.is_dir():
            files += sorted(p for p in target.rglob("*") if p.suffix in (".cpp", ".h"))
        elif target.exists():
            files.append(target)
    reports = [r for f in files for r in lint(f, honour)]
    for report in reports:
        print(report)
    return 1 if reports else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
