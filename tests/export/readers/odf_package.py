"""What the OpenDocument readers share: the package rules and the text of a
paragraph."""
import zipfile
import xml.etree.ElementTree as ET

TEXT = "{urn:oasis:names:tc:opendocument:xmlns:text:1.0}"
MANIFEST = "{urn:oasis:names:tc:opendocument:xmlns:manifest:1.0}"


def package_problems(z, media_type):
    """The ways a zip breaks the OpenDocument package rules: mimetype first,
    stored and without extra field, holding the media type; a manifest that
    lists every part; no damaged part."""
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
    """The text of a paragraph with text:s as blanks and line breaks."""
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
