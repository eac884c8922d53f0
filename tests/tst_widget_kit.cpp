// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zodiz/BaseDialog.h"
#include "zodiz/BaseTitle.h"
#include "zodiz/CComboBox.h"
#include "zodiz/CDlgAbout.h"
#include "zodiz/ColorLabel.h"
#include "zodiz/CoverWidget.h"
#include "zodiz/DialogRunner.h"
#include "zodiz/EditableLabel.h"
#include "zodiz/Label.h"
#include "zodiz/Line.h"
#include "zodiz/LineEditInterger.h"
#include "zodiz/Menu.h"
#include "zodiz/Restyle.h"
#include "zodiz/SpanLabel.h"
#include "zodiz/MultiStatePushButton.h"
#include "zodiz/Switch.h"
#include "zodiz/TabWidget.h"
#include "zodiz/TipDialog.h"
#include "zodiz/WarningDialog.h"
#include "zodiz/Widget.h"
#include "zodiz/WindowTitle.h"

#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPluginLoader>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

using zodiz::BaseDialog;
using zodiz::DialogRunner;

namespace {

// Exposes how many slots hang on the dialog's title-bar signals.
class ProbeDialog : public BaseDialog
{
public:
    // QObject::receivers() is protected, so this subclass exposes it. It takes the SIGNAL() string
    // form and counts every connection on the signal, including those BaseDialog's constructor
    // makes. That lets a test spot a connection made twice.
    int minReceivers() const { return receivers(SIGNAL(signalMinButtonClicked())); }
    int maxReceivers() const { return receivers(SIGNAL(signalMaxButtonClicked())); }
    int closeReceivers() const { return receivers(SIGNAL(signalCloseButtonClicked())); }
};

// findChild searches every descendant by object name and returns null when none matches. Callers
// dereference the result at once, so a renamed child fails the test with a crash rather than a
// message.
QPushButton* button(QWidget* parent, const char* name)
{
    return parent->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Records the switch's signals in the order they arrive.
struct SwitchRecorder
{
    // One entry per emission, written as the signal's name and, where it has one, ":" and its
    // argument, in the order the signals arrive.
    QStringList log;
    // Each connection uses the switch as its context, and the lambdas hold a pointer to this
    // recorder. The recorder must therefore outlive any emission it should see. Tests build it
    // after setting the starting state, so that setup leaves the log empty.
    explicit SwitchRecorder(zodiz::Switch& sw)
    {
        QObject::connect(&sw, &zodiz::Switch::checkedChanged, &sw,
                         [this](const QString& s) { log.append("checkedChanged:" + s); });
        QObject::connect(&sw, &zodiz::Switch::signalSwitch, &sw,
                         [this](bool on) { log.append(on ? "signalSwitch:true" : "signalSwitch:false"); });
        QObject::connect(&sw, &zodiz::Switch::signalON, &sw, [this] { log.append("signalON"); });
        QObject::connect(&sw, &zodiz::Switch::signalOFF, &sw, [this] { log.append("signalOFF"); });
    }
};

// Counts window-state changes of the object it watches.
struct StateChangeCounter : QObject
{
    // Counts the WindowStateChange events that reach the watched object since the filter was
    // installed.
    int count = 0;
    // Returning false passes every event on to its target, so the filter only watches. The watched
    // object is not checked, so the count covers anything the filter is installed on.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange)
            ++count;
        return false;
    }
};

} // namespace

// Qt Test runs every private slot below as a test function. A slot ending in _data supplies the
// rows for the function of the same name without it, which then runs once per row.
class TestWidgetKit : public QObject
{
    Q_OBJECT
private:
    // Set once at least one library in the skin folder has loaded. The skin's resources, such as
    // the alert icons, exist only after that.
    bool m_skinLoaded = false;

private slots:
    // Runs once before every test function. It tries to load each file in the build's plugin
    // folder; a file that fails to load is skipped without a message. The icon test reports a
    // missing skin itself.
    void initTestCase()
    {
        // The skin's resources register when its library loads.
        const QDir skins(QStringLiteral(VELOMAR_BUILD_DIR "/plugins/skins"));
        for (const QString& file : skins.entryList(QDir::Files)) {
            QPluginLoader loader(skins.filePath(file));
            // A QPluginLoader going out of scope does not unload its library, so the resources
            // stay registered for the whole run.
            if (loader.load())
                m_skinLoaded = true;
        }
    }

    // Runs after each test function. It drops any exec or file handler a test installed, so the
    // next test's dialogs run the ordinary way.
    void cleanup() { DialogRunner::clearHandlers(); }

    // ---------------------------------------------------------------- Switch
    void switchPropertyWrites_data()
    {
        // Whether the switch is on before the property is written.
        QTest::addColumn<bool>("startOn");
        // The string assigned to the "checked" property.
        QTest::addColumn<QString>("written");
        // The value "checked" must read back afterwards: always "ON" or "OFF".
        QTest::addColumn<QString>("expected");
        // The signals expected from the write, as SwitchRecorder logs them; empty when the state
        // does not change.
        QTest::addColumn<QStringList>("emitted");

        // A change always emits three signals in this order: checkedChanged with the new text,
        // signalSwitch with the new state, then whichever of signalON or signalOFF fits.
        const QStringList toOn{"checkedChanged:ON", "signalSwitch:true", "signalON"};
        const QStringList toOff{"checkedChanged:OFF", "signalSwitch:false", "signalOFF"};
        // The written text is matched without regard to case. "on" and "On" both switch on, and
        // read back as upper-case "ON".
        QTest::newRow("lower-case on switches on") << false << "on" << "ON" << toOn;
        QTest::newRow("mixed case On switches on") << false << "On" << "ON" << toOn;
        QTest::newRow("ON when already on is silent") << true << "ON" << "ON" << QStringList();
        QTest::newRow("off switches off") << true << "off" << "OFF" << toOff;
        // Any text that is not some casing of "on" means off, so "yes" switches the switch off.
        QTest::newRow("anything else means off") << true << "yes" << "OFF" << toOff;
        QTest::newRow("OFF when already off is silent") << false << "OFF" << "OFF" << QStringList();
    }

    // setProperty returns true only for a property the class declares. A false would mean
    // "checked" had been stored as a dynamic property instead.
    void switchPropertyWrites()
    {
        QFETCH(bool, startOn);
        QFETCH(QString, written);
        QFETCH(QString, expected);
        QFETCH(QStringList, emitted);

        zodiz::Switch sw;
        sw.setSwitch(startOn);
        // Made after setSwitch, so only the property write below is logged.
        SwitchRecorder recorder(sw);
        QVERIFY(sw.setProperty("checked", written));

        QCOMPARE(recorder.log, emitted);
        QCOMPARE(sw.property("checked").toString(), expected);
        // Exactly one of the two buttons is checked, and it is the one matching the state.
        const bool on = expected == "ON";
        QCOMPARE(sw.isOn(), on);
        QCOMPARE(sw.onButton()->isChecked(), on);
        QCOMPARE(sw.offButton()->isChecked(), !on);
    }

    void switchButtonsDriveState()
    {
        zodiz::Switch sw;
        // The on and off texts land on the buttons named m_btnON and m_btnOFF. The skin's style
        // sheets select these names.
        sw.setOnText("PAL");
        sw.setOffText("NTSC");
        QCOMPARE(button(&sw, "m_btnON")->text(), QString("PAL"));
        QCOMPARE(button(&sw, "m_btnOFF")->text(), QString("NTSC"));
        // The switch is turned on before recording starts, so the first click below is a real
        // change to off.
        sw.switchOn();
        SwitchRecorder recorder(sw);

        button(&sw, "m_btnOFF")->click();
        QCOMPARE(sw.checked(), QString("OFF"));
        QCOMPARE(recorder.log, (QStringList{"checkedChanged:OFF", "signalSwitch:false", "signalOFF"}));

        // Clicking the button that is already down must not lift it.
        recorder.log.clear();
        // A second click on the button already down must change nothing. There are no signals, and
        // the button stays checked as in an exclusive group.
        button(&sw, "m_btnOFF")->click();
        QVERIFY(recorder.log.isEmpty());
        QVERIFY(sw.offButton()->isChecked());
        QVERIFY(!sw.onButton()->isChecked());
    }

