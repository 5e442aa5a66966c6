// Loads one KML file into a KML tree, as the open flow does, and prints how long the text
// reading and the tree building took and how many nodes the tree has.
//   kml_load_bench FILE.kml
#include "kml_parser.h"
#include "kml_text.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kml_load_bench FILE.kml\n");
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    KmlLines lines;
    const int loaded = LoadKmlLines(QString::fromLocal8Bit(argv[1]), lines);
    const qint64 readMs = timer.elapsed();
    if (loaded != 0) {
        std::fprintf(stderr, "LoadKmlLines: %d\n", loaded);
        return 1;
    }
    KmlTree tree;
    const int result = ParseKml(lines, tree);
    const qint64 totalMs = timer.elapsed();
    std::printf("result %d  read %lld ms  parse+tree %lld ms  total %lld ms  nodes %lld\n", result,
                static_cast<long long>(readMs), static_cast<long long>(totalMs - readMs),
                static_cast<long long>(totalMs), static_cast<long long>(tree.nodeCount()));
    return result == 0 ? 0 : 1;
}
