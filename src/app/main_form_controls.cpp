/*
 * Builds the widgets of the main window in fixed pixels and returns pointers to them.
 * BuildMainFormControls prepares the form, has buildLeft and buildRight fill the two sides, and
 * puts these in a row where only the left side widens. The widgets belong to their Qt parents, so
 * the returned struct owns nothing and its pointers last only as long as the form. Apart from the
 * "+" button opening its menu, no click is handled here; the caller connects the rest.
 */
#include "app/main_form_controls.h"

#include "app/anchors.h"
#include "app/cmt_memo.h"
#include "app/help_panel.h"
#include "app/item_images.h"
#include "app/kml_tree_view.h"
#include "app/suunto_tree_view.h"
#include "app/wait_panel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

const QColor FormColour(207, 209, 216);
// TKmlTreeView sets the same colour for itself, so a change here has to be made there too for the
// two trees to match.
const QColor FieldColour(244, 248, 250);
const QColor Grey(128, 128, 128);

// Returns the pointer it was given, with its own type, so a widget can be created, named and
// stored in one expression.
template <class T> T* named(T* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

// Without autoFillBackground a child widget would not paint its Window colour, and what lies
// beneath it would show through.
QWidget* panel(QWidget* parent, const char* name, const QColor& colour) {
    auto* p = named(new QWidget(parent), name);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, colour);
    p->setPalette(pal);
    return p;
}

// Without a colour group, setColor changes the active, inactive and disabled colours alike.
void setColour(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(role, colour);
    w->setPalette(pal);
}

void hint(QWidget* w, const QString& text) {
    w->setToolTip(text);
    w->setToolTipDuration(10000);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect rect,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = named(new QLabel(text, parent), name);
    l->setAlignment(align);
    l->setGeometry(rect);
    return l;
}

// A caption in the desktop's font may be wider than the designed box: the box grows into the
// free room after it, up to `room` pixels, so the caption is not cut.
void fitWidth(QWidget* w, int room) {
    // Radio buttons 70 wide with room for 95 become 88 wide for a hint of 88, but stop at 95 for a
    // hint of 120. The room must be no less than the present width, or the box would shrink.
    if (w->sizeHint().width() > w->width())
        w->resize(qMin(w->sizeHint().width(), room), w->height());
}

template <class T> T* placed(T* w, const char* name, QRect rect) {
    named(w, name)->setGeometry(rect);
    return w;
}

