"""Reads an XML Spreadsheet 2003 file with Python's xml module and prints
its cells as {"sheets": [{"name", "rows": [[text, ...]], "numbers": [...]}]}."""
import json
import sys
import xml.etree.ElementTree as ET

SS = "{urn:schemas-microsoft-com:office:spreadsheet}"

root = ET.parse(sys.argv[1]).getroot()
sheets = []
for ws in root.iter(SS + "Worksheet"):
    rows, numbers = [], []
    for row in ws.find(SS + "Table").iter(SS + "Row"):
        index = row.get(SS + "Index")
        while index is not None and len(rows) < int(index) - 1:
            rows.append([])
        cells = []
        for cell in row.iter(SS + "Cell"):
            if cell.get(SS + "Index") is not None:
                while len(cells) < int(cell.get(SS + "Index")) - 1:
                    cells.append("")
            data = cell.find(SS + "Data")
            text = "" if data is None else (data.text or "")
            if data is not None and data.get(SS + "Type") == "Number":
                numbers.append(text)
            cells.append(text)
            cells.extend([""] * int(cell.get(SS + "MergeAcross", "0")))
        rows.append(cells)
    sheets.append({"name": ws.get(SS + "Name"), "rows": rows, "numbers": numbers})
print(json.dumps({"sheets": sheets, "problems": []}))
