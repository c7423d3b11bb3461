"""Reads a CSV file of ";"-separated UTF-8 fields with Python's csv module
and prints it as one sheet of cells: {"sheets": [{"rows": [[field, ...]]}]}."""
import csv
import json
import sys

with open(sys.argv[1], newline="", encoding="utf-8") as f:
    print(json.dumps({"sheets": [{"name": "", "rows": list(csv.reader(f, delimiter=";")), "numbers": []}]}))
