"""Reads an RTF file as a word processor takes its text and prints
{"paragraphs": [text, ...]}: groups, escaped characters (\\\\, \\{, \\}), \\'hh
in the document's code page, \\uN with its stand-in skipped, \\line and \\tab;
the tables of the head, pictures, shape properties and ignorable
destinations (\\*) are left out, but a shape's text is read."""
import json
import re
import sys

TOKEN = re.compile(rb"\\([a-zA-Z]+)(-?\d+)? ?|\\'([0-9a-fA-F]{2})|\\(.)|([{}])|([\r\n]+)|([^\\{}\r\n]+)", re.S)
SKIPPED = {b"fonttbl", b"colortbl", b"stylesheet", b"info", b"pict", b"sp", b"fldinst"}
READ_DESTINATIONS = {b"shpinst"}  # behind \*, yet holding a shape's text

with open(sys.argv[1], "rb") as f:
    data = f.read()

code_page = "cp1252"
paragraphs, text = [], []
# Per group: whether it is skipped, and how many characters stand in for \uN.
stack = [{"skip": False, "uc": 1}]
pending_skip = 0  # stand-in characters still to skip after \uN
ignorable = False  # \* seen at the start of the group


def add(chars):
    global pending_skip
    for ch in chars:
        if pending_skip:
            pending_skip -= 1
            continue
        if not stack[-1]["skip"]:
            text.append(ch)


for m in TOKEN.finditer(data):
    word, param, hexbyte, symbol, brace, newline, plain = m.groups()
    if brace == b"{":
        stack.append(dict(stack[-1]))
        ignorable = False
    elif brace == b"}":
        stack.pop()
        pending_skip = 0
    elif newline:
        continue
    elif word:
        if ignorable and word not in READ_DESTINATIONS:
            stack[-1]["skip"] = True
        ignorable = False
        if word in SKIPPED:
            stack[-1]["skip"] = True
        elif word == b"ansicpg":
            code_page = "cp" + param.decode()
        elif word == b"uc":
            stack[-1]["uc"] = int(param)
        elif word == b"u":
            n = int(param)
            add(chr(n + 65536 if n < 0 else n))
            pending_skip = stack[-1]["uc"]
        elif word == b"par":
            if not stack[-1]["skip"]:
                paragraphs.append("".join(text))
                text = []
        elif word == b"line":
            add("\n")
        elif word == b"tab":
            add("\t")
    elif hexbyte:
        add(bytes([int(hexbyte, 16)]).decode(code_page))
    elif symbol:
        if symbol == b"*":
            ignorable = True
        elif symbol in (b"\\", b"{", b"}"):
            add(symbol.decode())
        elif symbol == b"~":
            add("\u00a0")
        elif symbol in (b"\n", b"\r"):
            if not stack[-1]["skip"]:
                paragraphs.append("".join(text))
                text = []
    elif plain:
        add(plain.decode("latin-1"))
if text:
    paragraphs.append("".join(text))
print(json.dumps({"paragraphs": paragraphs}))