    // The skin colours a side by the switch's `checked` value, which a
    // style reads only on a polish: the switch restyles when it changes,
    // before and after being shown.
    void switchSidesFollowCheckedSelectors()
    {
        QWidget holder;
        // In Qt style sheets a class's namespace separator "::" is written "--". The property
        // selectors are matched against the switch's "checked" value each time the widget is
        // polished.
        holder.setStyleSheet("zodiz--Switch #m_btnON,zodiz--Switch #m_btnOFF{color:#000000;}"
                             "zodiz--Switch[checked=\"ON\"] #m_btnON{color:#ff0000;}"
                             "zodiz--Switch[checked=\"OFF\"] #m_btnOFF{color:#00ff00;}");
        auto* sw = new zodiz::Switch(&holder);
        // A style sheet "color" on a push button shows up in its ButtonText palette role, so the
        // role tells which rule is in force.
        auto colour = [](QWidget* button) { return button->palette().color(QPalette::ButtonText).name(); };
        sw->setSwitch(true);
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        QCOMPARE(colour(sw->onButton()), QString("#ff0000"));
        QCOMPARE(colour(sw->offButton()), QString("#000000"));
        // Turned off while on screen, both sides must swap colours at once, with no further
        // events.
        sw->setSwitch(false);
        QCOMPARE(colour(sw->onButton()), QString("#000000"));
        QCOMPARE(colour(sw->offButton()), QString("#00ff00"));
        // Writing the state it already has must keep the colours of that state.
        sw->setSwitch(false);
        QCOMPARE(colour(sw->offButton()), QString("#00ff00"));
        sw->setSwitch(true);
        QCOMPARE(colour(sw->onButton()), QString("#ff0000"));
        QCOMPARE(colour(sw->offButton()), QString("#000000"));
    }

