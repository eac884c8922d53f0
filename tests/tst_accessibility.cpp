// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What a screen reader and a keyboard user meet: every control of the
// window and of its dialogs carries a name the accessibility bridge reads
// out, the cards and the recorder and switch rows read as sentences, and
// Tab walks the form, the list and the tabs without getting stuck.
#include "app/AboutDialog.h"
#include "app/LanaguageManager.h"
#include "app/ToolsApplication.h"
#include "app/VelomarMainPage.h"
#include "document/PlanDocument.h"
#include "engine/Plan.h"
#include "planning/DeviceListView.h"
#include "results/DataCalculatorPage.h"
#include "results/DeviceAddPage.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/DialogRunner.h"
#include "zodiz/Menu.h"
#include "tests/WindowDriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabBar>
#include <QtTest>

#include <memory>

namespace {

// Where a control is, for a failure message: its class, its object name
// and the names of the widgets around it.
QString describe(const QWidget* widget)
{
    QStringList path;
    for (const QWidget* w = widget; w; w = w->parentWidget())
        path.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                      path.join(QLatin1Char('/')));
}

// A control a user reaches: one that takes the focus from Tab or a click,
// or one of the kinds a screen reader lists as a control anyway.
bool isControl(const QWidget* w)
{
    // Parts of another control, which names them: a spin box's or combo
    // box's line edit, the scroll bars of a list.
    if (qobject_cast<const QScrollBar*>(w) || qobject_cast<const QHeaderView*>(w))
        return false;
    if (qobject_cast<const QLineEdit*>(w)
        && (qobject_cast<const QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<const QComboBox*>(w->parentWidget())))
        return false;
    return (w->focusPolicy() & Qt::TabFocus) || qobject_cast<const QAbstractButton*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) || qobject_cast<const QTabBar*>(w)
        || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QAbstractSlider*>(w);
}

QString accessibleName(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

// The text of the labels that label `object` for the bridge (a label
// whose buddy it is).
QString labelOf(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    QStringList labels;
    if (iface) {
        for (const auto& relation : iface->relations(QAccessible::Label))
            labels << relation.first->text(QAccessible::Name).trimmed();
    }
    return labels.join(QLatin1Char(' ')).trimmed();
}

// Each visible, enabled control under `root` (the window or a dialog) the
// bridge would read without a name, and each unnamed row of its lists and
// tab bars.
QStringList unnamedControls(QWidget* root)
{
    QStringList missing;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (!w->isVisible() || !w->isEnabled() || !isControl(w))
            continue;
        QString name = accessibleName(w);
        // Where a combo box's name is what it shows (on Linux), the bridge
        // tells what it chooses by the label pointing to it instead.
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && name == combo->currentText().trimmed())
            name = labelOf(w);
        if (name.isEmpty())
            missing << describe(w);
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            QAbstractItemModel* model = view->model();
            for (int row = 0; model && row < model->rowCount(view->rootIndex()); ++row) {
                const QModelIndex index = model->index(row, 0, view->rootIndex());
                if (index.data(Qt::AccessibleTextRole).toString().trimmed().isEmpty()
                    && index.data(Qt::DisplayRole).toString().trimmed().isEmpty())
                    missing << QStringLiteral("%1 row %2").arg(describe(w)).arg(row);
            }
        }
        if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int tab = 0; tab < bar->count(); ++tab) {
                if (bar->tabText(tab).trimmed().isEmpty() && bar->accessibleTabName(tab).trimmed().isEmpty())
                    missing << QStringLiteral("%1 tab %2").arg(describe(w)).arg(tab);
            }
        }
    }
    return missing;
}

// Names every control found without a name, one a line, then fails.
void verifyAllNamed(const QStringList& missing)
{
    for (const QString& control : missing)
        qWarning("without an accessible name: %s", qPrintable(control));
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 controls without an accessible name").arg(missing.size())));
}

