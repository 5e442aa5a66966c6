// The desktop commands: the "+" button (GeOptionsBt) with its menu GeOptionPopup ("Open Google
// Earth", "Load My Places") and the About box behind AboutBt, all on the window's top panel.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;
class TDesktop;
class TPrompts;

class TDesktopArea : public QObject {
    Q_OBJECT
public:
    // Puts GeOptionsBt and AboutBt on topPanel; the desktop is the user's own.
    TDesktopArea(TPrompts& prompts, QWidget* topPanel);
    ~TDesktopArea() override;

    QPushButton* GeOptionsBt = nullptr;
    QToolButton* AboutBt = nullptr;
    QMenu* GeOptionPopup = nullptr;
    QAction* OpenGeBt = nullptr;
    QAction* LoadMyPlacesBt = nullptr;

    // The desktop the commands start Google Earth through and read My Places from (the
    // user's own unless a test gives another).
    void setDesktop(std::unique_ptr<TDesktop> desktop);
    TDesktop& desktop() const { return *m_desktop; }

    void GeOptionsBtClick();
    void OpenGeBtClick();
    void LoadMyPlacesBtClick();
    void AboutBtClick();

Q_SIGNALS:
    // "Load My Places" found the file: the window opens it as a given path, so the remembered
    // open path stays.
    void openRequested(const QString& path);

private:
    TPrompts& m_prompts;
    std::unique_ptr<TDesktop> m_desktop;
};
