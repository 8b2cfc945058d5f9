#!/usr/bin/env python3
"""man_pages_test.py KELVARO KVX MANDIR: the man pages render without warnings, and they name
exactly the commands, options and arguments that the programs' --help shows."""
import os
import re
import subprocess
import sys

failures = []


def fail(message):
    failures.append(message)


def run(*command):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    result = subprocess.run(command, capture_output=True, text=True, env=env)
    if result.returncode != 0:
        fail("{} ended with {}: {}".format(" ".join(command), result.returncode, result.stderr))
    return result.stdout


def help_options(text):
    """The options of a --help text (Qt's or CLI11's), without -h/--help."""
    options = set()
    section = None
    for line in text.splitlines():
        if re.match(r"^\S.*:$", line):
            section = line[:-1]
            continue
        if section == "Options" and line.startswith("  -"):
            # "-o,--output TEXT" (CLI11) or "-v, --version  Show ..." (Qt)
            for token in line.split():
                if not token.startswith("-"):
                    break
                options.update(o for o in token.split(",") if o)
    return options - {"-h", "--help"}


def help_names(text, *wanted):
    """The first words of the entries in the named sections of a --help text."""
    names, section = [], None
    for line in text.splitlines():
        if re.match(r"^\S.*:$", line):
            section = line[:-1]
        elif section in wanted and line.startswith("  "):
            names.append(line.split()[0])
    return names


def help_positionals(text):
    return help_names(text, "Positionals", "Arguments")


def help_subcommands(text):
    return help_names(text, "Subcommands")


def plain(roff):
    """Roff source with font changes and escapes taken out."""
    text = re.sub(r"\\f[BIRP]", "", roff)
    text = text.replace("\\-", "-").replace("\\%", "").replace("\\(mu", "x")
    return re.sub(r'"', "", text)


def sections(roff, macro):
    """{heading: body} for the .SH or .SS sections of a page."""
    parts = re.split(r"^\.{} (.*)$".format(macro), roff, flags=re.M)
    return {plain(parts[i]).strip(): parts[i + 1] for i in range(1, len(parts), 2)}


def item_options(body):
    """The options named by the items (.TP) of a section, without -h/--help."""
    options = set()
    lines = body.splitlines()
    for i, line in enumerate(lines[:-1]):
        if line.startswith(".TP"):
            options.update(re.findall(r"(?<![\w-])(--?[a-z][a-z-]*)", plain(lines[i + 1])))
    return options - {"-h", "--help"}


def render(page):
    env = dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8")
    result = subprocess.run(["man", "--warnings", "-l", page], capture_output=True, text=True, env=env)
    if result.returncode != 0 or result.stderr.strip():
        fail("{} renders with warnings: {}".format(page, result.stderr.strip()))


def read_page(page, title, shown):
    """Renders the page, checks its OPTIONS against the program's --help, returns its source."""
    render(page)
    roff = open(page, encoding="utf-8").read()
    named = item_options(sections(roff, "SH").get("OPTIONS", ""))
    if named != help_options(shown):
        fail("{} names the options {}, --help shows {}".format(title, sorted(named), sorted(help_options(shown))))
    return roff


def check_kelvaro(program, page):
    shown = run(program, "--help")
    roff = read_page(page, "kelvaro(6)", shown)
    synopsis = plain(sections(roff, "SH").get("SYNOPSIS", ""))
    for name in help_positionals(shown):
        if name not in synopsis:
            fail("kelvaro(6) has no {} in its synopsis".format(name))


def check_kvx(program, page):
    top = run(program, "--help")
    roff = read_page(page, "kvx(1)", top)
    commands = {heading.split()[1]: body for heading, body in sections(roff, "SS").items()}
    if sorted(commands) != sorted(help_subcommands(top)):
        fail("kvx(1) describes {}, kvx --help lists {}".format(sorted(commands), sorted(help_subcommands(top))))
    headings = {heading.split()[1]: heading for heading in sections(roff, "SS")}
    for command in help_subcommands(top):
        shown = run(program, command, "--help")
        body = commands.get(command, "")
        if item_options(body) != help_options(shown):
            fail("kvx(1) gives {} the options {}, its --help shows {}".format(
                command, sorted(item_options(body)), sorted(help_options(shown))))
        for name in help_positionals(shown):
            if name not in headings.get(command, ""):
                fail("kvx(1) has no {} in the heading of {}".format(name, command))
        if "Exit status:" not in plain(body):
            fail("kvx(1) gives no exit status for " + command)


def main(kelvaro, kvx, mandir):
    check_kelvaro(kelvaro, os.path.join(mandir, "kelvaro.6"))
    check_kvx(kvx, os.path.join(mandir, "kvx.1"))
    for message in failures:
        print("FAIL: " + message)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
