// Opens one KML or KMZ file into a KML tree, as the open flow does (archive extraction,
// text reading, tree building), and prints how long it took and how many nodes the tree has.
//   kml_load_bench FILE.kml|FILE.kmz
#include "open/open_file.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kml_load_bench FILE.kml|FILE.kmz\n");
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    TKmlTree tree;
    const TOpenOutcome outcome = OpenInputFile(QString::fromLocal8Bit(argv[1]), tree);
    const qint64 totalMs = timer.elapsed();
    for (const TMessage& m : outcome.messages)
        std::fprintf(stderr, "%s\n", qPrintable(m.text));
    std::printf("result %d  total %lld ms  nodes %lld\n",
                outcome.parseResult ? int(outcome.parseResult->status) : -1,
                static_cast<long long>(totalMs), static_cast<long long>(tree.nodeCount()));
    return outcome.built() ? 0 : 1;
}
