#!/usr/bin/env python3
"""Prints a deb822 sources file with a deb-src entry for every enabled deb entry of the
machine's apt configuration (sources.list and sources.list.d/*.sources): same URIs, suites,
components and keys, so `apt-get source` reaches the mirrors the machine already trusts.
usage: deb-src-twin.py [apt-etc-dir] [file-to-skip]"""
import glob
import os
import sys

etc = sys.argv[1] if len(sys.argv) > 1 else "/etc/apt"
skip = os.path.realpath(sys.argv[2]) if len(sys.argv) > 2 else ""


def stanzas(text):
    """deb822 paragraphs as dicts (continuation lines joined, comments dropped)."""
    out, cur, key = [], {}, None
    for line in text.splitlines():
        if line.startswith("#"):
            continue
        if not line.strip():
            if cur:
                out.append(cur)
            cur, key = {}, None
        elif line[0] in " \t" and key:
            cur[key] += " " + line.strip()
        elif ":" in line:
            key, value = line.split(":", 1)
            key = key.strip().lower()
            cur[key] = value.strip()
    if cur:
        out.append(cur)
    return out


entries = []  # (uris, suites, components, signed_by)
for path in sorted(glob.glob(os.path.join(etc, "sources.list.d", "*.sources"))):
    if os.path.realpath(path) == skip:
        continue
    with open(path, encoding="utf-8") as f:
        for s in stanzas(f.read()):
            if "deb" not in s.get("types", "").split():
                continue
            if s.get("enabled", "yes").lower() == "no":
                continue
            entries.append((s.get("uris", ""), s.get("suites", ""),
                            s.get("components", ""), s.get("signed-by", "")))

legacy = os.path.join(etc, "sources.list")
if os.path.exists(legacy):
    with open(legacy, encoding="utf-8") as f:
        for line in f:
            words = line.split("#", 1)[0].split()
            if not words or words[0] != "deb":
                continue
            words = words[1:]
            signed = ""
            if words and words[0].startswith("["):  # options such as [signed-by=...]
                opts = []
                while words:
                    w = words.pop(0)
                    opts.append(w)
                    if w.endswith("]"):
                        break
                for o in " ".join(opts).strip("[]").split():
                    if o.startswith("signed-by="):
                        signed = o.split("=", 1)[1]
            if len(words) >= 2:
                entries.append((words[0], words[1], " ".join(words[2:]), signed))

for uris, suites, components, signed in entries:
    print("Types: deb-src")
    print("URIs: " + uris)
    print("Suites: " + suites)
    if components:
        print("Components: " + components)
    if signed:
        print("Signed-By: " + signed)
    print()