void addGroups(VelomarMainPage* page, int count)
{
    for (int i = 0; i < count; ++i)
        click(child<QPushButton>(page, "m_btnAddDevice"));
    QCoreApplication::processEvents();
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QAccessible::setActive(true);
        KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
    }

    void cleanup() { zodiz::DialogRunner::clearHandlers(); }

    void cleanupTestCase()
    {
        apt::LanaguageManager::destroyInstance();
        KestraGUIToolkit::SetTargetPath(QString());
    }

    // ------------------------------------------------------------ the names

    // Each view a user can bring up in the window: the empty plan, the
    // list with each calculator tab and System page, the form's folded
    // sections opened, and a card being edited.
    void windowControlsAreNamed_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("withGroups");
        QTest::newRow("empty plan") << QStringList() << false;
        QTest::newRow("recording time") << QStringList{"calTimeBtn"} << true;
        QTest::newRow("disk space") << QStringList{"calDiskBtn"} << true;
        QTest::newRow("bandwidth") << QStringList{"calBandWithBtn"} << true;
        QTest::newRow("recorders") << QStringList{"calStorageBtn", "m_btnSystemRecorders"} << true;
        QTest::newRow("power") << QStringList{"calStorageBtn", "m_btnSystemPower"} << true;
        QTest::newRow("quote") << QStringList{"calStorageBtn", "m_btnSystemQuote"} << true;
        QTest::newRow("compare") << QStringList{"calCompareBtn"} << true;
        QTest::newRow("recording section") << QStringList{"m_btnRecordingSection"} << true;
        QTest::newRow("power section") << QStringList{"m_btnPowerSection"} << true;
    }

    void windowControlsAreNamed()
    {
        QFETCH(QStringList, clicks);
        QFETCH(bool, withGroups);
        auto page = buildLikeStartUp();
        if (withGroups)
            addGroups(page.get(), 3);
        for (const QString& name : clicks)
            click(child<QAbstractButton>(page.get(), qPrintable(name)));
        QCoreApplication::processEvents();
        const QStringList missing = unnamedControls(page.get());
        verifyAllNamed(missing);
    }

    // The dialogs the window opens, walked while they are up.
    void dialogControlsAreNamed_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("opener");
        QTest::newRow("report details") << QStringList() << "exportBtn";
        QTest::newRow("clear") << QStringList() << "m_btnClear";
        QTest::newRow("variant") << QStringList{"calCompareBtn"} << "compareAddVariant";
        QTest::newRow("price list") << QStringList{"calStorageBtn", "m_btnSystemQuote"} << "m_btnPriceList";
        QTest::newRow("quote line") << QStringList{"calStorageBtn", "m_btnSystemQuote"} << "m_btnAddQuoteLine";
    }

    void dialogControlsAreNamed()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, opener);
        auto page = buildLikeStartUp();
        addGroups(page.get(), 2);
        for (const QString& name : clicks)
            click(child<QAbstractButton>(page.get(), qPrintable(name)));
        int walked = 0;
        QStringList missing;
        zodiz::DialogRunner::setExecHandler([&](QDialog* dialog) {
            dialog->show();
            QCoreApplication::processEvents();
            missing += unnamedControls(dialog);
            ++walked;
            dialog->hide();
            return int(QDialog::Rejected);
        });
        click(child<QAbstractButton>(page.get(), qPrintable(opener)));
        QVERIFY(walked > 0);
        verifyAllNamed(missing);
    }

    // The dialogs of the title bar and its menu.
    void menuDialogControlsAreNamed()
    {
        auto page = buildLikeStartUp();
        int walked = 0;
        QStringList missing;
        zodiz::DialogRunner::setExecHandler([&](QDialog* dialog) {
            dialog->show();
            QCoreApplication::processEvents();
            missing += unnamedControls(dialog);
            ++walked;
            dialog->hide();
            return int(QDialog::Rejected);
        });
        emit page->aboutDialog()->siganlBtn2Clicked();
        page->close();
        QCOMPARE(walked, 2);
        verifyAllNamed(missing);
    }
    // The cards are painted rows: each reads out as its model's accessible
    // text and description, through the interface the bridge asks.
    void cardsReadAsTheyShow()
    {
        auto page = buildLikeStartUp();
        engine::PlanGroup entrance;
        entrance.name = QStringLiteral("Entrance");
        entrance.count = 4;
        entrance.encoding = QStringLiteral("H.265");
        entrance.resolution = QStringLiteral("4MP");
        entrance.frameRate = QStringLiteral("25");
        entrance.bitrateKbps = 3072;
        engine::PlanGroup dvr = entrance;
        dvr.name = QStringLiteral("Old DVR");
        dvr.type = QStringLiteral("DVR");
        dvr.count = 1;
        dvr.encoding = QStringLiteral("H.264");
        dvr.resolution = QStringLiteral("D1");
        dvr.bitrateKbps = 1536.5;
        dvr.recorderPin = 2;
        page->planDocument()->addGroup(entrance);
        page->planDocument()->addGroup(dvr);
        QCoreApplication::processEvents();

        QAccessibleInterface* list =
            QAccessible::queryAccessibleInterface(page->getDeviceAddPage()->listView());
        QVERIFY(list);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Devices"));
        QStringList names, descriptions;
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* row = list->child(i);
            if (row && row->role() == QAccessible::ListItem) {
                names << row->text(QAccessible::Name);
                descriptions << row->text(QAccessible::Description);
            }
        }
        QCOMPARE(names, (QStringList{"Entrance, 4 channels, H.265 4MP 25 fps, 3072 kbps",
                                     "Old DVR, 1 channel, H.264 D1 25 fps, 1536.5 kbps"}));
        QCOMPARE(descriptions, (QStringList{"group 1, IPC", "group 2, DVR, recorder 2"}));
    }

    // ------------------------------------------------------------ the keyboard

    // Tab from the form's first field goes down the form, to Export, Clear
    // and the list, along the calculator tabs and into the tab shown, and
    // comes round to the form again; it never stays on one control.
    // `stops` are the controls it must meet, in this order.
    void tabWalksFormListAndTabs_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("stops");
        const QStringList form{"m_lineEditChannelName", "m_lineEditChannelCounts", "m_comboxEncodingType",
                               "m_comboBoxResolution",  "m_comboxFrameRate",       "m_comboxSceneComplexity",
                               "m_lineEditScenceRecommandRate", "m_btnRecordingSection", "m_btnPowerSection",
                               "m_btnAddDevice"};
        const QStringList panel{"exportBtn", "m_btnClear", "m_listWidgetDiskData", "calTimeBtn", "calDiskBtn",
                                "calBandWithBtn", "calStorageBtn", "calCompareBtn"};
        QTest::newRow("bandwidth") << QStringList{"calBandWithBtn"}
                                   << form + panel + QStringList{"m_spinClients", "m_spinHeadroom", "PalNtscSwitch"};
        QTest::newRow("recording time")
            << QStringList{"calTimeBtn"}
            << form + panel + QStringList{"m_lineEditGT", "m_horizontalSliderTime", "m_spinBoxTime", "PalNtscSwitch"};
        QTest::newRow("disk space")
            << QStringList{"calDiskBtn"}
            << form + panel
                   + QStringList{"m_lineEditSaveTime", "m_hSliderDailyTime", "m_spinBoxDailyTime", "PalNtscSwitch"};
        QTest::newRow("recorders") << QStringList{"calStorageBtn", "m_btnSystemRecorders"}
                                   << form + panel
                                          + QStringList{"m_btnSystemRecorders", "m_comboRecorderModel", "m_spinDiskTB",
                                                        "m_spinBays", "m_comboRaid", "m_spinHotSpares",
                                                        "m_spinRecorderMbps", "m_spinReserve", "m_listRecorders",
                                                        "PalNtscSwitch"};
        QTest::newRow("power") << QStringList{"calStorageBtn", "m_btnSystemPower"}
                               << form + panel
                                      + QStringList{"m_btnSystemPower", "m_comboSwitchModel", "PalNtscSwitch"};
        QTest::newRow("compare") << QStringList{"calCompareBtn"}
                                 << form + panel + QStringList{"compareAddVariant", "PalNtscSwitch"};
        // The folded sections' fields, between their own button and the next.
        const QStringList recordingFields{"m_comboRecordingMode", "m_spinHoursPerDay", "m_spinRetentionDays",
                                          "m_lineEditSubstream", "m_spinRecorderPin"};
        QStringList recording = form.mid(0, form.indexOf("m_btnPowerSection")) + recordingFields
            + form.mid(form.indexOf("m_btnPowerSection"));
        QTest::newRow("recording section open") << QStringList{"calBandWithBtn", "m_btnRecordingSection"}
                                                << recording + panel;
        QStringList power = form.mid(0, form.indexOf("m_btnAddDevice"))
            + QStringList{"m_comboPoeClass", "m_lineEditPoeWatts", "m_btnAddDevice"};
        QTest::newRow("power section open") << QStringList{"calBandWithBtn", "m_btnPowerSection"} << power + panel;
    }

    void tabWalksFormListAndTabs()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, stops);
        auto page = buildLikeStartUp();
        addGroups(page.get(), 3);
        for (const QString& name : clicks)
            click(child<QAbstractButton>(page.get(), qPrintable(name)));
        QCoreApplication::processEvents();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        QWidget* first = child<QWidget>(page.get(), "m_lineEditChannelName");
        first->setFocus();
        QCOMPARE(QApplication::focusWidget(), first);

        // Round the whole chain, once.
        QStringList walked{first->objectName()};
        for (int press = 0; press < 200; ++press) {
            QWidget* before = QApplication::focusWidget();
            QTest::keyClick(before, Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            QVERIFY2(now && now != before,
                     qPrintable(QStringLiteral("Tab stays on %1 after %2")
                                    .arg(before ? before->objectName() : QStringLiteral("nothing"),
                                         walked.join(QLatin1Char(' ')))));
            QVERIFY2(now->window() == page.get(), qPrintable(now->objectName()));
            if (now == first)
                break;
            walked << now->objectName();
        }
        QVERIFY2(QApplication::focusWidget() == first,
                 qPrintable(QStringLiteral("Tab never comes back: ") + walked.join(QLatin1Char(' '))));

        QStringList met;
        for (const QString& name : std::as_const(walked)) {
            if (stops.contains(name) && !met.contains(name))
                met << name;
        }
        if (met != stops)
            qWarning("Tab went: %s", qPrintable(walked.join(QLatin1Char(' '))));
        QCOMPARE(met, stops);

        // Shift+Tab goes back the same way.
        QTest::keyClick(first, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), walked.last());
    }

    // Alt+1 to Alt+5 bring the calculator's tabs to the front from
    // anywhere in the window, a form field included.
    void altDigitsChooseTheTabs_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("tab");
        QTest::newRow("Alt+1") << int(Qt::Key_1) << 0;
        QTest::newRow("Alt+2") << int(Qt::Key_2) << 1;
        QTest::newRow("Alt+3") << int(Qt::Key_3) << 2;
        QTest::newRow("Alt+4") << int(Qt::Key_4) << 3;
        QTest::newRow("Alt+5") << int(Qt::Key_5) << 4;
    }

    void altDigitsChooseTheTabs()
    {
        QFETCH(int, key);
        QFETCH(int, tab);
        auto page = buildLikeStartUp();
        addGroups(page.get(), 1);
        // Away from the tab asked for first.
        click(child<QAbstractButton>(page.get(), tab == 4 ? "calTimeBtn" : "calCompareBtn"));
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        QWidget* field = child<QWidget>(page.get(), "m_lineEditChannelName");
        field->setFocus();
        QTest::keyClick(field, Qt::Key(key), Qt::AltModifier);
        QCOMPARE(page->getDataCalculatorPage()->currentIndex(), tab);
    }

    // Add, Export and Clear have keys of their own, and F10 opens the ☰
    // menu; each works from a form field.
    void commandsHaveKeys()
    {
        auto page = buildLikeStartUp();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        PlanDocument* document = page->planDocument();
        auto* name = child<QLineEdit>(page.get(), "m_lineEditChannelName");
        typeInto(name, QStringLiteral("Gate"));
        QTest::keyClick(name, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(document->groupCount(), 1);
        QCOMPARE(document->plan().groups.first().name, QStringLiteral("Gate"));

        QStringList asked;
        zodiz::DialogRunner::setExecHandler([&](QDialog* dialog) {
            asked << dialog->objectName();
            return int(QDialog::Rejected);
        });
        QTest::keyClick(name, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(asked, QStringList{"ReportDetails"});
        zodiz::DialogRunner::setExecHandler([&](QDialog*) { return int(QDialog::Accepted); });
        QTest::keyClick(name, Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(document->groupCount(), 0);

        QTest::keyClick(name, Qt::Key_F10);
        QTRY_VERIFY(page->aboutMenu()->isVisible());
        page->aboutMenu()->close();
    }

    // The PAL/NTSC switch is one Tab stop; Space flips it, the arrows
    // choose a side, and a screen reader hears which side is on.
    void switchWorksFromTheKeyboard()
    {
        auto page = buildLikeStartUp();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        QWidget* sw = child<QWidget>(page.get(), "PalNtscSwitch");
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(sw);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Video standard"));
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("PAL"));
        sw->setFocus();
        QTest::keyClick(sw, Qt::Key_Space);
        QCOMPARE(page->planDocument()->plan().standard, engine::FrameStandard::Ntsc);
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("NTSC"));
        QTest::keyClick(sw, Qt::Key_Right);
        QCOMPARE(page->planDocument()->plan().standard, engine::FrameStandard::Ntsc);
        QTest::keyClick(sw, Qt::Key_Left);
        QCOMPARE(page->planDocument()->plan().standard, engine::FrameStandard::Pal);
        QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("PAL"));
    }

    // The System tab's three pages are one Tab stop, on the page shown;
    // Left and Right choose the page beside it.
    void systemPagesFollowTheArrows()
    {
        auto page = buildLikeStartUp();
        addGroups(page.get(), 1);
        click(child<QAbstractButton>(page.get(), "calStorageBtn"));
        QCoreApplication::processEvents();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        auto* recorders = child<QAbstractButton>(page.get(), "m_btnSystemRecorders");
        auto* power = child<QAbstractButton>(page.get(), "m_btnSystemPower");
        auto* quote = child<QAbstractButton>(page.get(), "m_btnSystemQuote");
        recorders->setFocus();
        QTest::keyClick(recorders, Qt::Key_Right);
        QVERIFY(power->isChecked());
        QCOMPARE(QApplication::focusWidget(), power);
        QTest::keyClick(power, Qt::Key_Right);
        QVERIFY(quote->isChecked());
        QTest::keyClick(quote, Qt::Key_Right);
        QVERIFY(quote->isChecked());
        QTest::keyClick(quote, Qt::Key_Left);
        QVERIFY(power->isChecked());
        QCOMPARE(power->focusPolicy(), Qt::TabFocus);
        QCOMPARE(recorders->focusPolicy(), Qt::NoFocus);
    }

    // With the skin on, each control the keys reach looks different while
    // it has the focus, and keeps its size (nothing moves as Tab goes on).
    void focusFrameShowsAndKeepsSizes_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("control");
        const QStringList none;
        for (const char* name : {"PalNtscSwitch", "m_lineEditChannelName", "m_comboxEncodingType",
                                 "m_btnRecordingSection", "m_btnAddDevice", "exportBtn", "m_btnClear",
                                 "m_listWidgetDiskData", "calTimeBtn", "calCompareBtn"})
            QTest::newRow(name) << none << QString::fromLatin1(name);
        QTest::newRow("m_horizontalSliderTime") << QStringList{"calTimeBtn"} << "m_horizontalSliderTime";
        QTest::newRow("m_radioBtnTB") << QStringList{"calTimeBtn"} << "m_radioBtnTB";
        QTest::newRow("m_spinClients") << QStringList{"calBandWithBtn"} << "m_spinClients";
        QTest::newRow("m_btnSystemRecorders") << QStringList{"calStorageBtn"} << "m_btnSystemRecorders";
        QTest::newRow("m_listRecorders") << QStringList{"calStorageBtn"} << "m_listRecorders";
        QTest::newRow("compareAddVariant") << QStringList{"calCompareBtn"} << "compareAddVariant";
        QTest::newRow("m_btnCancelEdit") << QStringList{"edit"} << "m_btnCancelEdit";
        QTest::newRow("m_btnAddQuoteLine") << QStringList{"calStorageBtn", "m_btnSystemQuote"} << "m_btnAddQuoteLine";
    }

    void focusFrameShowsAndKeepsSizes()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, control);
        QVERIFY(apt::ToolsApplication::findSkinPlugin(QStringLiteral("Lustrel"),
                                                      QStringLiteral(VELOMAR_BUILD_DIR "/plugins/skins/")));
        qApp->setStyleSheet(apt::ToolsApplication::buildStyleSheet(
            QStringLiteral(":/Kestrasuite/Qss/Qss/KestraGUIToolkit/"),
            QStringLiteral(":/Kestrasuite/Qss/Qss/Velomar/Velomar.qss")));
        auto restore = qScopeGuard([] { qApp->setStyleSheet(QString()); });

        auto page = buildLikeStartUp();
        addGroups(page.get(), 2);
        auto* list = child<DeviceListView>(page.get(), "m_listWidgetDiskData");
        list->setCurrentIndex(list->model()->index(0, 0));
        for (const QString& name : clicks) {
            if (name == QLatin1String("edit"))
                emit list->editRequested(0);
            else
                click(child<QAbstractButton>(page.get(), qPrintable(name)));
        }
        QCoreApplication::processEvents();
        QVERIFY(QTest::qWaitForWindowActive(page.get()));
        QWidget* widget = child<QWidget>(page.get(), qPrintable(control));
        QVERIFY(widget->isVisible());
        // The focus somewhere else first: a field far from the control.
        QWidget* elsewhere = child<QWidget>(page.get(), control == QLatin1String("m_lineEditChannelCounts")
                                                            ? "m_lineEditChannelName"
                                                            : "m_lineEditChannelCounts");
        elsewhere->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const QSize before = widget->size();
        const QImage plain = widget->grab().toImage();

        widget->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QVERIFY(widget->hasFocus());
        QCOMPARE(widget->size(), before);
        QVERIFY2(widget->grab().toImage() != plain, "no focus frame");
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
