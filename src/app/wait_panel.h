// WaitPanel, the "Please wait..." notice of long operations. It is painted at once when
// shown and hidden by the window's idle handler when the event loop next has nothing to do.
#pragma once

#include <QLabel>

class TWaitPanel : public QLabel {
    Q_OBJECT
public:
    explicit TWaitPanel(QWidget* parent = nullptr);

    // Shows the notice, lets pending events run once and paints the window, so that the notice
    // is on screen before the work starts.
    void ShowWait();
};
