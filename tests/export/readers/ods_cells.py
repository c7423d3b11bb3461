"""Reads an OpenDocument spreadsheet with Python's zipfile and xml modules
and prints its cells as {"sheets": [{"name", "rows": [[text, ...]],
"numbers": [...]}], "problems": [...]}; a problem is a package that breaks
the OpenDocument rules (mimetype first, stored, no extra field; a manifest
listing the parts)."""
import json
import sys
import zipfile
import xml.etree.ElementTree as ET

from odf_package import package_problems, paragraph_text

OFFICE = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"
TABLE = "{urn:oasis:names:tc:opendocument:xmlns:table:1.0}"
TEXT = "{urn:oasis:names:tc:opendocument:xmlns:text:1.0}"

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
