"""Reads an HTML file with Python's html.parser and prints its pages:
{"pages": [{"style", "blocks": [{"style", "text"}], "pictures": [{"src",
"style"}]}]}; a page is a div of class "sheet", a block a div inside it."""
import json
import sys
from html.parser import HTMLParser


class Pages(HTMLParser):
    def __init__(self):
        super().__init__()
        self.pages = []
        self.depth = 0  # of open divs inside the current page
        self.block = None

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "div" and "sheet" in a.get("class", "").split():
            self.pages.append({"style": a.get("style", ""), "blocks": [], "pictures": []})
            self.depth = 1
        elif tag == "div" and self.depth:
            self.depth += 1
            self.block = {"style": a.get("style", ""), "text": ""}
            self.pages[-1]["blocks"].append(self.block)
        elif tag == "img" and self.depth:
            self.pages[-1]["pictures"].append({"src": a.get("src"), "style": a.get("style", "")})

    def handle_endtag(self, tag):
        if tag == "div" and self.depth:
            self.depth -= 1
            self.block = None

    def handle_data(self, data):
        if self.block is not None:
            self.block["text"] += data


with open(sys.argv[1], encoding="utf-8") as f:
    parser = Pages()
    parser.feed(f.read())
print(json.dumps({"pages": parser.pages}))
