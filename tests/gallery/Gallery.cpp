// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// velomar_gallery [--skins DIR] [--screenshot FILE.png] [--delay MS]
//
// Loads the skin plug-ins of DIR (default: plugins/skins/ of the build tree),
// installs the style sheets as the program does at start, and shows the
// widget kit: one window with the controls, the dialogs side by side beside
// it, and the about menu popped up below. With --screenshot it saves the
// whole screen after MS milliseconds (default 1500) and quits.

#include "app/ToolsApplication.h"
#include "zodiz/BaseDialog.h"
#include "zodiz/BaseTitle.h"
#include "zodiz/ButtonRadio.h"
#include "zodiz/CDlgAbout.h"
#include "zodiz/ColorLabel.h"
#include "zodiz/CoverWidget.h"
#include "zodiz/EditableLabel.h"
#include "zodiz/Label.h"
#include "zodiz/Line.h"
#include "zodiz/LineEditInterger.h"
#include "zodiz/Menu.h"
#include "zodiz/MultiStatePushButton.h"
#include "zodiz/Switch.h"
#include "zodiz/TabWidget.h"
#include "zodiz/TipDialog.h"
#include "zodiz/WarningDialog.h"
#include "zodiz/Widget.h"
#include "zodiz/WindowTitle.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPluginLoader>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Tries each regular file in the folder as a Qt plug-in and returns how many loaded; a file that
// fails only logs its error, so an empty or missing folder gives 0 instead of stopping the
// gallery. The loader's instance() is never asked for, so nothing is taken from a plug-in beyond
// loading its library.
int loadSkins(const QString& folder)
{
    int loaded = 0;
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
        // cleanPath folds doubled separators and dot segments that a folder given with --skins may
        // bring into the joined path.
        QPluginLoader loader(QDir::cleanPath(dir.filePath(file)));
        if (loader.load()) {
            ++loaded;
            qInfo("[Gallery] loaded skin library %s", qPrintable(file));
        } else {
            qWarning("[Gallery] cannot load %s: %s", qPrintable(file), qPrintable(loader.errorString()));
        }
    }
    return loaded;
}

// The same style sheet the program installs at start.
QString programStyleSheet()
{
    // Both paths are resource paths, so the sheet can only find its parts once the skin libraries
    // that carry them are loaded, which is why main installs it after loadSkins.
    return apt::ToolsApplication::buildStyleSheet(QStringLiteral(":/Kestrasuite/Qss/Qss/KestraGUIToolkit/"),
                                                  QStringLiteral(":/Kestrasuite/Qss/Qss/Velomar/Velomar.qss"));
}

// Every caption gets the same object name, so any style rule keyed on that name reaches all of
// them; the parent owns the label.
QLabel* caption(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("galleryCaption"));
    return label;
}

