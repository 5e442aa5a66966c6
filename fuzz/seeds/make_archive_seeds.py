#!/usr/bin/env python3
"""Writes the fuzz_archive seeds into archive/ (run it here; the output is committed).

Archives whose documents link to their own entries, in the ways the open path follows or
refuses: siblings, folders, cycles, missing and outside entries, chains past the depth limit,
many links. Most entries are stored, so that the fuzzer's mutations reach the link texts;
dates are fixed so that the bytes do not change from run to run.
"""
import os
import zipfile

WHEN = (2020, 5, 17, 12, 34, 56)
STORED = zipfile.ZIP_STORED
DEFLATED = zipfile.ZIP_DEFLATED


def pm(name):
    return ("<Placemark><name>%s</name><Point><coordinates>7.25,46.5,1200</coordinates>"
            "</Point></Placemark>" % name)


def nl(href, name=None, tag="Link"):
    named = "<name>%s</name>" % name if name else ""
    return "<NetworkLink>%s<%s><href>%s</href></%s></NetworkLink>" % (named, tag, href, tag)


def kml(body):
    return '<kml xmlns="http://www.opengis.net/kml/2.2">%s</kml>\n' % body


def archive(name, entries, method=STORED):
    with zipfile.ZipFile(os.path.join("archive", name), "w") as z:
        for name, text in entries:
            info = zipfile.ZipInfo(name, WHEN)
            info.compress_type = method
            z.writestr(info, text.encode("utf-8") if isinstance(text, str) else text)


archive("links_sibling.kmz", [("doc.kml", kml(pm("top") + nl("a.kml", "A"))),
                              ("a.kml", kml(pm("in a")))])
archive("links_folder.kmz", [("doc.kml", kml("<Document>" + nl("sub/b.kml") + "</Document>")),
                             ("sub/b.kml", kml(pm("B") + nl("../c.kml") + nl("./d.kml"))),
                             ("c.kml", kml(pm("C"))), ("sub/d.kml", kml(pm("D")))])
archive("links_document_in_folder.kmz", [("files/doc.kml", kml(nl("x.kml") + nl("../y.kml"))),
                                         ("files/x.kml", kml(pm("X"))), ("y.kml.txt", "y")])
archive("links_self.kmz", [("doc.kml", kml(pm("top") + nl("doc.kml") + nl("DOC.KML")))])
archive("links_mutual.kmz", [("doc.kml", kml(nl("a.kml"))),
                             ("a.kml", kml(pm("A") + nl("b.kml"))),
                             ("b.kml", kml(pm("B") + nl("a.kml")))])
archive("links_outside.kmz", [("doc.kml", kml(nl("../x.kml") + nl("/etc/x.kml") +
                                              nl("http://127.0.0.1:9/x.kml") +
                                              nl("file:///etc/passwd") + nl("C:\\x.kml") +
                                              nl("none.kml") + nl("%2E%2E/x.kml")))])
archive("links_escaped.kmz", [("doc.kml", kml(nl("my%20office.kml") + nl("other office.kml") +
                                              nl("a.kml#p?x=1"))),
                              ("my office.kml", kml(pm("M"))),
                              ("other office.kml", kml(pm("O"))), ("a.kml", kml(pm("A")))])
archive("links_url_of_kml20.kmz", [("doc.kml", kml(nl("old.kml", "Old", "Url"))),
                                   ("old.kml", kml(pm("O")))])
archive("links_chain.kmz", [("doc.kml", kml(nl("c1.kml")))] +
        [("c%d.kml" % i, kml(pm("C%d" % i) + nl("c%d.kml" % (i + 1)))) for i in range(1, 20)])
archive("links_many.kmz", [("doc.kml", kml("".join(nl("e/%d.kml" % i) for i in range(200))))] +
        [("e/%d.kml" % i, kml(pm("P%d" % i))) for i in range(200)], DEFLATED)
archive("links_bad_entries.kmz", [("doc.kml", kml(nl("broken.kml") + nl("image.png") +
                                                  nl("u16.kml"))),
                                  ("broken.kml", "<kml>" + pm("before") + "<Folder>"),
                                  ("image.png", b"\x89PNG\r\n\x1a\n"),
                                  ("u16.kml", b"\xff\xfe" + kml(pm("wide")).encode("utf-16-le"))])
archive("links_deflated.kmz", [("doc.kml", kml(pm("top") + nl("a.kml") + nl("b/c.kml"))),
                               ("a.kml", kml(pm("A"))), ("b/c.kml", kml(pm("C")))], DEFLATED)
