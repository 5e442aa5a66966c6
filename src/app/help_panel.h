// HelpPanel, the short help over the KML tree; a click anywhere on it hides it, F1 shows it.
#pragma once

#include <QFrame>

class QLabel;

class THelpPanel : public QFrame {
    Q_OBJECT
public:
    explicit THelpPanel(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