// Builds an unparented, frameless window of a title bar over a two-column grid, captions in column
// 0 and samples in column 1. `row` is advanced only when a row's sample is added, so a caption and
// its sample share a row. The caller owns and shows the result.
QWidget* controlsWindow()
{
    auto* window = new zodiz::Widget();
    window->setObjectName(QStringLiteral("VelomarGallery"));
    // With no system frame, the WindowTitle added below is the only title bar the window has.
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window->setWindowTitle(QStringLiteral("Velomar widget kit"));

    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* title = new zodiz::WindowTitle(window);
    title->setTitle(QStringLiteral("Velomar"));
    outer->addWidget(title);

    auto* body = new zodiz::Widget(window);
    body->setObjectName(QStringLiteral("centralWidget"));
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(16, 12, 16, 16);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    // Stretch 1 gives the body all the height the title bar does not take.
    outer->addWidget(body, 1);
    int row = 0;

    grid->addWidget(caption(QStringLiteral("Switch"), body), row, 0);
    auto* sw = new zodiz::Switch(body);
    sw->setObjectName(QStringLiteral("PalNtscSwitch"));
    sw->setOnText(QStringLiteral("PAL"));
    sw->setOffText(QStringLiteral("NTSC"));
    sw->setFixedSize(84, 24);
    // Switched on before the first show, so this switch is painted in its on state from the start.
    sw->switchOn();
    auto* swOff = new zodiz::Switch(body);
    swOff->setOnText(QStringLiteral("PAL"));
    swOff->setOffText(QStringLiteral("NTSC"));
    swOff->setFixedSize(84, 24);
    // Switched after the first show, so the picture also proves that the
    // style sheet follows a change of the `checked` property.
    swOff->switchOn();
    // The timer takes swOff as its context, so the call is dropped if the switch is destroyed
    // before the 200 ms pass.
    QTimer::singleShot(200, swOff, [swOff] { swOff->switchOff(); });
    auto* switches = new QHBoxLayout();
    switches->addWidget(sw);
    switches->addWidget(swOff);
    switches->addStretch(1);
    grid->addLayout(switches, row++, 1);

    grid->addWidget(caption(QStringLiteral("Multi-state"), body), row, 0);
    auto* states = new QHBoxLayout();
    const QList<QPair<QString, zodiz::MultiStatePushButton::State>> stateList{
        {QStringLiteral("Normal"), zodiz::MultiStatePushButton::NORMAL},
        {QStringLiteral("Tip"), zodiz::MultiStatePushButton::TIP},
        {QStringLiteral("Error"), zodiz::MultiStatePushButton::ERROR}};
    for (const auto& entry : stateList) {
        auto* b = new zodiz::MultiStatePushButton(entry.first, body);
        // Copied out so the lambda captures the state by value; stateList is local and gone when
        // the timer fires 200 ms later.
        const zodiz::MultiStatePushButton::State state = entry.second;
        // Likewise: the states are set once the buttons are on screen.
        QTimer::singleShot(200, b, [b, state] { b->setButtonState(state); });
        states->addWidget(b);
    }
    states->addStretch(1);
    grid->addLayout(states, row++, 1);

    grid->addWidget(caption(QStringLiteral("Labels"), body), row, 0);
    auto* labels = new QHBoxLayout();
    auto* label = new zodiz::Label(body);
    label->setStrText(QStringLiteral("set disk size "));
    label->setStrPunctuation(QStringLiteral(":"));
    labels->addWidget(label);
    auto* editable = new zodiz::EditableLabel(body);
    editable->setText(QStringLiteral("draw on me"));
    editable->setFrameShape(QFrame::StyledPanel);
    editable->setMinimumSize(120, 28);
    labels->addWidget(editable);
    labels->addStretch(1);
    grid->addLayout(labels, row++, 1);

    grid->addWidget(caption(QStringLiteral("Colour chip"), body), row, 0);
    auto* chips = new QHBoxLayout();
    for (const QColor& c : {QColor(255, 255, 255), QColor(40, 120, 220), QColor(230, 90, 40)}) {
        auto* chip = new zodiz::ColorLabel(body);
        chip->setFixedSize(40, 20);
        chip->setColor(c);
        chips->addWidget(chip);
    }
    chips->addStretch(1);
    grid->addLayout(chips, row++, 1);

    grid->addWidget(caption(QStringLiteral("Line edit integer"), body), row, 0);
    auto* hours = new QHBoxLayout();
    auto* field = new zodiz::LineEditInterger(body);
    field->setObjectName(QStringLiteral("m_spinBoxTime"));
    // The value sits at the top of the range, 24 of 0 to 24, so the field starts at its upper
    // bound.
    field->setRange(0, 24);
    field->setValue(24);
    field->setFixedWidth(60);
    hours->addWidget(field);
    hours->addWidget(new QLabel(QStringLiteral("h"), body));
    hours->addStretch(1);
    grid->addLayout(hours, row++, 1);

    grid->addWidget(caption(QStringLiteral("Radio, line"), body), row, 0);
    auto* radios = new QHBoxLayout();
    auto* tb = new zodiz::ButtonRadio(QStringLiteral("TB"), body);
    tb->setChecked(true);
    radios->addWidget(tb);
    radios->addWidget(new zodiz::ButtonRadio(QStringLiteral("GB"), body));
    auto* vline = new zodiz::Line(body, Qt::Vertical);
    radios->addWidget(vline);
    radios->addStretch(1);
    grid->addLayout(radios, row++, 1);
    // A horizontal line with row span 1 and column span 2, taking a row of its own across both
    // columns.
    grid->addWidget(new zodiz::Line(body), row++, 0, 1, 2);

    // AlignTop keeps the caption level with the top of the 90 px tab widget instead of centred
    // beside it.
    grid->addWidget(caption(QStringLiteral("Tabs"), body), row, 0, Qt::AlignTop);
    auto* tabs = new zodiz::TabWidget(body);
    tabs->setObjectName(QStringLiteral("m_tabWidgetSections"));
    tabs->addTab(new QLabel(QStringLiteral("  recording time for a disk"), tabs), QStringLiteral("Time"));
    tabs->addTab(new QLabel(QStringLiteral("  disk for an archive period"), tabs), QStringLiteral("Capacity"));
    tabs->setFixedHeight(90);
    grid->addWidget(tabs, row++, 1);

    grid->addWidget(caption(QStringLiteral("Cover"), body), row, 0, Qt::AlignTop);
    auto* covered = new zodiz::Widget(body);
    covered->setObjectName(QStringLiteral("galleryCovered"));
    covered->setFixedHeight(60);
    auto* coveredLayout = new QHBoxLayout(covered);
    coveredLayout->addWidget(new QLabel(QStringLiteral("a page under the cover"), covered));
    coveredLayout->addWidget(new QPushButton(QStringLiteral("Export"), covered));
    // A child of `covered`, so once raised it lies over that widget's label and button.
    auto* cover = new zodiz::CoverWidget(covered);
    // On each mouse-enter of the window the cover is sized again to `covered`, following any size
    // the layout gave it since.
    QObject::connect(window, &zodiz::Widget::signalMouseEnter, cover, [cover, covered] {
        cover->setGeometry(covered->rect());
    });
    // A zero-delay timer runs once the event loop starts, after the window is shown and laid out,
    // so covered->rect() is its real size; raise() puts the cover above the label and button made
    // before it.
    QTimer::singleShot(0, cover, [cover, covered] {
        cover->setGeometry(covered->rect());
        cover->show();
        cover->raise();
    });
    grid->addWidget(covered, row++, 1);
    // The empty row below the last one takes the spare height, keeping the rows packed at the top,
    // while column 1 takes the spare width.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    window->resize(560, 600);
    return window;
}

} // namespace

