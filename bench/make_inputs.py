#!/usr/bin/env python3
"""Writes the benchmark inputs into bench/out/ (or the folder given as argument):

  line_1m.kml         one LineString of 1,000,000 points (about 27 MB)
  line_1m.kmz         the same deflated into an archive
  placemarks_100k.kml 100,000 point placemarks with HTML descriptions
  track_1m.gpx        a GPX track of 1,000,000 trkpts with ele and time (about 110 MB)
  gx_track_1m.kml     the points of line_1m.kml as a gx:Track with a time each (about 83 MB)
"""
import datetime
import os
import zipfile
import random
import sys

HEADER = ('<?xml version="1.0" encoding="UTF-8"?>\n'
          '<kml xmlns="http://www.opengis.net/kml/2.2">\n<Document>\n<name>bench</name>\n')
FOOTER = '</Document>\n</kml>\n'
START = datetime.datetime(2024, 7, 14, 6, 0, 0)


def walk(seed, points):
    """A random walk near 46N 7E: (lon, lat, alt) for each point."""
    rng = random.Random(seed)
    lon, lat, alt = 7.0, 46.0, 500.0
    for _ in range(points):
        lon += rng.uniform(-1e-4, 1e-4)
        lat += rng.uniform(-1e-4, 1e-4)
        alt += rng.uniform(-2, 2)
        yield lon, lat, alt


def stamp(seconds):
    """The time a point was recorded: one a second from START, in UTC."""
    return (START + datetime.timedelta(seconds=seconds)).strftime('%Y-%m-%dT%H:%M:%SZ')


def write_line(path, points):
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write(HEADER)
        f.write('<Placemark>\n<name>Long track</name>\n<LineString>\n<tessellate>1</tessellate>\n'
                '<altitudeMode>absolute</altitudeMode>\n<coordinates>\n')
        chunk = []
        for lon, lat, alt in walk(1, points):
            chunk.append('%.7f,%.7f,%.1f' % (lon, lat, alt))
            if len(chunk) == 10000:
                f.write(' '.join(chunk) + ' ')
                chunk = []
        f.write(' '.join(chunk))
        f.write('\n</coordinates>\n</LineString>\n</Placemark>\n')
        f.write(FOOTER)


def write_gx_track(path, points):
    # The points of write_line (the same walk), as Google Earth writes a recorded track: every
    # when, then every gx:coord, one a line.
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write(HEADER.replace('<kml xmlns="http://www.opengis.net/kml/2.2">',
                               '<kml xmlns="http://www.opengis.net/kml/2.2" '
                               'xmlns:gx="http://www.google.com/kml/ext/2.2">'))
        f.write('<Placemark>\n<name>Long track</name>\n<gx:Track>\n'
                '<altitudeMode>absolute</altitudeMode>\n')
        for base in range(0, points, 10000):
            f.write(''.join('<when>%s</when>\n' % stamp(i)
                            for i in range(base, min(points, base + 10000))))
        f.writelines('<gx:coord>%.7f %.7f %.1f</gx:coord>\n' % p for p in walk(1, points))
        f.write('</gx:Track>\n</Placemark>\n')
        f.write(FOOTER)


def write_placemarks(path, count):
    rng = random.Random(2)
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write(HEADER)
        for i in range(count):
            if i % 1000 == 0:
                if i:
                    f.write('</Folder>\n')
                f.write('<Folder>\n<name>Folder %d</name>\n' % (i // 1000 + 1))
            f.write('<Placemark>\n<name>Place %d</name>\n'
                    '<description><![CDATA[<p><b>Place %d</b> &amp; <i>caf&eacute;</i><br/>'
                    'Height: %d&nbsp;m &#8212; <a href="https://example.org/%d">link</a></p>]]>'
                    '</description>\n<styleUrl>#pin</styleUrl>\n'
                    '<TimeStamp><when>2023-06-%02dT%02d:%02d:00Z</when></TimeStamp>\n'
                    '<Point><coordinates>%.6f,%.6f,%d</coordinates></Point>\n</Placemark>\n'
                    % (i + 1, i + 1, rng.randint(0, 4000), i, 1 + i % 28, i % 24, i % 60,
                       rng.uniform(-180, 180), rng.uniform(-90, 90), rng.randint(0, 4000)))
        f.write('</Folder>\n')
        f.write(FOOTER)


def write_gpx_track(path, points):
    # Laid out as devices write their logs: one element per line, indented.
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<gpx version="1.1" creator="trailbeam bench" '
                'xmlns="http://www.topografix.com/GPX/1/1">\n'
                ' <metadata>\n  <name>bench</name>\n </metadata>\n'
                ' <trk>\n  <name>Long track</name>\n  <trkseg>\n')
        chunk = []
        for i, (lon, lat, alt) in enumerate(walk(3, points)):
            chunk.append('   <trkpt lat="%.7f" lon="%.7f">\n    <ele>%.1f</ele>\n'
                         '    <time>%s</time>\n   </trkpt>\n' % (lat, lon, alt, stamp(i)))
            if len(chunk) == 10000:
                f.write(''.join(chunk))
                chunk = []
        f.write(''.join(chunk))
        f.write('  </trkseg>\n </trk>\n</gpx>\n')


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), 'out')
    os.makedirs(out, exist_ok=True)
    write_line(os.path.join(out, 'line_1m.kml'), 1000000)
    # The same document deflated into an archive, as Google Earth saves KMZ files.
    with zipfile.ZipFile(os.path.join(out, 'line_1m.kmz'), 'w', zipfile.ZIP_DEFLATED) as z:
        z.write(os.path.join(out, 'line_1m.kml'), 'doc.kml')
    write_placemarks(os.path.join(out, 'placemarks_100k.kml'), 100000)
    write_gpx_track(os.path.join(out, 'track_1m.gpx'), 1000000)
    write_gx_track(os.path.join(out, 'gx_track_1m.kml'), 1000000)


if __name__ == '__main__':
    main()
