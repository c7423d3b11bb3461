"""Reads a CSV file of ";"-separated UTF-8 fields with Python's csv module
and prints its rows as JSON: a list of rows, each a list of fields."""
import csv
import json
import sys

with open(sys.argv[1], newline="", encoding="utf-8") as f:
    print(json.dumps(list(csv.reader(f, delimiter=";"))))
