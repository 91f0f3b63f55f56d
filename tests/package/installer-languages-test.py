#!/usr/bin/env python3
"""The Windows installer's own texts: every LangString of the NSIS template is given in each
of the seven languages the installer has, once, and every $(NAME) the template uses is one of
them (or one of the Modern UI's own). A text left in one language only would show English, or
nothing, on a system of another.

usage: installer-languages-test.py NSIS_TEMPLATE
"""
import re
import sys

LANGUAGES = ["ENGLISH", "FARSI", "ARABIC", "SIMPCHINESE", "RUSSIAN", "TURKISH", "SPANISH"]


def check(text):
    """Returns the faults found in the template's text, one line each."""
    faults = []
    inserted = re.findall(r'^\s*!insertmacro\s+MUI_LANGUAGE\s+"(\w+)"', text, re.M)
    if sorted(name.upper() for name in inserted) != sorted(LANGUAGES):
        faults.append(f"the installer's languages are {inserted}, not the seven")
    given = {}
    for number, line in enumerate(text.splitlines(), 1):
        match = re.match(r'\s*LangString\s+(\w+)\s+\$\{LANG_(\w+)\}\s+"(.*)"\s*$', line)
        if not match:
            if re.match(r"\s*LangString\b", line):
                faults.append(f"line {number}: a LangString not read as NAME ${{LANG_X}} \"text\"")
            continue
        name, language, value = match.groups()
        if language not in LANGUAGES:
            faults.append(f"line {number}: {name} in {language}, not one of the seven")
        if not value.strip():
            faults.append(f"line {number}: {name} is empty in {language}")
        given.setdefault(name, []).append(language)
    if not given:
        faults.append("no LangString at all")
    for name, languages in sorted(given.items()):
        missing = [language for language in LANGUAGES if language not in languages]
        twice = sorted({language for language in languages if languages.count(language) > 1})
        if missing:
            faults.append(f"{name} has no text in {', '.join(missing)}")
        if twice:
            faults.append(f"{name} is given twice in {', '.join(twice)}")
    for name in sorted(set(re.findall(r"\$\((\w+)\)", text))):
        if name not in given and not name.startswith(("MUI_", "^")):
            faults.append(f"$({name}) is used but never given")
    return faults


def self_test():
    """The check itself finds a missing language, a duplicate and an unknown name."""
    header = "".join(f'!insertmacro MUI_LANGUAGE "{name.capitalize()}"\n' for name in LANGUAGES)
    complete = "".join(f'LangString A ${{LANG_{name}}} "a"\n' for name in LANGUAGES)
    assert check(header + complete + 'MessageBox MB_OK "$(A)"\n') == []
    assert any("no text in TURKISH" in f for f in check(header + complete.replace("TURKISH", "ENGLISH")))
    assert any("$(B) is used" in f for f in check(header + complete + 'DetailPrint "$(B)"\n'))
    assert any("languages are" in f for f in check(complete))


def main():
    self_test()
    with open(sys.argv[1], encoding="utf-8") as template:
        faults = check(template.read())
    for fault in faults:
        print(f"FAIL: {fault}", file=sys.stderr)
    if faults:
        return 1
    print("every LangString is given in the seven languages")
    return 0


if __name__ == "__main__":
    sys.exit(main())
