// TAboutForm, the About box: the program's name, its version and four links to the project's
// page and its installed README. A desktop here has no composition to blur a glass band, so the box
// always takes its flat look: light grey, without the gold strip.
#pragma once

#include "desktop/about_texts.h"

#include <QDialog>
#include <QLabel>

class QPushButton;
class TDesktop;

// A label that reports a click of the left mouse button.
class TClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A plain panel in one colour; `bevel` draws the lowered inner bevel on its right and bottom
// edges.
class TAboutPanel : public QWidget {
    Q_OBJECT
public:
    TAboutPanel(const QColor& color, bool bevel, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    bool m_bevel;
};

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    // desktop opens the links and must outlive the box.
    explicit TAboutForm(TDesktop& desktop, QWidget* parent = nullptr,
                        const TAboutLinks& links = AboutLinks(AboutDocFolder()));

    const TAboutLinks& links() const { return m_links; }

    QLabel* IconImage = nullptr;
    QLabel* QuillImage = nullptr;
    QLabel* ProdNameLabel = nullptr;
    TClickLabel* QuillLabel = nullptr;
    TAboutPanel* BakPanel = nullptr;
    QLabel* BakImage = nullptr;
    QLabel* InfoLabel = nullptr;
    QPushButton* HomeBt = nullptr;
    QPushButton* ContactBt = nullptr;
    QPushButton* GpsUtilsBt = nullptr;
    QLabel* GpsUtilsLabel = nullptr;
    TAboutPanel* GoldPanel = nullptr;

    void QuillLabelClick();
    void HomeBtClick();
    void ContactBtClick();
    void GpsUtilsBtClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void OpenLink(const QUrl& url);

    TDesktop& m_desktop;
    TAboutLinks m_links;
};