    void switchResizeGivesButtonsItsHeight()
    {
        zodiz::Switch sw;
        // The first size comes before the window is shown; the second comes after. That way the
        // test covers a live resize, not only the first layout.
        sw.resize(84, 24);
        sw.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sw));
        sw.resize(84, 40);
        // The buttons' new geometry comes from layout work that Qt posts as an event, so
        // QTRY_COMPARE polls until it has happened.
        QTRY_COMPARE(sw.onButton()->height(), 40);
        QCOMPARE(sw.offButton()->height(), 40);
    }

    // ---------------------------------------------------------------- BaseDialog
    void defaultConnectionsMadeOnce_data()
    {
        // The values passed, one call each in order, as the first three arguments of
        // setEnableDefaultConnections. These are the minimise, maximise and close flags.
        QTest::addColumn<QList<bool>>("enables");
        // Receivers each title-bar signal must have after all the calls.
        QTest::addColumn<int>("expected");
        QTest::newRow("enabled twice") << QList<bool>{true, true} << 1;
        // Disabling drops the connection the constructor made, leaving none.
        QTest::newRow("disabled") << QList<bool>{false} << 0;
        // Disabling twice and then enabling must give back a single connection, not one per call.
        QTest::newRow("disabled twice, then enabled") << QList<bool>{false, false, true} << 1;
        QTest::newRow("off, on, on") << QList<bool>{false, true, true} << 1;
    }

    void defaultConnectionsMadeOnce()
    {
        QFETCH(QList<bool>, enables);
        QFETCH(int, expected);
        ProbeDialog dialog;
        // Construction made each connection once already.
        QCOMPARE(dialog.minReceivers(), 1);
        for (bool on : enables)
            dialog.setEnableDefaultConnections(on, on, on, true, true);
        QCOMPARE(dialog.minReceivers(), expected);
        QCOMPARE(dialog.maxReceivers(), expected);
        QCOMPARE(dialog.closeReceivers(), expected);
    }

    void oneClickOnMinimiseMinimisesOnce()
    {
        BaseDialog dialog;
        // Enabled twice on purpose. If each call added a connection, one click would act twice;
        // the counts below catch that.
        dialog.setEnableDefaultConnections(true, true, true, true, true);
        dialog.setEnableDefaultConnections(true, true, true, true, true);
        dialog.titleBar()->setMinButtonShow(true);
        dialog.titleBar()->setMaxButtonShow(true);
        StateChangeCounter counter;
        dialog.installEventFilter(&counter);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QSignalSpy minSpy(&dialog, &BaseDialog::signalMinButtonClicked);
        button(&dialog, "btnMin")->click();
        QCOMPARE(minSpy.count(), 1);
        // Exactly one window-state change per click shows that the minimise ran once.
        QCOMPARE(counter.count, 1);
        QVERIFY(dialog.isMinimized());

        // A doubled maximise connection would maximise and restore at once.
        dialog.showNormal();
        // Two clicks must toggle maximised and back. With a doubled connection, each click would
        // maximise and restore at once, and the first check would fail.
        button(&dialog, "btnMax")->click();
        QVERIFY(dialog.isMaximized());
        button(&dialog, "btnMax")->click();
        QVERIFY(!dialog.isMaximized());
    }

    void confirmAndCancelFlags_data()
    {
        // Passed as both the confirm and the cancel flag, the fourth and fifth arguments of
        // setEnableDefaultConnections.
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<bool>("staysOpen");
        // The dialog's result after the click. Without a flag nothing sets it, so it keeps
        // Rejected.
        QTest::addColumn<int>("result");
        QTest::newRow("confirm with flag accepts") << true << "btnConfirm" << false << int(QDialog::Accepted);
        // Without its flag the confirm button neither accepts nor closes, yet it still emits its
        // signal.
        QTest::newRow("confirm without flag stays") << false << "btnConfirm" << true << int(QDialog::Rejected);
        QTest::newRow("cancel with flag closes") << true << "btnCancel" << false << int(QDialog::Rejected);
        QTest::newRow("cancel without flag stays") << false << "btnCancel" << true << int(QDialog::Rejected);
    }

    void confirmAndCancelFlags()
    {
        QFETCH(bool, flag);
        QFETCH(QString, buttonName);
        QFETCH(bool, staysOpen);
        QFETCH(int, result);

        BaseDialog dialog;
        dialog.setEnableDefaultConnections(true, true, true, flag, flag);
        dialog.show();
        QSignalSpy confirmSpy(&dialog, &BaseDialog::signalConfirmButtonClicked);
        QSignalSpy cancelSpy(&dialog, &BaseDialog::signalCancelButtonClicked);
        dialog.findChild<QPushButton*>(buttonName)->click();

        QCOMPARE(dialog.isVisible(), staysOpen);
        QCOMPARE(dialog.result(), result);
        // Whatever the flags, each button emits its own signal exactly once and never the other's.
        const bool confirm = buttonName == "btnConfirm";
        QCOMPARE(confirmSpy.count(), confirm ? 1 : 0);
        QCOMPARE(cancelSpy.count(), confirm ? 0 : 1);
    }

    void baseDialogParts()
    {
        BaseDialog dialog;
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        for (const char* name : {"BaseTitle", "m_labelTitle", "btnApp", "btnOption", "btnMin", "btnMax",
                                 "btnClose", "m_BaseDialogBottom", "btnConfirm", "btnCancel", "m_labelNULL"})
            QVERIFY2(dialog.findChild<QWidget*>(name), name);
        QVERIFY(dialog.findChild<QLayout*>("m_hlayoutCustomButtons"));
        QVERIFY(dialog.findChild<QLayout*>("layoutMyBtns"));
        QCOMPARE(dialog.confirmButton()->text(), QString("Confirm"));
        QCOMPARE(dialog.cancelButton()->text(), QString("Cancel"));
        QCOMPARE(dialog.defaultTextLabel()->text(), QString("null content"));

        dialog.setTitle("Hint");
        QCOMPARE(dialog.windowTitle(), QString("Hint"));
        QCOMPARE(dialog.findChild<QLabel*>("m_labelTitle")->text(), QString("Hint"));

        // The size becomes the span's font-size in points. The third argument true adds
        // font-weight:600; without it the span carries no weight.
        dialog.setDefaultText("Saved.", 12, true);
        QCOMPARE(dialog.defaultTextLabel()->text(),
                 QString("<html><head/><body><p align=\"center\"><span style=\" font-size:12pt; "
                         "font-weight:600;\">Saved.</span></p></body></html>"));
        dialog.setDefaultText("Saved.", 9);
        QCOMPARE(dialog.defaultTextLabel()->text(),
                 QString("<html><head/><body><p align=\"center\"><span style=\" font-size:9pt;\">Saved."
                         "</span></p></body></html>"));

        // A page replaces the default label instead of sitting beside it.
        auto* page = new QWidget;
        // addContentWidget reparents the page into the content area and deletes m_labelNULL.
        // Afterwards defaultTextLabel returns null and setDefaultText has nothing to write to.
        dialog.addContentWidget(page);
        QCOMPARE(page->parentWidget(), dialog.contentArea());
        QVERIFY(!dialog.findChild<QLabel*>("m_labelNULL"));
        QVERIFY(!dialog.defaultTextLabel());
        dialog.setDefaultText("no label any more"); // must not crash
    }

    void fixedSizeFixesContentArea()
    {
        BaseDialog dialog;
        const int titleH = dialog.titleBar()->height();
        const int bottomH = dialog.bottomBar()->height();
        // A fixed dialog size also fixes the content area's minimum and maximum. Width is the full
        // width; height is the total less the title and bottom bars.
        dialog.setFixedSize(400, 256);
        QCOMPARE(dialog.size(), QSize(400, 256));
        QCOMPARE(dialog.contentArea()->minimumSize(), QSize(400, 256 - titleH - bottomH));
        QCOMPARE(dialog.contentArea()->maximumSize(), QSize(400, 256 - titleH - bottomH));

        // Changing the bottom bar's height recomputes the content height. With a 60-pixel bar the
        // content gets 196 pixels less the title's height.
        dialog.setBottomBarHeight(60);
        QCOMPARE(dialog.contentArea()->maximumHeight(), 256 - titleH - 60);
        // Without a button row the content takes its room.
        dialog.setBottomVisible(false);
        QCOMPARE(dialog.contentArea()->maximumHeight(), 256 - titleH);

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // On screen the content sits right under the title bar at full width, and reaches the
        // dialog's bottom edge once the button row is hidden.
        QCOMPARE(dialog.contentArea()->geometry(), QRect(0, titleH, 400, 256 - titleH));
    }

    void baseTitleShowsAndEnablesAlike_data()
    {
        // Object name of the title-bar button under test; each row covers one of the five.
        QTest::addColumn<QString>("buttonName");
        QTest::newRow("app") << "btnApp";
        QTest::newRow("option") << "btnOption";
        QTest::newRow("min") << "btnMin";
        QTest::newRow("max") << "btnMax";
        QTest::newRow("close") << "btnClose";
    }

    void baseTitleShowsAndEnablesAlike()
    {
        QFETCH(QString, buttonName);
        zodiz::BaseTitle title;
        // Maps each button name to the setter that shows or hides that button. The lambdas capture
        // title by reference, so they hold only within this function.
        const QMap<QString, std::function<void(bool)>> setters{
            {"btnApp", [&](bool s) { title.setAppButtonShow(s); }},
            {"btnOption", [&](bool s) { title.setOptionButtonShow(s); }},
            {"btnMin", [&](bool s) { title.setMinButtonShow(s); }},
            {"btnMax", [&](bool s) { title.setMaxButtonShow(s); }},
            {"btnClose", [&](bool s) { title.setCloseButtonShow(s); }},
        };
        QPushButton* b = title.findChild<QPushButton*>(buttonName);
        QVERIFY(b);
        // Hiding a button also disables it, and showing it enables it again.
        setters[buttonName](false);
        QVERIFY(b->isHidden());
        QVERIFY(!b->isEnabled());
        setters[buttonName](true);
        QVERIFY(!b->isHidden());
        QVERIFY(b->isEnabled());
        // The others are left alone.
        for (QPushButton* other : title.findChildren<QPushButton*>())
            QVERIFY(other->isEnabled());
    }

    void baseTitleCustomButtonsAndSignals()
    {
        // Heap-allocated so that deleting it below checks ownership of the added button.
        auto* title = new zodiz::BaseTitle;
        auto* extra = new QPushButton("Help");
        title->addCustomButton(extra);
        // The added button goes first in the custom-button layout, before any existing entries.
        QCOMPARE(title->customButtonLayout()->indexOf(extra), 0);
        title->setTitle("Update Data");
        QCOMPARE(title->findChild<QLabel*>("m_labelTitle")->text(), QString("Update Data"));

        QSignalSpy closeSpy(title, &zodiz::BaseTitle::signalCloseButtonClicked);
        QSignalSpy appSpy(title, &zodiz::BaseTitle::signalAppButtonClicked);
        button(title, "btnClose")->click();
        button(title, "btnApp")->click();
        QCOMPARE(closeSpy.count(), 1);
        QCOMPARE(appSpy.count(), 1);

        // A QPointer becomes null when its object is destroyed. After the title is deleted, this
        // proves the title had taken ownership of the extra button.
        QPointer<QPushButton> guard(extra);
        delete title;
        QVERIFY(guard.isNull());
    }

    // ---------------------------------------------------------------- TipDialog
    void tipDialogResult_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<int>("result");
        // The values are QDialog::Accepted (1) and QDialog::Rejected (0). Only confirm accepts;
        // both cancel and the title bar's close reject.
        QTest::newRow("confirm") << "btnConfirm" << 1;
        QTest::newRow("cancel") << "btnCancel" << 0;
        QTest::newRow("close") << "btnClose" << 0;
    }

    void tipDialogResult()
    {
        QFETCH(QString, buttonName);
        QFETCH(int, result);
        NM_Velomar::TipDialog dialog;
        dialog.resize(350, 220);
        dialog.setTitle("Exit");
        dialog.setTipText("Exit the Velomar software?");
        QCOMPARE(dialog.findChild<QLabel*>("m_labelTip")->text(), QString("Exit the Velomar software?"));
        // The tip text has its own label, m_labelTip, which replaces the base dialog's default
        // label rather than sitting beside it.
        QVERIFY(!dialog.findChild<QLabel*>("m_labelNULL"));

        // The real modal loop, answered by a click as a person would.
        QTimer::singleShot(0, &dialog, [&] { dialog.findChild<QPushButton*>(buttonName)->click(); });
        // A zero-delay timer fires only once an event loop runs, and that is the loop exec starts.
        // The click then ends the dialog, and exec returns its result.
        QCOMPARE(DialogRunner::exec(&dialog), result);
    }

    // ---------------------------------------------------------------- MultiStatePushButton
    void multiStateNames_data()
    {
        QTest::addColumn<QString>("name");
        // The state's display name read back. Names are matched without regard to case; an unknown
        // or empty name falls back to "Error".
        QTest::addColumn<QString>("shown");
        QTest::newRow("tip") << "tip" << "Tip";
        QTest::newRow("NORMAL") << "NORMAL" << "Normal";
        QTest::newRow("Error") << "Error" << "Error";
        QTest::newRow("unknown") << "Warning" << "Error";
        QTest::newRow("empty") << "" << "Error";
    }

    void multiStateNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        zodiz::MultiStatePushButton b;
        // A new button starts in the "Normal" state.
        QCOMPARE(b.property("state").toString(), QString("Normal"));
        QSignalSpy spy(&b, &zodiz::MultiStatePushButton::stateChanged);
        QVERIFY(b.setProperty("state", name));
        QCOMPARE(b.property("state").toString(), shown);
        // Exactly one stateChanged per write, carrying the display name. The "NORMAL" row shows it
        // is emitted even when the state was already Normal.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), shown);
    }

    void multiStateEnum()
    {
        // fromName finds the enum only if the meta-type system has registered it. invokeMethod
        // below needs that to pass it through Q_ARG.
        const QMetaType type = QMetaType::fromName("zodiz::MultiStatePushButton::State");
        QVERIFY(type.isValid());
        const QMetaEnum table = QMetaEnum::fromType<zodiz::MultiStatePushButton::State>();
        // The numeric values of the enum's keys are fixed here; code that stores or compares them
        // as numbers relies on them.
        QCOMPARE(table.keyToValue("NORMAL"), 3);
        QCOMPARE(table.keyToValue("ERROR"), 1);
        QCOMPARE(table.keyToValue("TIP"), 2);

        zodiz::MultiStatePushButton b;
        b.setButtonState(zodiz::MultiStatePushButton::TIP);
        QCOMPARE(b.state(), QString("Tip"));
        // A value that is not one of the enum's keys shows as "Error".
        b.setButtonState(static_cast<zodiz::MultiStatePushButton::State>(7));
        QCOMPARE(b.state(), QString("Error"));
        // Reachable through the meta-object as the style sheets and designer forms do.
        QVERIFY(QMetaObject::invokeMethod(&b, "setButtonState",
                                          Q_ARG(zodiz::MultiStatePushButton::State,
                                                zodiz::MultiStatePushButton::NORMAL)));
        QCOMPARE(b.state(), QString("Normal"));
    }

    // ---------------------------------------------------------------- CDlgAbout
    void aboutDefaults()
    {
        zodiz::CDlgAbout about;
        // The dialog's object name is fixed. It is checked literally, so any code that looks the
        // dialog up by this name keeps working.
        QCOMPARE(about.objectName(), QString("AboutDialog_ID_FX_CANNOT_BE_MULTI"));
        QWidget* form = about.form();
        // form() builds the form, which is also the action's default widget. Its minimum and
        // maximum sizes are equal, so it cannot be resized.
        QCOMPARE(about.defaultWidget(), form);
        QCOMPARE(form->objectName(), QString("AboutClass"));
        QCOMPARE(form->windowTitle(), QString("About"));
        QCOMPARE(form->minimumSize(), QSize(288, 134));
        QCOMPARE(form->maximumSize(), QSize(288, 134));
        for (const char* name : {"AboutWidget", "m_conerBtn", "SoftIcon", "m_labNameValue", "m_labVersionValue",
                                 "aboutLine1", "aboutbtn1", "aboutLine2", "aboutbtn2"})
            QVERIFY2(form->findChild<QWidget*>(name), name);
        for (const char* name : {"gridLayout_5", "gridLayout", "verticalLayout_3", "TopLayout", "verticalLayout",
                                 "horizontalLayout", "verticalLayout_2", "horizontalLayout_3", "horizontalLayout_2"})
            QVERIFY2(form->findChild<QLayout*>(name), name);

        // The program says its own version; the kit knows none.
        QVERIFY(about.versionText().isEmpty());

        about.setTitle("Velomar");
        // The title ends up as the tooltip of the name label; the test checks only the tooltip.
        QCOMPARE(form->findChild<QLabel*>("m_labNameValue")->toolTip(), QString("Velomar"));

        // The signal names are spelled as the class declares them, so connections must use these
        // exact spellings.
        QSignalSpy spy1(&about, &zodiz::CDlgAbout::siganlBtn1Clicked);
        QSignalSpy spy2(&about, &zodiz::CDlgAbout::siganlBtn2Clicked);
        QSignalSpy spyCorner(&about, &zodiz::CDlgAbout::signalConerBtnClicked);
        button(form, "aboutbtn1")->click();
        button(form, "aboutbtn2")->click();
        button(form, "aboutbtn2")->click();
        button(form, "m_conerBtn")->click();
        QCOMPARE(spy1.count(), 1);
        QCOMPARE(spy2.count(), 2);
        QCOMPARE(spyCorner.count(), 1);
    }

    void aboutButtonVisibility_data()
    {
        // Whether the form is on screen before the visibility setter is called.
        QTest::addColumn<bool>("formShown");
        QTest::addColumn<int>("which");
        // Visibility the button is given directly, before the setter is called.
        QTest::addColumn<bool>("startVisible");
        QTest::addColumn<bool>("show");
        // Expected state of the two separator lines afterwards, read with isHidden.
        QTest::addColumn<bool>("line1");
        QTest::addColumn<bool>("line2");

        // On screen: line 1 follows "was visible or is being shown", line 2
        // "was visible and is being shown".
        QTest::newRow("shown: btn1 visible, show") << true << 1 << true << true << true << true;
        QTest::newRow("shown: btn1 visible, hide") << true << 1 << true << false << true << false;
        QTest::newRow("shown: btn1 hidden, show") << true << 1 << false << true << true << false;
        QTest::newRow("shown: btn1 hidden, hide") << true << 1 << false << false << false << false;
        QTest::newRow("shown: btn2 visible, show") << true << 2 << true << true << true << true;
        QTest::newRow("shown: btn2 visible, hide") << true << 2 << true << false << true << false;
        QTest::newRow("shown: btn2 hidden, hide") << true << 2 << false << false << false << false;
        // Before the popup is shown no button is visible yet.
        QTest::newRow("not shown: btn1 show") << false << 1 << true << true << true << false;
        QTest::newRow("not shown: btn1 hide") << false << 1 << true << false << false << false;
        QTest::newRow("not shown: btn2 hide") << false << 2 << true << false << false << false;
    }

    void aboutButtonVisibility()
    {
        QFETCH(bool, formShown);
        QFETCH(int, which);
        QFETCH(bool, startVisible);
        QFETCH(bool, show);
        QFETCH(bool, line1);
        QFETCH(bool, line2);

        zodiz::CDlgAbout about;
        QWidget* form = about.form();
        QPushButton* target = button(form, which == 1 ? "aboutbtn1" : "aboutbtn2");
        // On an unshown form setVisible only sets or clears the child's explicit hiding. isHidden
        // reports that flag at once, while isVisible stays false until the form is shown.
        target->setVisible(startVisible);
        if (formShown) {
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form));
        }
        if (which == 1)
            about.setBtn1Visible(show);
        else
            about.setBtn2Visible(show);

        QCOMPARE(!form->findChild<QWidget*>("aboutLine1")->isHidden(), line1);
        QCOMPARE(!form->findChild<QWidget*>("aboutLine2")->isHidden(), line2);
        // The button itself always ends as the setter asked, whatever its separator lines do.
        QCOMPARE(!target->isHidden(), show);
    }

    void aboutAsConfiguredByTheMainWindow()
    {
        // Second button, corner button, first button hidden in that order:
        // only the title and the version remain.
        zodiz::CDlgAbout about;
        // Hiding everything but the labels must also hide both separator lines, even though the
        // buttons beside them go one at a time.
        about.setBtn2Visible(false);
        about.setConerBtnVisible(false);
        about.setBtn1Visible(false);
        QWidget* form = about.form();
        for (const char* name : {"aboutbtn1", "aboutbtn2", "m_conerBtn", "aboutLine1", "aboutLine2"})
            QVERIFY2(form->findChild<QWidget*>(name)->isHidden(), name);
        QVERIFY(!form->findChild<QWidget*>("m_labNameValue")->isHidden());
        QVERIFY(!form->findChild<QWidget*>("m_labVersionValue")->isHidden());
    }

    void aboutBuiltLateShowsWhatItWasGiven_data()
    {
        // Each step: 't' title, 'v' version, '1'/'2'/'c' button texts,
        // upper case shows and lower case hides: 'A' btn1, 'B' btn2, 'C' corner.
        QTest::addColumn<QString>("steps");
        // Title, version, both button texts, second button shown, corner text set with the corner
        // hidden, then the first button hidden: the main window's order.
        QTest::newRow("as the main window") << "tv12Bca";
        QTest::newRow("shown again after hiding") << "abAB";
        QTest::newRow("texts only") << "t12cv";
        QTest::newRow("corner only") << "cC";
    }

    // The form's contents wait for its first showing; whatever was set
    // before must look as it does on a form built at once.
    void aboutBuiltLateShowsWhatItWasGiven()
    {
        QFETCH(QString, steps);
        // Applied unchanged to both dialogs, so any difference between them comes only from when
        // the form was built.
        auto apply = [&steps](zodiz::CDlgAbout& about) {
            for (const QChar step : steps) {
                switch (step.toLatin1()) {
                case 't': about.setTitle("Velomar"); break;
                case 'v': about.setVersionText("v3"); break;
                case '1': about.setBtn1Text("Help"); break;
                case '2': about.setBtn2Text("Update"); break;
                // Setting the corner text always goes with hiding the corner button, so 'C' is
                // needed to bring it back.
                case 'c': about.setConerBtnText("x"); about.setConerBtnVisible(false); break;
                case 'C': about.setConerBtnVisible(true); break;
                case 'A': about.setBtn1Visible(true); break;
                case 'a': about.setBtn1Visible(false); break;
                case 'B': about.setBtn2Visible(true); break;
                case 'b': about.setBtn2Visible(false); break;
                }
            }
        };
        zodiz::CDlgAbout early;
        // Asking for the form before any step builds the early dialog's form at once. The late one
        // waits until a menu asks.
        QWidget* earlyForm = early.form();
        apply(early);
        zodiz::CDlgAbout late;
        apply(late);
        // No form until a menu asks for one, and then only the form.
        QVERIFY(!late.defaultWidget());
        QMenu menu;
        // Adding a QWidgetAction to a QMenu makes the menu request a widget for the action,
        // parented to the menu. The test expects that widget to be the bare form, already at its
        // fixed size.
        menu.addAction(&late);
        QWidget* given = late.defaultWidget();
        QVERIFY(given);
        QCOMPARE(given->parent(), static_cast<QObject*>(&menu));
        QCOMPARE(given->objectName(), QString("AboutClass"));
        QCOMPARE(given->size(), QSize(288, 134));
        // Until its first showing the form has no child widgets at all; everything set so far is
        // held by the action.
        QVERIFY(given->findChildren<QWidget*>().isEmpty());
        menu.popup(QPoint(0, 0));
        // QTRY_VERIFY polls because the popup may appear only after further events are processed.
        QTRY_VERIFY(given->isVisible());
        QWidget* lateForm = late.form();
        QCOMPARE(lateForm, given);
        QCOMPARE(late.title(), early.title());
        QCOMPARE(late.versionText(), early.versionText());
        for (const char* name : {"m_conerBtn", "SoftIcon", "m_labNameValue", "m_labVersionValue", "aboutLine1",
                                 "aboutbtn1", "aboutLine2", "aboutbtn2"}) {
            const QWidget* a = earlyForm->findChild<QWidget*>(name);
            const QWidget* b = lateForm->findChild<QWidget*>(name);
            QVERIFY2(a && b, name);
            QVERIFY2(a->isHidden() == b->isHidden(), name);
            // For a widget with no "text" property both sides read an invalid QVariant, which
            // compares equal. The loop can therefore list icons and lines too.
            QCOMPARE(b->property("text"), a->property("text"));
            QCOMPARE(b->toolTip(), a->toolTip());
        }
        QSignalSpy spy(&late, &zodiz::CDlgAbout::siganlBtn1Clicked);
        // The late form's buttons must be wired to the dialog's signals just as the early form's
        // are.
        button(lateForm, "aboutbtn1")->click();
        QCOMPARE(spy.count(), 1);
    }

    // ---------------------------------------------------------------- CComboBox
    void comboWidthFromLayout_data()
    {
        QTest::addColumn<QStringList>("items");
        // When set, the second entry gets a 16-by-16 icon drawn at 24 by 24, taller than the
        // 8-pixel text of that row.
        QTest::addColumn<bool>("icon");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("empty") << QStringList() << false << 12;
        QTest::newRow("short entries") << QStringList{"IPC", "DVR"} << false << 12;
        // Eighty W's are wider than the 300-pixel column, so the measured combo's hint exceeds the
        // column while the layout-sized one's need not.
        QTest::newRow("entry wider than the column")
            << QStringList{"1080P", QString(80, QLatin1Char('W'))} << false << 12;
        QTest::newRow("an entry with an icon taller than the text") << QStringList{"a", "b"} << true << 8;
        QTest::newRow("large text") << QStringList{"Low", "Medium", "High"} << false << 30;
    }

    // A drop-down that leaves its width to the layout stands exactly where
    // and as tall as one that measured its entries.
    void comboWidthFromLayout()
    {
        QFETCH(QStringList, items);
        QFETCH(bool, icon);
        QFETCH(int, pixelSize);
        QWidget column;
        column.setFixedWidth(300);
        QFont font = column.font();
        font.setPixelSize(pixelSize);
        column.setFont(font);
        auto* layout = new QVBoxLayout(&column);
        // The two combos are built the same way; only the second leaves its width to the layout.
        KestraGUIToolkit::CComboBox* combos[2];
        for (auto*& combo : combos) {
            combo = new KestraGUIToolkit::CComboBox(&column);
            combo->addItems(items);
            if (icon) {
                QPixmap square(16, 16);
                square.fill(Qt::red);
                combo->setItemIcon(1, QIcon(square));
                combo->setIconSize(QSize(24, 24));
            }
            layout->addWidget(combo);
        }
        combos[1]->setWidthFromLayout(true);
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));
        // Height hints must match exactly, whereas the layout-sized combo may ask for less width
        // but never more.
        QCOMPARE(combos[1]->sizeHint().height(), combos[0]->sizeHint().height());
        QCOMPARE(combos[1]->minimumSizeHint().height(), combos[0]->minimumSizeHint().height());
        QVERIFY(combos[1]->sizeHint().width() <= combos[0]->sizeHint().width());
        // With both placed in the same column, the layout must give them the same size and left
        // edge, whatever their width hints.
        QCOMPARE(combos[1]->size(), combos[0]->size());
        QCOMPARE(combos[1]->x(), combos[0]->x());
    }

    // ---------------------------------------------------------------- SpanLabel
    // Drawn by its own text layout, a line of spans must come out exactly as
    // QLabel draws the same rich text: the same size hints and the same
    // pixels, at its natural size, wider, taller and narrower than its text;
    // anything else is QLabel's own drawing.
    void spanLabelDrawsAsQLabel_data()
    {
        // The rich text set on both labels.
        QTest::addColumn<QString>("html");
        // Whether the span label draws the text itself. When false it must fall back to QLabel's
        // own painting.
        QTest::addColumn<bool>("drawnItself");
        // Two spans with a point size and a colour. The hex digits mix cases, so colour reading
        // must ignore case.
        const QString hint = QStringLiteral(
            "<html><head/><body><p><span style=\" font-size:18pt; color:#D9DaDb;\">%1</span><span style=\" "
            "font-size:18pt; font-weight:600; color:#D9dadb;\">%2</span></p></body></html>");
        QTest::newRow("English") << hint.arg("NO DEVICE, ", "Please Add Device!") << true;
        QTest::newRow("Chinese") << hint.arg(QString::fromUtf8("暂无设备，"), QString::fromUtf8("请添加设备！")) << true;
        QTest::newRow("Russian") << hint.arg(QString::fromUtf8("Нет устройств. "), QString::fromUtf8("Добавьте устройство!"))
                                 << true;
        QTest::newRow("plain span, label's colour")
            << QString("<html><head/><body><p><span style=\"\">Nothing planned</span></p></body></html>") << true;
        // An entity, a link, a nested tag or an unsupported style property each sends the label
        // back to QLabel's drawing.
        QTest::newRow("entity: QLabel's")
            << hint.arg("Cameras &amp; recorders", "!") << false;
        QTest::newRow("link: QLabel's")
            << QString("<html><head/><body><p><a href=\"x\">Add</a></p></body></html>") << false;
        QTest::newRow("bold tag inside: QLabel's")
            << hint.arg("NO <b>DEVICE</b>", "!") << false;
        QTest::newRow("unknown property: QLabel's")
            << QString("<html><head/><body><p><span style=\" font-style:italic;\">Tip</span></p></body></html>")
            << false;
    }

    void spanLabelDrawsAsQLabel()
    {
        QFETCH(QString, html);
        QFETCH(bool, drawnItself);
        QWidget holder;
        // The holder's rule gives both labels the colour a span without its own colour must take.
        holder.setStyleSheet("QLabel{color:#b5bec8;background:transparent;}");
        QLabel plain(&holder);
        zodiz::SpanLabel span(&holder);
        // Both labels are set up identically. The cast lets the span label share the loop, as it
        // is a QLabel.
        for (QLabel* label : {&plain, static_cast<QLabel*>(&span)}) {
            label->setTextFormat(Qt::RichText);
            label->setAlignment(Qt::AlignCenter);
            label->setText(html);
        }
        QCOMPARE(span.drawsItself(), drawnItself);
        QCOMPARE(span.text(), plain.text());
        QCOMPARE(span.sizeHint(), plain.sizeHint());
        QCOMPARE(span.minimumSizeHint(), plain.minimumSizeHint());
        const QSize natural = plain.sizeHint();
        // The width falls 95 pixels short of the text's, but never below 12. A natural width of
        // 300 gives 205; one of 100 gives 12.
        const QSize narrower(qMax(natural.width() - 95, 12), natural.height());
        // Natural size, larger in both directions, narrower, and one smaller than the text in both
        // directions.
        for (const QSize size : {natural, natural + QSize(131, 49), narrower, QSize(40, 9)}) {
            plain.resize(size);
            span.resize(size);
            // Both labels render onto identical white images, which must match pixel for pixel. On
            // failure QVERIFY2 reports the size that differed.
            QImage expected(size, QImage::Format_ARGB32_Premultiplied);
            QImage actual(size, QImage::Format_ARGB32_Premultiplied);
            expected.fill(Qt::white);
            actual.fill(Qt::white);
            plain.render(&expected);
            span.render(&actual);
            QVERIFY2(actual == expected, qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        }
    }

    void spanLabelFollowsTextFontAndAlignment()
    {
        QLabel plain;
        zodiz::SpanLabel span;
        const QString first("<html><head/><body><p><span style=\" font-size:12pt;\">One</span></p></body></html>");
        const QString second("<html><head/><body><p><span style=\" font-weight:700;\">Two, longer</span></p></body></html>");
        for (QLabel* label : {&plain, static_cast<QLabel*>(&span)}) {
            label->setTextFormat(Qt::RichText);
            label->setText(first);
        }
        // The first text's size hint. The check below that the hint moved shows the label really
        // redid its layout after the new text, font and alignment.
        const QSize before = span.sizeHint();
        QCOMPARE(before, plain.sizeHint());
        QFont bigger = span.font();
        bigger.setPixelSize(30);
        for (QLabel* label : {&plain, static_cast<QLabel*>(&span)}) {
            label->setText(second);
            label->setFont(bigger);
            label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
            label->resize(400, 80);
        }
        QVERIFY(span.sizeHint() != before);
        QCOMPARE(span.sizeHint(), plain.sizeHint());
        QImage expected(400, 80, QImage::Format_ARGB32_Premultiplied);
        // The copy shares data with expected only until fill writes to it, so the two images are
        // independent from here on.
        QImage actual = expected;
        expected.fill(Qt::white);
        actual.fill(Qt::white);
        plain.render(&expected);
        span.render(&actual);
        QVERIFY(actual == expected);
    }

    // ---------------------------------------------------------------- liftUniversalColours
    void liftUniversalColours_data()
    {
        // The style sheet passed in, changed in place by the function.
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("left");     // the sheet afterwards; null: unchanged
        QTest::addColumn<QString>("text");     // the palette's text colour afterwards
        QTest::addColumn<QString>("selection");

        const QString other = "QLabel{color:#101010;}";
        // The QWidget rule goes, the rest of the sheet stays, and its colours move into the
        // palette.
        QTest::newRow("minified, first") << "QWidget{color:#1f2933;selection-background-color:#d6e8fb;"
                                            "selection-color:#1f2933;}" + other
                                         << other << "#1f2933" << "#d6e8fb";
        // The rule goes with the blank lines before it; the newline after it stays. The colour
        // name red reads as #ff0000.
        QTest::newRow("after another rule, spaced")
            << other + "\n\nQWidget {\n    color: red;\n}\nQDialog{}" << other + "\nQDialog{}" << "#ff0000" << "";
        // A sheet holding only a selection rule becomes empty. The text column is empty, so no
        // text colour is checked.
        QTest::newRow("selection only") << "QWidget{selection-background-color:#00ff00}" << "" << "" << "#00ff00";
        // From here on no rule qualifies. The function returns false and leaves both sheet and
        // palette as they were.
        QTest::newRow("another declaration") << "QWidget{color:red;background:white;}" << QString() << "" << "";
        QTest::newRow("a colour Qt cannot name") << "QWidget{color:qlineargradient(x1:0,y1:0);}" << QString() << ""
                                                 << "";
        QTest::newRow("twice the same property") << "QWidget{color:red;color:blue;}" << QString() << "" << "";
        QTest::newRow("a pseudo-state") << "QWidget:hover{color:red;}" << QString() << "" << "";
        QTest::newRow("a descendant") << "QDialog QWidget{color:red;}" << QString() << "" << "";
        QTest::newRow("in a list") << "QLabel,QWidget{color:red;}" << QString() << "" << "";
        QTest::newRow("a longer class name") << "QWidgetAction{color:red;}" << QString() << "" << "";
        QTest::newRow("empty rule") << "QWidget{}" << QString() << "" << "";
        QTest::newRow("no rule") << other << QString() << "" << "";
    }

    void liftUniversalColours()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, left);
        QFETCH(QString, text);
        QFETCH(QString, selection);
        const QPalette before;
        QPalette palette = before;
        QString changed = sheet;
        // The return value is true exactly when the sheet was changed.
        QCOMPARE(zodiz::liftUniversalColours(changed, palette), !left.isNull());
        QCOMPARE(changed, left.isNull() ? sheet : left);
        if (left.isNull())
            QCOMPARE(palette, before);
        // Lifted colours go into all three colour groups, Disabled included, and text into all
        // three text roles.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            if (!text.isEmpty()) {
                for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                    QCOMPARE(palette.color(group, role), QColor(text));
                // The placeholder takes the text colour at alpha 128. RGB and alpha are compared
                // apart because QColor equality would also compare alpha.
                QCOMPARE(palette.color(group, QPalette::PlaceholderText).rgb(), QColor(text).rgb());
                QCOMPARE(palette.color(group, QPalette::PlaceholderText).alpha(), 128);
            }
            if (!selection.isEmpty())
                QCOMPARE(palette.color(group, QPalette::Highlight), QColor(selection));
        }
    }

    // Lifted into the palette, the colours draw the same pixels as the rule.
    void liftedColoursDrawAsTheRuleDid()
    {
        // Besides the universal rule the sheet has more specific rules. The lifted palette must
        // leave them winning where they apply, including the disabled label.
        const QString sheet = "QWidget{color:#3a7d1f;selection-background-color:#e0b0ff;selection-color:#202020;}"
                              "QPushButton{color:white;background:#1e88e5;border:none;padding:4px;}"
                              "QLabel:disabled{color:#999999;}";
        // Each call draws the same panel under the given application palette and sheet. It then
        // restores both, so the next call and the next test start from the same state.
        auto draw = [](const QString& appSheet, const QPalette& appPalette) {
            const QPalette savedPalette = qApp->palette();
            qApp->setPalette(appPalette);
            qApp->setStyleSheet(appSheet);
            QWidget panel;
            panel.setFixedSize(240, 200);
            auto* layout = new QVBoxLayout(&panel);
            layout->addWidget(new QLabel("Label text", &panel));
            auto* disabled = new QLabel("Disabled label", &panel);
            disabled->setEnabled(false);
            layout->addWidget(disabled);
            auto* edit = new QLineEdit(&panel);
            edit->setPlaceholderText("Placeholder");
            layout->addWidget(edit);
            auto* selected = new QLineEdit("Selected text", &panel);
            selected->selectAll();
            layout->addWidget(selected);
            layout->addWidget(new QPushButton("Button", &panel));
            auto* combo = new QComboBox(&panel);
            combo->addItem("Entry");
            layout->addWidget(combo);
            panel.show();
            // Focus makes the selected line edit paint its selection in its active colours.
            // processEvents lets the pending polish and layout run before the grab.
            selected->setFocus();
            QCoreApplication::processEvents();
            const QImage image = panel.grab().toImage();
            qApp->setStyleSheet(QString());
            qApp->setPalette(savedPalette);
            return image;
        };
        // First with the full sheet on the current palette, then with the universal rule lifted
        // out into a copy of that palette.
        const QImage withRule = draw(sheet, qApp->palette());
        QString lifted = sheet;
        QPalette palette = qApp->palette();
        QVERIFY(zodiz::liftUniversalColours(lifted, palette));
        const QImage withPalette = draw(lifted, palette);
        QCOMPARE(withPalette, withRule);
        // The comparison sees colours: a different text colour shows.
        QString recoloured = sheet;
        // A change of one in the blue channel must already give a different picture; otherwise the
        // equality above would prove nothing.
        recoloured.replace("#3a7d1f", "#3a7d20");
        QVERIFY(draw(recoloured, qApp->palette()) != withRule);
    }

    // ---------------------------------------------------------------- ColorLabel
    void colorChipStyleSheet_data()
    {
        // The border colour is each channel's complement to 255, so (10,200,128) gets
        // (245,55,127).
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("white") << QColor(255, 255, 255)
                               << "background-color:rgb(255,255,255);border-width:1px;border-style: solid;"
                                  "border-color: rgb(0,0,0);";
        QTest::newRow("black") << QColor(0, 0, 0)
                               << "background-color:rgb(0,0,0);border-width:1px;border-style: solid;"
                                  "border-color: rgb(255,255,255);";
        QTest::newRow("mixed") << QColor(10, 200, 128)
                               << "background-color:rgb(10,200,128);border-width:1px;border-style: solid;"
                                  "border-color: rgb(245,55,127);";
    }

    void colorChipStyleSheet()
    {
        QFETCH(QColor, color);
        QFETCH(QString, sheet);
        // The static helper and setColor must give the same sheet, character for character.
        QCOMPARE(zodiz::ColorLabel::styleSheetFor(color), sheet);
        zodiz::ColorLabel chip;
        chip.setColor(color);
        QCOMPARE(chip.styleSheet(), sheet);
    }

    void colorChipClick()
    {
        zodiz::ColorLabel chip;
        // A new chip is white and centred.
        QCOMPARE(chip.color(), QColor(255, 255, 255));
        QCOMPARE(chip.alignment(), Qt::AlignCenter);

        QColor offered;
        int answer = QDialog::Accepted;
        // The handler stands in for the modal run. It notes the colour the dialog offers, picks a
        // new one, and returns the answer. answer is captured by reference, so changing it later
        // changes the outcome.
        DialogRunner::setExecHandler([&](QDialog* dialog) {
            auto* colours = qobject_cast<QColorDialog*>(dialog);
            offered = colours->currentColor();
            colours->setCurrentColor(QColor(0, 128, 255));
            return answer;
        });
        // The click slot can be called directly. An accepted dialog's current colour becomes the
        // chip's colour and sheet.
        chip.OnLabelClicked();
        QCOMPARE(offered, QColor(255, 255, 255));
        QCOMPARE(chip.color(), QColor(0, 128, 255));
        QVERIFY(chip.styleSheet().startsWith("background-color:rgb(0,128,255);"));
        QColorDialog* first = chip.colorDialog();
        // The dialog is created once, as a child of the chip.
        QCOMPARE(first->parent(), &chip);

        answer = QDialog::Rejected;
        QTest::mouseClick(&chip, Qt::LeftButton);
        // A real mouse click opens the same dialog, offering the colour last taken. Once rejected,
        // the chip keeps its colour.
        QCOMPARE(offered, QColor(0, 128, 255));
        QCOMPARE(chip.color(), QColor(0, 128, 255));
        QCOMPARE(chip.colorDialog(), first); // kept, not made anew

        offered = QColor();
        chip.setEnabled(false);
        // A disabled chip opens no dialog, so the handler never runs and offered stays invalid.
        chip.OnLabelClicked();
        QVERIFY(!offered.isValid());
    }

    // ---------------------------------------------------------------- small widgets
    void labelComposesText()
    {
        zodiz::Label label;
        // The shown text is strText followed by strPunctuation. With no text yet it is the
        // punctuation alone; with no punctuation it is the text alone.
        QVERIFY(label.setProperty("strPunctuation", ":"));
        QCOMPARE(label.text(), QString(":"));
        QVERIFY(label.setProperty("strText", "Disk"));
        QCOMPARE(label.text(), QString("Disk:"));
        label.setStrText("Time");
        QCOMPARE(label.text(), QString("Time:"));
        label.setStrPunctuation(QString());
        QCOMPARE(label.text(), QString("Time"));

        QSignalSpy clicked(&label, &zodiz::Label::SignalMouseClicked);
        QSignalSpy doubled(&label, &zodiz::Label::SignalDoubleClicked);
        QTest::mouseClick(&label, Qt::LeftButton);
        QTest::mouseDClick(&label, Qt::LeftButton);
        // A double click also delivers press and release events first, so single clicks may be
        // counted more than once.
        QVERIFY(clicked.count() >= 1);
        QCOMPARE(doubled.count(), 1);
    }

    void tabBarFollowsObjectName()
    {
        zodiz::TabWidget tabs;
        // The tab bar is named after the widget with "_tabBar" appended. It starts as "_tabBar"
        // and follows each rename.
        QCOMPARE(tabs.tabBar()->objectName(), QString("_tabBar"));
        tabs.setObjectName("m_tabWidgetSections");
        QCOMPARE(tabs.tabBar()->objectName(), QString("m_tabWidgetSections_tabBar"));
        tabs.setObjectName("other");
        QCOMPARE(tabs.tabBar()->objectName(), QString("other_tabBar"));
        QVERIFY(tabs.tabBar()->expanding());
    }

    void lineEditIntergerShowsPlainNumber()
    {
        // The field is built while German is the default locale, and the default is restored right
        // after. Its text must still be bare digits.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        zodiz::LineEditInterger field;
        QLocale::setDefault(saved);
        field.setRange(0, 100000);
        QSignalSpy spy(&field, &QSpinBox::valueChanged);
        field.setValue(12345);
        QCOMPARE(field.text(), QString("12345"));
        QCOMPARE(spy.count(), 1);
        // A value above the range is clamped to its maximum.
        field.setValue(200000);
        QCOMPARE(field.value(), 100000);
    }

    void editableLabelStrokes()
    {
        zodiz::EditableLabel label;
        label.resize(100, 100);
        // Press starts a stroke at the press point, each move with the left button held adds a
        // point, and release commits the stroke.
        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 10));
        // Built by hand so that the move carries LeftButton among its held buttons.
        // QTest::mouseMove does not set that.
        QMouseEvent move(QEvent::MouseMove, QPointF(20, 25), label.mapToGlobal(QPointF(20, 25)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&label, &move);
        QCOMPARE(label.currentStroke(), QPolygon({QPoint(10, 10), QPoint(20, 25)}));
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(20, 25));
        QCOMPARE(label.strokes().size(), 1);
        QCOMPARE(label.strokes().first(), QPolygon({QPoint(10, 10), QPoint(20, 25)}));
        QVERIFY(label.currentStroke().isEmpty());
        // OnPreviewChanged discards every committed stroke.
        label.OnPreviewChanged();
        QVERIFY(label.strokes().isEmpty());
    }

    void coverAndMenuSetUp()
    {
        zodiz::CoverWidget cover;
        QVERIFY(cover.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(cover.findChild<QWidget*>("m_cover"));

        zodiz::Menu menu;
        QCOMPARE(menu.objectName(), QString("Menu"));
        QVERIFY(menu.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(menu.windowType(), Qt::Popup);
        QVERIFY(menu.testAttribute(Qt::WA_TranslucentBackground));
        // The menu installs a style object of its nested type, named CustomMenu.
        auto* style = menu.findChild<zodiz::Menu::CCustomStyle*>();
        QVERIFY(style);
        QCOMPARE(style->objectName(), QString("CustomMenu"));
        // addSubMenu adds exactly one action to the menu, and that action's menu is the submenu
        // returned.
        zodiz::Menu* sub = menu.addSubMenu("Language");
        QCOMPARE(sub->title(), QString("Language"));
        QCOMPARE(menu.actions().size(), 1);
        QCOMPARE(menu.actions().first()->menu(), static_cast<QMenu*>(sub));
    }

    void windowTitleMaximiseRenamesButton()
    {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* title = new zodiz::WindowTitle(&window);
        layout->addWidget(title);
        window.resize(600, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const char* name : {"m_labelTitle", "m_btnIcon", "m_btnMinimize", "m_btnMaximize", "m_btnClose",
                                 "m_btnSystemMenu"})
            QVERIFY2(title->findChild<QWidget*>(name), name);

        // The maximise button acts on the window holding the title. Its object name switches
        // between m_btnMaximize and m_btnResore as the window changes state.
        QPushButton* max = title->maximizeButton();
        max->click();
        QVERIFY(window.isMaximized());
        QCOMPARE(max->objectName(), QString("m_btnResore"));
        max->click();
        QVERIFY(!window.isMaximized());
        QCOMPARE(max->objectName(), QString("m_btnMaximize"));

        // The signal belongs to the base CFancyTitle. A double click on the title label must
        // maximise and emit it exactly once.
        QSignalSpy sizeSpy(title, &KestraGUIToolkit::CFancyTitle::SignalWndSizeStatusChanged);
        QTest::mouseDClick(title->titleLabel(), Qt::LeftButton);
        QVERIFY(window.isMaximized());
        QCOMPARE(sizeSpy.count(), 1); // once, not also from the base's own handling

        QSignalSpy menuSpy(title, &zodiz::WindowTitle::signalSystemMenu);
        QSignalSpy closeSpy(title, &zodiz::WindowTitle::signalCloseApp);
        // The system-menu button only emits its signal. The close button emits signalCloseApp and
        // also hides the window.
        title->systemMenuButton()->click();
        title->closeButton()->click();
        QCOMPARE(menuSpy.count(), 1);
        QCOMPARE(closeSpy.count(), 1);
        QVERIFY(!window.isVisible());
    }

    // ---------------------------------------------------------------- WarningDialog
    void warningIconPerKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        // Icon paths inside the skin plug-in's resources; they resolve only once the skin has
        // loaded.
        const QString dir = ":/Lustrel/Pindrake/Images/Pindrake/TipDialog/";
        QTest::newRow("ok") << 0 << dir + "icon_alert_ok_large.png";
        QTest::newRow("info") << 1 << dir + "icon_alert_info_large.png";
        QTest::newRow("error") << 2 << dir + "icon_alert_error_large.png";
        // Any kind other than 0, 1 and 2, negative ones included, has no icon path.
        QTest::newRow("other") << 3 << QString();
        QTest::newRow("negative") << -1 << QString();
    }

    void warningIconPerKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, path);
        QCOMPARE(NM_Velomar::WarningDialog::iconPathForKind(kind), path);

        // A kind without an icon leaves the picture label with a null pixmap. A kind with one
        // shows it at 32 by 32.
        NM_Velomar::WarningDialog dialog(kind, "Import Failure.");
        QCOMPARE(dialog.findChild<QLabel*>("m_labelWarnText")->text(), QString("Import Failure."));
        const QPixmap shown = dialog.findChild<QLabel*>("m_labelWarnPicture")->pixmap();
        if (path.isEmpty()) {
            QVERIFY(shown.isNull());
        } else {
            QVERIFY2(QFile::exists(path), "the skin plug-in should provide the alert icons");
            QCOMPARE(shown.size(), QSize(32, 32));
        }
    }

    void warningDialogRunsAndCloses()
    {
        QSize size;
        QPoint pos;
        bool looksRight = false;
        // The handler replaces the modal run. It records the dialog's size, position and frameless
        // border as they are when exec is called, and returns at once.
        DialogRunner::setExecHandler([&](QDialog* dialog) {
            size = dialog->size();
            pos = dialog->pos();
            looksRight = dialog->findChild<QWidget*>("m_borderWidget")
                && (dialog->windowFlags() & Qt::FramelessWindowHint);
            return 0;
        });
        // The plain warning is 310 by 120 and the large one 310 by 160, each placed at the point
        // given.
        NM_Velomar::WarningDialog::showWarning(1, "text", QPoint(40, 50));
        QCOMPARE(size, QSize(310, 120));
        QCOMPARE(pos, QPoint(40, 50));
        QVERIFY(looksRight);
        NM_Velomar::WarningDialog::showLargeWarning(2, "a longer text", QPoint(7, 8));
        QCOMPARE(size, QSize(310, 160));
        QCOMPARE(pos, QPoint(7, 8));

        NM_Velomar::WarningDialog dialog(0, "Saved.");
        dialog.show();
        QSignalSpy spy(&dialog, &NM_Velomar::WarningDialog::signalWarnClose);
        // The close button emits signalWarnClose once and hides the dialog.
        button(&dialog, "m_btnClose")->click();
        QCOMPARE(spy.count(), 1);
        QVERIFY(!dialog.isVisible());
    }
};

// Creates the application and runs every private slot in order. The moc file included below is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestWidgetKit)
#include "tst_widget_kit.moc"
