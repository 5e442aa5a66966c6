// test_xml runs its test classes one after another; the exit status is non-zero when any of
// them failed.
#include "xml_test_util.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int failed = RunXmlTextTests(argc, argv) + RunXmlDocumentTests(argc, argv);
    return failed == 0 ? 0 : 1;
}