// Stacks a 40 pixel strip, the list and a 100 pixel edit area. Only the list stretches: at the
// minimum window height of 416 it gets 416 - 40 - 100 = 276.
void buildRight(TMainFormControls& c, QWidget* form) {
    c.RightPanel = panel(form, "RightPanel", FormColour);
    c.RightPanel->setFixedWidth(350);
    auto* column = new QVBoxLayout(c.RightPanel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    c.SelPanel = panel(c.RightPanel, "SelPanel", FormColour);
    c.SelPanel->setFixedHeight(40);
    // Radio buttons with the same parent exclude each other. This pair lives in SelPanel and the
    // waypoint/alarm pair in ItemsPanel, so the two choices stay independent.
    c.RouteRadio = placed(new QRadioButton(QStringLiteral("Save as Route"), c.SelPanel),
                          "RouteRadio", QRect(30, 12, 113, 17));
    c.RouteRadio->setChecked(true);
    c.TrackRadio = placed(new QRadioButton(QStringLiteral("Save as Track"), c.SelPanel),
                          "TrackRadio", QRect(151, 12, 113, 17));
    c.Bevel1 = placed(new QFrame(c.SelPanel), "Bevel1", QRect(270, 4, 2, 32));
    c.Bevel1->setFrameStyle(QFrame::VLine | QFrame::Raised);
    c.Label3 = label(c.SelPanel, "Label3", QStringLiteral("Waypoints"), QRect(276, 6, 70, 15),
                     Qt::AlignCenter);
    c.CountLabel = label(c.SelPanel, "CountLabel", QStringLiteral("0"), QRect(276, 25, 70, 15),
                         Qt::AlignCenter);
    setColour(c.Label3, QPalette::WindowText, Grey);
    setColour(c.CountLabel, QPalette::WindowText, Grey);

    c.SuuntoTree = new TSuuntoTreeView(c.RightPanel);
    setColour(c.SuuntoTree, QPalette::Base, FieldColour);

    c.ItemsPanel = panel(c.RightPanel, "ItemsPanel", FormColour);
    c.ItemsPanel->setFixedHeight(100);
    QWidget* items = c.ItemsPanel;
    c.Label1 = label(items, "Label1", QStringLiteral("Name"), QRect(0, 12, 60, 15),
                     Qt::AlignRight | Qt::AlignVCenter);
    c.NameEdit = placed(new QLineEdit(items), "NameEdit", QRect(66, 9, 254, 21));
    c.WayRadio = placed(new QRadioButton(QStringLiteral("Waypoint"), items), "WayRadio",
                        QRect(79, 39, 70, 17));
    c.AlarmRadio = placed(new QRadioButton(QStringLiteral("Alarm point"), items), "AlarmRadio",
                          QRect(174, 39, 80, 17));
    c.RadiusEdit = placed(new QLineEdit(items), "RadiusEdit", QRect(260, 36, 60, 21));
    c.Label2 = label(items, "Label2", QStringLiteral("[m]"), QRect(326, 40, 20, 15));
    c.ApplyItemBt = placed(new QPushButton(QStringLiteral("Apply changes"), items), "ApplyItemBt",
                           QRect(7, 70, 110, 25));
    c.DelItemBt = placed(new QPushButton(QStringLiteral("Delete this item"), items), "DelItemBt",
                         QRect(120, 70, 110, 25));
    c.DelAllItemsBt = placed(new QPushButton(QStringLiteral("Delete all items"), items),
                             "DelAllItemsBt", QRect(233, 70, 110, 25));
    // The room is the distance from the button's left edge to that of the next control: WayRadio
    // starts at 79 and AlarmRadio at 174, which leaves 95.
    fitWidth(c.WayRadio, 174 - 79);
    fitWidth(c.AlarmRadio, 260 - 174);
    fitWidth(c.RouteRadio, 151 - 30);
    fitWidth(c.TrackRadio, 270 - 151);
    // Disabled fields keep the style's own background, so that they look disabled.
    for (QLineEdit* e : {c.NameEdit, c.RadiusEdit}) {
        QPalette pal = e->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            pal.setColor(group, QPalette::Base, FieldColour);
        e->setPalette(pal);
    }
    // The list type is spelt out because pointers to different widget classes have no common type
    // to deduce.
    for (QWidget* w :
         std::initializer_list<QWidget*>{c.NameEdit, c.WayRadio, c.AlarmRadio, c.RadiusEdit,
                                         c.ApplyItemBt, c.DelItemBt, c.DelAllItemsBt})
        w->setEnabled(false);

    column->addWidget(c.SelPanel);
    column->addWidget(c.SuuntoTree, 1);
    column->addWidget(c.ItemsPanel);
}

void buildLeft(TMainFormControls& c, QWidget* form) {
    c.BackPanel = panel(form, "BackPanel", FormColour);
    QWidget* back = c.BackPanel;
    auto* column = new QVBoxLayout(back);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    c.TopPanel = panel(back, "TopPanel", FormColour);
    c.TopPanel->setFixedHeight(40);
    c.OpenBt = placed(new QPushButton(QStringLiteral("Open KMZ/KML"), c.TopPanel), "OpenBt",
                      QRect(10, 8, 110, 25));
    hint(c.OpenBt, QStringLiteral("Select and open KMZ or KML files..."));
    c.GeOptionsBt = placed(new QPushButton(QStringLiteral("+"), c.TopPanel), "GeOptionsBt",
                           QRect(119, 8, 16, 25));
    hint(c.GeOptionsBt, QStringLiteral("more options..."));
    c.SaveBt = placed(new QPushButton(QStringLiteral("Save SUUNTO"), c.TopPanel), "SaveBt",
                      QRect(141, 8, 110, 25));
    c.SaveBt->setEnabled(false);
    c.AboutBt = named(new QToolButton(c.TopPanel), "AboutBt");
    c.AboutBt->setIcon(ButtonPicture(TButtonPicture::About));
    c.AboutBt->setAutoRaise(true);
    c.AboutBt->setCursor(Qt::PointingHandCursor);
    hint(c.AboutBt, QStringLiteral("About..."));
    // The size is the one the rectangle was drawn for: 642 less the right panel's 350 leaves 292.
    // The button ends at 261 + 23 = 284, 8 pixels short of the right edge.
    auto* topAnchors = new TAnchors(c.TopPanel, QSize(292, 40));
    topAnchors->keepTopRight(c.AboutBt, QRect(261, 9, 23, 23));

    c.Splitter1 = named(new QSplitter(Qt::Vertical, back), "Splitter1");
    c.Splitter1->setHandleWidth(3);
    c.Splitter1->setChildrenCollapsible(false);
    c.KmlTreeView = new TKmlTreeView(c.Splitter1);
    c.CmtMemo = new TCmtMemo(c.Splitter1);
    c.Splitter1->addWidget(c.KmlTreeView);
    c.Splitter1->addWidget(c.CmtMemo);
    // The indexes follow the order of the addWidget calls. Extra height goes to the tree, while
    // the memo keeps its own.
    c.Splitter1->setStretchFactor(0, 1);
    c.Splitter1->setStretchFactor(1, 0);
    const int memo = c.CmtMemo->minimumHeight();
    // The tree gets what the top panel, the handle and the memo leave of 416: a memo of 60 would
    // give it 313.
    c.Splitter1->setSizes({416 - 40 - 3 - memo, memo});

    column->addWidget(c.TopPanel);
    column->addWidget(c.Splitter1, 1);

    // The panels over the tree are placed by hand, above it.
    auto* anchors = new TAnchors(back, QSize(292, 416));
    c.HelpPanel = new THelpPanel(back);
    // Centred in the design size: (292 - 230) / 2 = 31 and (416 - 130) / 2 = 143. WaitPanel is
    // centred the same way, with its top rounded down to 195.
    anchors->keepRelative(c.HelpPanel, QRect(31, 143, 230, 130));
    c.WaitPanel = new TWaitPanel(back);
    anchors->keepRelative(c.WaitPanel, QRect(96, 195, 100, 25));
    c.UtilPanel = panel(back, "UtilPanel", FormColour);
    anchors->keepTopRight(c.UtilPanel, QRect(240, 46, 30, 30));
    c.KmlOptionsBt = placed(new QToolButton(c.UtilPanel), "KmlOptionsBt", QRect(4, 4, 23, 23));
    c.KmlOptionsBt->setIcon(ButtonPicture(TButtonPicture::KmlOptions));
    c.KmlOptionsBt->setAutoRaise(true);
    c.KmlOptionsBt->setCursor(Qt::PointingHandCursor);
    hint(c.KmlOptionsBt, QStringLiteral("Select your Google Earth item and click here to display "
                                        "the option menu..."));
    c.UtilPanel->hide();
    c.HelpPanel->raise();
    // Raised last because its rectangle lies inside HelpPanel's; if both are visible, the wait
    // notice stays on top.
    c.WaitPanel->raise();

    c.GeOptionPopup = named(new QMenu(form), "GeOptionPopup");
    c.OpenGeBt = c.GeOptionPopup->addAction(ButtonPicture(TButtonPicture::OpenGe),
                                            QStringLiteral("Open Google Earth"));
    c.OpenGeBt->setObjectName(QStringLiteral("OpenGeBt"));
    c.LoadMyPlacesBt = c.GeOptionPopup->addAction(ButtonPicture(TButtonPicture::LoadMyPlaces),
                                                  QStringLiteral("Load My Places"));
    c.LoadMyPlacesBt->setObjectName(QStringLiteral("LoadMyPlacesBt"));
    // The lambda copies these two pointers instead of capturing c, which refers to a local struct
    // of BuildMainFormControls and must not be used after that returns.
    QMenu* menu = c.GeOptionPopup;
    QPushButton* button = c.GeOptionsBt;
    QObject::connect(button, &QPushButton::clicked, menu, [menu, button] {
        // The menu opens at the button's lower left corner. popup() returns at once, without an
        // event loop of its own.
        menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
}

} // namespace

TMainFormControls BuildMainFormControls(QWidget* form) {
    form->setObjectName(QStringLiteral("MainForm"));
    form->setWindowTitle(QStringLiteral("Trailbeam"));
    form->setWindowIcon(ButtonPicture(TButtonPicture::Program));
    form->setMinimumSize(642, 416);
    form->resize(642, 416);
    form->move(195, 119);
    form->setAutoFillBackground(true);
    setColour(form, QPalette::Window, FormColour);
    // The layout is in fixed pixels: the desktop's font family at the size the layout was
    // made for.
    QFont font = QApplication::font();
    font.setPixelSize(11);
    // Has to come before the children are built: they inherit this font, and fitWidth measures
    // captions with it while building.
    form->setFont(font);

    TMainFormControls c;
    buildLeft(c, form);
    buildRight(c, form);
    auto* row = new QHBoxLayout(form);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(c.BackPanel, 1);
    row->addWidget(c.RightPanel);
    return c;
}
