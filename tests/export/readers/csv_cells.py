"""Reads a CSV file of ";"-separated UTF-8 fields behind a byte-order mark
with Python's csv module and prints it as one sheet of cells:
{"sheets": [{"rows": [[field, ...]]}], "byteOrderMark": true}."""
import csv
import json
import sys

with open(sys.argv[1], "rb") as f:
    mark = f.read(3) == b"\xef\xbb\xbf"
with open(sys.argv[1], newline="", encoding="utf-8-sig") as f:
    rows = list(csv.reader(f, delimiter=";"))
print(json.dumps({"sheets": [{"name": "", "rows": rows, "numbers": []}], "byteOrderMark": mark}))
