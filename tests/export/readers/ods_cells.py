"""Reads an OpenDocument spreadsheet with Python's zipfile and xml modules
and prints its cells as {"sheets": [{"name", "rows": [[text, ...]],
"numbers": [...]}], "problems": [...]}; a problem is a package that breaks
the OpenDocument rules (mimetype first, stored, no extra field; a manifest
listing the parts)."""
import json
import sys
import zipfile
import xml.etree.ElementTree as ET

OFFICE = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"
TABLE = "{urn:oasis:names:tc:opendocument:xmlns:table:1.0}"
TEXT = "{urn:oasis:names:tc:opendocument:xmlns:text:1.0}"
MANIFEST = "{urn:oasis:names:tc:opendocument:xmlns:manifest:1.0}"


def package_problems(z, media_type):
    problems = []
    first = z.infolist()[0]
    if first.filename != "mimetype" or first.compress_type != zipfile.ZIP_STORED or first.extra:
        problems.append("mimetype is not the first entry, stored and without extra field")
    if z.read("mimetype").decode() != media_type:
        problems.append("mimetype is " + z.read("mimetype").decode())
    listed = {e.get(MANIFEST + "full-path") for e in ET.fromstring(z.read("META-INF/manifest.xml")).iter(MANIFEST + "file-entry")}
    for name in z.namelist():
        if name not in ("mimetype", "META-INF/manifest.xml") and name not in listed:
            problems.append(name + " is not in the manifest")
    if z.testzip() is not None:
        problems.append("a damaged part")
    return problems


def paragraph_text(p):
    out = [p.text or ""]
    for child in p:
        if child.tag == TEXT + "s":
            out.append(" " * int(child.get(TEXT + "c", "1")))
        elif child.tag == TEXT + "line-break":
            out.append("\n")
        else:
            out.append(paragraph_text(child))
        out.append(child.tail or "")
    return "".join(out)


if __name__ == "__main__":
    with zipfile.ZipFile(sys.argv[1]) as z:
        problems = package_problems(z, "application/vnd.oasis.opendocument.spreadsheet")
        content = ET.fromstring(z.read("content.xml"))
    sheets = []
    for table in content.iter(TABLE + "table"):
        rows, numbers = [], []
        for row in table.iter(TABLE + "table-row"):
            cells = []
            for cell in row:
                repeat = int(cell.get(TABLE + "number-columns-repeated", "1"))
                text = "\n".join(paragraph_text(p) for p in cell.iter(TEXT + "p"))
                if cell.get(OFFICE + "value-type") == "float":
                    numbers.append(text)
                    if cell.get(OFFICE + "value") != text:
                        problems.append("the value of " + text + " is " + str(cell.get(OFFICE + "value")))
                cells.extend([text] * repeat)
            rows.append(cells)
        sheets.append({"name": table.get(TABLE + "name"), "rows": rows, "numbers": numbers})
    print(json.dumps({"sheets": sheets, "problems": problems}))
