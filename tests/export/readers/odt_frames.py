"""Reads an OpenDocument text with Python's zipfile and xml modules and
prints {"pages": number of page-starting paragraphs, "frames": [{"page",
"x", "y", "text"}], "pictures": [part names], "problems": [...]}."""
import json
import sys
import zipfile
import xml.etree.ElementTree as ET

from odf_package import package_problems, paragraph_text

OFFICE = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"
DRAW = "{urn:oasis:names:tc:opendocument:xmlns:drawing:1.0}"
TEXT = "{urn:oasis:names:tc:opendocument:xmlns:text:1.0}"
SVG = "{urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0}"
XLINK = "{http://www.w3.org/1999/xlink}"

with zipfile.ZipFile(sys.argv[1]) as z:
    problems = package_problems(z, "application/vnd.oasis.opendocument.text")
    content = ET.fromstring(z.read("content.xml"))
    names = z.namelist()
body = content.find(OFFICE + "body").find(OFFICE + "text")
frames, pictures = [], []
for frame in body.iter(DRAW + "frame"):
    box = frame.find(DRAW + "text-box")
    image = frame.find(DRAW + "image")
    if image is not None:
        pictures.append(image.get(XLINK + "href"))
        if image.get(XLINK + "href") not in names:
            problems.append(image.get(XLINK + "href") + " is not in the package")
    if box is None:
        continue
    frames.append({"page": int(frame.get(TEXT + "anchor-page-number")), "x": frame.get(SVG + "x"),
                   "y": frame.get(SVG + "y"), "text": "\n".join(paragraph_text(p) for p in box.iter(TEXT + "p"))})
pages = sum(1 for p in body.findall(TEXT + "p"))
print(json.dumps({"pages": pages, "frames": frames, "pictures": pictures, "problems": problems}))
