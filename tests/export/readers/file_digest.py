"""Digests of the files below a folder that leave out when they were
written: a line per file, its path and digest, and for a zip package a line
per part instead. Dates and times (PDF's D:YYYYMMDDHHmmSS, ISO 8601) are
blanked first."""
import hashlib
import os
import re
import sys
import zipfile

TIME = re.compile(rb"D:\d{14}|\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d+)?Z?")


def digest(data):
    return hashlib.sha256(TIME.sub(b"<time>", data)).hexdigest()


root = sys.argv[1]
for folder, folders, files in sorted(os.walk(root)):
    folders.sort()
    for name in sorted(files):
        path = os.path.join(folder, name)
        shown = os.path.relpath(path, root)
        if zipfile.is_zipfile(path):
            with zipfile.ZipFile(path) as z:
                for part in z.namelist():
                    print(shown + ":" + part, digest(z.read(part)))
        else:
            with open(path, "rb") as f:
                print(shown, digest(f.read()))