int main(int argc, char* argv[])
{
    // parser.process() below ends the program itself on --help or an unknown option.
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    // The default is joined at compile time from the VELOMAR_BUILD_DIR macro and the literal;
    // --skins replaces it.
    QCommandLineOption skinsOption(QStringLiteral("skins"), QStringLiteral("Folder of the skin plug-ins."),
                                   QStringLiteral("dir"), QStringLiteral(VELOMAR_BUILD_DIR "/plugins/skins/"));
    QCommandLineOption shotOption(QStringLiteral("screenshot"), QStringLiteral("Save the screen and quit."),
                                  QStringLiteral("file"));
    // Read later with toInt(), so a value that is not a number gives 0 and the screenshot is taken
    // on the loop's first pass.
    QCommandLineOption delayOption(QStringLiteral("delay"), QStringLiteral("Milliseconds before the screenshot."),
                                   QStringLiteral("ms"), QStringLiteral("1500"));
    parser.addOptions({skinsOption, shotOption, delayOption});
    parser.process(app);

    // Set before any widget is made, so every widget of the gallery starts from this font.
    QFont font(QStringLiteral("Microsoft YaHei"), 9);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    QApplication::setFont(font);

    // No skin is not fatal: the gallery still shows, only warned about.
    if (loadSkins(parser.value(skinsOption)) == 0)
        qWarning("[Gallery] no skin loaded: the kit shows without images and style sheets");
    app.setStyleSheet(programStyleSheet());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zodiz/complex/Images/System/Complex/calculate.png")));

    QWidget* window = controlsWindow();
    window->move(10, 10);
    window->show();

    // The controls window sits at x 10 and is 560 wide, ending at 570, so dialogs placed from x
    // 590 stand 20 px to its right.
    const int left = 590;
    auto* hint = new zodiz::BaseDialog();
    hint->setObjectName(QStringLiteral("APP_WARNINGDLG"));
    hint->setTitle(QObject::tr("Hint"));
    hint->setFixedSize(400, 256);
    hint->setDefaultText(
        QObject::tr("Display resolution less than 1024*768,are you sure to start the program?"));
    hint->move(left, 10);
    // The exit dialog goes at left + 420 = 1010, 20 px past this dialog's right edge at 990.
    hint->show();

    auto* exitDialog = new NM_Velomar::TipDialog();
    exitDialog->resize(350, 220);
    exitDialog->setTitle(QObject::tr("Exit"));
    exitDialog->setTipText(QObject::tr("Exit the Velomar software?"));
    exitDialog->move(left + 420, 10);
    exitDialog->show();

    // Same object name as the hint dialog, so a style rule naming it reaches both.
    auto* manual = new zodiz::BaseDialog();
    manual->setObjectName(QStringLiteral("APP_WARNINGDLG"));
    manual->setTitle(QObject::tr("Hint"));
    manual->setFixedSize(350, 220);
    manual->setBottomVisible(false);
    manual->setEnableDefaultConnections(false, false, true, false, false);
    manual->setDefaultText(QObject::tr("No user manual found."));
    manual->move(left + 420, 250);
    manual->show();

    const QStringList texts{QStringLiteral("Export Success."), QStringLiteral("Please select a scene first."),
                            QStringLiteral("Import Failure.")};
    // Kinds 0 to 2 stack at y 286, 416 and 546; the first starts 20 px below the hint dialog,
    // which ends at 10 + 256 = 266.
    for (int kind = 0; kind < 3; ++kind) {
        auto* warning = new NM_Velomar::WarningDialog(kind, texts.at(kind));
        warning->move(left, 286 + kind * 130);
        warning->show();
    }
    // Kind 1 again with a long text, resized to 310 by 160 and placed at y 490, 20 px under the
    // manual dialog that ends at 250 + 220 = 470.
    auto* large = new NM_Velomar::WarningDialog(
        1, QStringLiteral("A longer notice that needs the enlarged size to show all of its words "
                          "without cutting any of them off."));
    large->resize(310, 160);
    large->move(left + 420, 490);
    large->show();

    // Parented to the window, so it is deleted with it.
    auto* menu = new zodiz::Menu(window);
    menu->setObjectName(QStringLiteral("aboutMenu"));
    auto* about = new zodiz::CDlgAbout(menu);
    about->setTitle(QStringLiteral("Velomar"));
    about->setBtn1Text(QStringLiteral("User Help"));
    about->setBtn2Text(QStringLiteral("Update Scence"));
    about->setVersionText(QStringLiteral("v3.0.0.1build20170210003"));
    about->setBtn2Visible(false);
    about->setConerBtnVisible(false);
    about->setBtn1Visible(false);
    menu->addAction(about);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Settings"));
    zodiz::Menu* languages = menu->addSubMenu(QStringLiteral("Language"));
    languages->addAction(QStringLiteral("English"));
    languages->addAction(QStringLiteral("Russian"));
    // The same card with every button shown, on a plain white sheet.
    auto* fullAbout = new zodiz::CDlgAbout(window);
    fullAbout->setTitle(QStringLiteral("Velomar"));
    fullAbout->setBtn1Text(QStringLiteral("User Help"));
    fullAbout->setBtn2Text(QStringLiteral("Update Scence"));
    auto* card = new QWidget();
    card->setObjectName(QStringLiteral("galleryAboutCard"));
    card->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    card->setAutoFillBackground(true);
    QPalette white = card->palette();
    white.setColor(QPalette::Window, Qt::white);
    card->setPalette(white);
    auto* cardLayout = new QHBoxLayout(card);
    cardLayout->setContentsMargins(1, 1, 1, 1);
    cardLayout->addWidget(fullAbout->form());
    fullAbout->form()->show(); // an action keeps its default widget hidden until a menu asks
    card->move(330, 640);
    card->show();
    // Turned visible after the card is shown, so the card ends with both buttons showing.
    fullAbout->setBtn1Visible(true);
    fullAbout->setBtn2Visible(true);

    // Pops up at 300 ms, after the 200 ms state changes, at y 630, 20 px below the controls
    // window, which ends at 10 + 600 = 610.
    QTimer::singleShot(300, menu, [menu] { menu->popup(QPoint(40, 630)); });

    // Without --screenshot the gallery runs until the user quits it.
    if (parser.isSet(shotOption)) {
        const QString file = parser.value(shotOption);
        QTimer::singleShot(parser.value(delayOption).toInt(), &app, [file] {
            QScreen* screen = QGuiApplication::primaryScreen();
            // grabWindow(0) grabs the whole screen, and save() picks the image format from the
            // file's suffix.
            const bool saved = screen->grabWindow(0).save(file);
            qInfo("[Gallery] screenshot %s: %s", qPrintable(file), saved ? "saved" : "FAILED");
            // This code becomes the return value of app.exec() below, so a failed save ends the
            // process with 1.
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
