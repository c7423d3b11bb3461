"""Reads an .xlsx workbook with Python's zipfile and xml modules and prints
its cells: {"sheets": [{"name", "rows": [[text, ...]], "numbers": [text of
each number cell]}], "problems": [...]}. A number is shown as Excel shows a
whole number."""
import json
import re
import sys
import zipfile
import xml.etree.ElementTree as ET

MAIN = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
REL = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"
PKG = "{http://schemas.openxmlformats.org/package/2006/relationships}"


def column_index(ref):
    letters = re.match(r"[A-Z]+", ref).group(0)
    n = 0
    for ch in letters:
        n = n * 26 + ord(ch) - 64
    return n - 1


def shown(number):
    value = float(number)
    return str(int(value)) if value.is_integer() else number


with zipfile.ZipFile(sys.argv[1]) as z:
    problems = [] if z.testzip() is None else ["a damaged part"]
    strings = []
    if "xl/sharedStrings.xml" in z.namelist():
        for si in ET.fromstring(z.read("xl/sharedStrings.xml")).iter(MAIN + "si"):
            strings.append("".join(t.text or "" for t in si.iter(MAIN + "t")))
    rels = {r.get("Id"): r.get("Target") for r in ET.fromstring(z.read("xl/_rels/workbook.xml.rels")).iter(PKG + "Relationship")}
    sheets = []
    for sheet in ET.fromstring(z.read("xl/workbook.xml")).iter(MAIN + "sheet"):
        target = rels[sheet.get(REL + "id")]
        root = ET.fromstring(z.read("xl/" + target.lstrip("/").replace("xl/", "")))
        rows, numbers = [], []
        for row in root.iter(MAIN + "row"):
            r = int(row.get("r")) - 1
            while len(rows) <= r:
                rows.append([])
            for c in row.iter(MAIN + "c"):
                v = c.find(MAIN + "v")
                if v is None:
                    continue
                kind = c.get("t", "n")
                text = strings[int(v.text)] if kind == "s" else shown(v.text) if kind == "n" else v.text
                if kind == "n":
                    numbers.append(text)
                cells = rows[r]
                col = column_index(c.get("r"))
                while len(cells) <= col:
                    cells.append("")
                cells[col] = text
        sheets.append({"name": sheet.get("name"), "rows": rows, "numbers": numbers})
    print(json.dumps({"sheets": sheets, "problems": problems}))
