// Placing controls that are not in a layout when their container is resized: kept at its
// top-right corner, or (not anchored) kept at the same relative place.
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

class TAnchors : public QObject {
public:
    // container's size as designed; the controls' rectangles below are given in it.
    TAnchors(QWidget* container, QSize designSize);

    void keepTopRight(QWidget* control, QRect designRect);
    void keepRelative(QWidget* control, QRect designRect);

    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Rule {
        QWidget* control;
        QRect design;
        bool topRight;
    };
    QWidget* m_container;
    QSize m_design;
    std::vector<Rule> m_rules;
};
