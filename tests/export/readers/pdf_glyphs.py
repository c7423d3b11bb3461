"""Reads a PDF with pdfminer and prints every glyph its pages draw, in the
order the pages draw them: one line "page<TAB>left<TAB>top<TAB>right<TAB>
bottom<TAB>character" per glyph, the page counted from 1, the box in
millimetres from the top left corner of the page (pdfminer's box: the
glyph's advance across, the font's size up from its descent)."""
import sys

from pdfminer.converter import PDFPageAggregator
from pdfminer.layout import LTChar, LTContainer
from pdfminer.pdfinterp import PDFPageInterpreter, PDFResourceManager
from pdfminer.pdfpage import PDFPage

MM = 25.4 / 72


def glyphs(item):
    if isinstance(item, LTChar):
        yield item
    elif isinstance(item, LTContainer):
        for child in item:
            yield from glyphs(child)


resources = PDFResourceManager()
device = PDFPageAggregator(resources, laparams=None)
interpreter = PDFPageInterpreter(resources, device)
out = []
with open(sys.argv[1], "rb") as pdf:
    for number, page in enumerate(PDFPage.get_pages(pdf), 1):
        interpreter.process_page(page)
        layout = device.get_result()
        height = layout.y1
        for g in glyphs(layout):
            text = g.get_text().replace("\t", " ").replace("\n", " ")
            out.append("%d\t%.3f\t%.3f\t%.3f\t%.3f\t%s" % (
                number, g.x0 * MM, (height - g.y1) * MM, g.x1 * MM, (height - g.y0) * MM, text))
sys.stdout.write("\n".join(out) + "\n")
