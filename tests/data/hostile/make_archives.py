#!/usr/bin/env python3
"""Writes the hostile KMZ archives of this folder (run it here; the output is committed).

Every archive holds a small KML document; what makes each hostile is its entry names or
its sizes. Dates are fixed so that the bytes do not change from run to run.
"""
import zipfile

WHEN = (2020, 5, 17, 12, 34, 56)
DOC = (b'<kml xmlns="http://www.opengis.net/kml/2.2"><Document><name>Doc</name>'
       b'<Placemark><name>P</name><Point><coordinates>7.25,46.5,1200</coordinates>'
       b'</Point></Placemark></Document></kml>\n')


def entry(name):
    info = zipfile.ZipInfo(name, WHEN)
    info.compress_type = zipfile.ZIP_DEFLATED
    return info


def archive(path, entries):
    with zipfile.ZipFile(path, "w") as z:
        for name, data in entries:
            z.writestr(entry(name), data)


# A small valid archive: the base of the truncation test.
archive("ok.kmz", [("doc.kml", DOC)])

# Entry names that would write outside any folder if a name were ever used as a path.
archive("name_dotdot.kmz", [("../../x.kml", DOC)])
archive("name_dotdot_backslash.kmz", [("..\\..\\x.kml", DOC)])
archive("name_absolute.kmz", [("/tmp/x.kml", DOC)])
archive("name_absolute_root.kmz", [("/x.kml", DOC)])
archive("name_drive.kmz", [("C:\\x.kml", DOC), ("C:x.kml", DOC)])
archive("name_device.kmz", [("/dev/full", DOC), ("\\\\.\\PhysicalDrive0", DOC),
                            ("NUL", DOC), ("CON.kml", DOC)])
archive("name_dotdot_then_doc.kmz", [("../../x.kml", b"<kml><Folder><name>Outside</name>"
                                                     b"</Folder></kml>"), ("doc.kml", DOC)])

# A deflate bomb of modest size: 20 MB of blanks inside a valid document, about 20 KB packed.
bomb = (b'<kml><Folder><name>Bomb</name></Folder>' + b' ' * (20 * 1000 * 1000) + b'</kml>')
with zipfile.ZipFile("deflate_bomb.kmz", "w") as z:
    info = entry("doc.kml")
    z.writestr(info, bomb, compresslevel=9)
