#!/usr/bin/env python3
"""make_copyright.py OUT PART...: the package's copyright file, in Debian's machine-readable
format, from the project's own notes.

Each PART is a file in that format, such as gamepacks/CREDITS. Their header
paragraphs are left out; their Files paragraphs follow one header and the "Files: *"
paragraph of the code, in order; each stand-alone License paragraph is kept once. A licence
that some Files paragraph names but that no paragraph gives the text of is an error.
"""
import sys

HEADER = """Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Kelvaro
Upstream-Contact: Dornhall <kelvaro@dornhall.se>
Source: https://www.dornhall.se/

Files: *
Copyright: Dornhall
License: GPL-3+
Comment: The code of the game and of the kvx tool."""


def paragraphs(text):
    return [p.strip("\n") for p in text.replace("\r\n", "\n").split("\n\n") if p.strip()]


def field(paragraph, name):
    for line in paragraph.split("\n"):
        if line.startswith(name + ":"):
            return line[len(name) + 1:].strip()
    return None


def main(out, parts):
    files, licences, order = [], {}, []
    for part in parts:
        with open(part, encoding="utf-8") as f:
            body = paragraphs(f.read())
        if not body or field(body[0], "Format") is None:
            sys.exit(part + ": the first paragraph is not a copyright-format header")
        for paragraph in body[1:]:
            if field(paragraph, "Files") is not None:
                files.append(paragraph)
            elif field(paragraph, "License") is not None:
                name = field(paragraph, "License")
                if name not in licences:
                    licences[name] = paragraph
                    order.append(name)
            else:
                sys.exit(part + ": a paragraph with neither Files nor License: " + paragraph[:60])
    used = {field(p, "License") for p in files} | {"GPL-3+"}
    missing = sorted(name for name in used if name not in licences)
    if missing:
        sys.exit("no licence text for: " + ", ".join(missing))
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n\n".join([HEADER] + files + [licences[n] for n in order]) + "\n")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
