# Reads CTest's log of a run (Testing/Temporary/LastTest.log, which keeps every test's output,
# passed or not) and prints two lines about the QtTest functions that skipped (QSKIP):
#   Skipped for other reasons: Class::function (reason), ...      (only when there are any)
#   Skipped for want of ../shared/corpus: Class::function, Class::function (18 rows), ...
# or "Skipped for want of ../shared/corpus: none." A skip counts as the corpus's when its
# reason names the corpus. A data-driven function that skipped in several rows is named once
# with the number of rows.
#
#   awk -f scripts/skipped_tests.awk BUILD/Testing/Temporary/LastTest.log

# "SKIP   : Class::function(row) reason": the function, and the reason after the row's
# closing parenthesis (rows may hold parentheses of their own).
/^SKIP   : / {
    line = substr($0, 10)
    open = index(line, "(")
    if (open == 0)
        next
    name = substr(line, 1, open - 1)
    depth = 0
    for (i = open; i <= length(line); i++) {
        c = substr(line, i, 1)
        if (c == "(")
            depth++
        else if (c == ")" && --depth == 0)
            break
    }
    reason = substr(line, i + 2)
    key = name SUBSEP reason
    if (!(key in rows)) {
        order[++count] = key
        names[key] = name
        reasons[key] = reason
    }
    rows[key]++
}

function entry(key, withReason,    text) {
    text = names[key]
    if (rows[key] > 1)
        text = text " (" rows[key] " rows)"
    if (withReason)
        text = text " (" reasons[key] ")"
    return text
}

END {
    # In name order: the suite runs in parallel, so the log's order changes from run to run.
    for (n = 2; n <= count; n++) {
        key = order[n]
        for (m = n - 1; m >= 1 && order[m] > key; m--)
            order[m + 1] = order[m]
        order[m + 1] = key
    }
    corpus = ""
    other = ""
    for (n = 1; n <= count; n++) {
        key = order[n]
        if (tolower(reasons[key]) ~ /corpus/)
            corpus = corpus (corpus == "" ? "" : ", ") entry(key, 0)
        else
            other = other (other == "" ? "" : ", ") entry(key, 1)
    }
    if (other != "")
        print "Skipped for other reasons: " other "."
    print "Skipped for want of ../shared/corpus: " (corpus == "" ? "none" : corpus) "."
}
