// A failed comparison of results shows them.
#pragma once

#include "doc/read_status.h"

#include <QTest>

// Lets QCOMPARE print both results on failure; the returned string is on the heap and its receiver
// frees it.
inline char* toString(const TParseResult& r) {
    return QTest::toString(QStringLiteral("status %1, line %2, column %3: %4")
                               .arg(int(r.status))
                               .arg(r.line)
                               .arg(r.column)
                               .arg(r.detail));
}
