// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ConfigureManager.h"
#include "app/LanaguageManager.h"
#include "engine/BitrateConfigReader.h"
#include "engine/BitrateTable.h"
#include "engine/DeviceInfoManager.h"
#include "planning/DeviceEditor.h"
#include "planning/PowerSection.h"
#include "planning/RecordingSection.h"
#include "planning/ScenceSelector.h"
#include "toolkit/CGenericDS.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/Switch.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QSpinBox>
#include <QTextEdit>
#include <QTranslator>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

using KestraGUIToolkit::SetTargetPath;

// Tests the device-group form DeviceEditor. It finds children by object name, types and clicks
// into them with QTest, calls public methods, and compares what the form shows and the
// StructDeviceItem or engine::PlanGroup it emits on Add or Update. Each test first points the
// program at a data folder with SetTargetPath, either the build folder's shipped files or the
// fixture written into m_fixture. It then picks a language with useLanguage, which rewrites
// Setup.xml in m_setup and rebuilds the language manager, and only after that constructs the
// editor.
Q_DECLARE_METATYPE(QList<QStringList>)
Q_DECLARE_METATYPE(engine::GroupRecording)

namespace {

// Finds a descendant of type T with this object name at any depth. It returns null when none
// exists, which the tests use to see that a part has not been built yet.
template <class T>
T* child(const QWidget& editor, const char* name)
{
    return editor.findChild<T*>(QLatin1String(name));
}

// The parts of the form hidden at start, which it builds when first needed.
const char* const kBuiltWhenNeeded[] = {"m_scenceSelector",   "verticalFrame",      "m_btnCancelEdit",
                                        "m_labelFormMessage", "m_labelTableNotice", "m_widgetRecording",
                                        "m_labelRecordingSummary", "m_widgetPower", "m_comboPoeClass",
                                        "m_lineEditPoeWatts", "m_labelPowerSummary"};

// Whether `name` is a child shown within `editor`; a part not built yet is not.
bool shownIn(const QWidget& editor, const char* name)
{
    const QWidget* widget = editor.findChild<QWidget*>(QLatin1String(name));
    // isVisibleTo the editor says whether the widget would show if the editor were shown, so this
    // also works for editors never put on screen.
    return widget && widget->isVisibleTo(&editor);
}

// The text of label `name`; empty when it is not built.
QString labelText(const QWidget& editor, const char* name)
{
    const QLabel* label = editor.findChild<QLabel*>(QLatin1String(name));
    // A missing label and an empty one give the same result, so two editors compare equal whether
    // or not the label was built.
    return label ? label->text() : QString();
}

// Typed shortcuts over child; each returns null when the name is missing or belongs to a widget of
// another type.
QLineEdit* edit(const QWidget& editor, const char* name) { return child<QLineEdit>(editor, name); }
QComboBox* combo(const QWidget& editor, const char* name) { return child<QComboBox>(editor, name); }
QSpinBox* spin(const QWidget& editor, const char* name) { return child<QSpinBox>(editor, name); }

// Types into a spin box the way a user does: select all, then the digits.
void retypeNumber(QSpinBox* box, const QString& text)
{
    // Focus comes first so the keys go where a user's would; Backspace clears the selected text,
    // so the digits replace it rather than join it.
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    // Tab moves the focus on and ends the edit as leaving the box would, so the spin box settles
    // its value before the test reads it.
    QTest::keyClick(box, Qt::Key_Tab);
}

// Reads the first argument of the emission at index, a StructDeviceItem held in a QVariant.
// QSignalSpy can record it only because initTestCase registers the type.
engine::GroupRecording recordingOf(const QSignalSpy& spy, int index)
{
    return spy.at(index).at(0).value<StructDeviceItem>().recording;
}

// Lists every item text in order, so a whole choice list can be checked with one QCOMPARE.
QStringList items(const QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

// Like retypeNumber, but with no Tab at the end, so the field keeps the focus. Each key still
// passes the field's validator, and rejected characters never arrive, which the validator tests
// depend on.
void retype(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// Creates the file's folders first, so paths such as IPCBitrate/H.264.csv can be written into an
// empty temporary folder. Returns true only when the file opened and every byte was written.
bool writeFile(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(text) == text.size();
}

// The frame-rate header used by every fixture table. Its last rate is 1/16,
// so the four fractional positions of the frame-rate list fall into the
// interpolated range, and 4.9375 = 79/16 keeps the arithmetic exact.
const QByteArray kHeader = "Resolution,30,25,20,15,10,5,0.0625\n";

// A fixture program folder with known tables, frame rates and scenes.
bool writeFixture(const QString& root)
{
    // Both bitrate lists hold the same single CIF entry. The tests note that Frame.xml is read
    // only when both lists are present.
    const QByteArray list =
        "<?xml version=\"1.0\"?>\n<ConfigList><ConfigItem><Resolution>CIF</Resolution>"
        "<Bitrate>512</Bitrate></ConfigItem></ConfigList>\n";
    // Each standard lists 22 rates: index 0 is the double rate, index 1 the full rate (25 PAL, 30
    // NTSC), and 17 to 21 run from 1 down to 1/16. PAL puts the non-number 'x' at 16, which
    // frameRatePositionsAreReadAsRates selects.
    const QStringList pal{"50", "25", "22", "20", "18", "16", "15", "14", "12", "10", "8",
                          "6",  "5",  "4",  "3",  "2",  "x",  "1",  "1/2", "1/4", "1/8", "1/16"};
    const QStringList ntsc{"60", "30", "25", "22", "20", "18", "16", "15", "14", "12", "10",
                           "8",  "6",  "5",  "4",  "3",  "2",  "1",  "1/2", "1/4", "1/8", "1/16"};
    // Builds Frame.xml by hand, NTSC items first and then PAL, each rate in its own Item element.
    QByteArray frame = "<?xml version=\"1.0\"?>\n<FrameRate><NTSC>";
    for (const QString& rate : ntsc)
        frame += "<Item>" + rate.toUtf8() + "</Item>";
    frame += "</NTSC><PAL>";
    for (const QString& rate : pal)
        frame += "<Item>" + rate.toUtf8() + "</Item>";
    frame += "</PAL></FrameRate>\n";

    // CIF: NTSC column 3600 and PAL column 3000 differ, so the two standards
    // interpolate differently between the full rate and 20.
    const QByteArray h264 = kHeader
        + "CIF,3600,3000,2600,2200,1800,1664,400\n"
          "720P,4097,4097,4097,4097,4097,4097,4097\n";
    // Every other table has only a CIF row, so choosing one of them leaves CIF as the only
    // resolution. Its values fall by 100 per column from the 25 column down to 500 at 1/16.
    const QByteArray other = kHeader + "CIF,1000,1000,900,800,700,600,500\n";

    // Two scenes: Lobby with three encoding and resolution rows, and Street with two. Street's
    // h.265 is lower case and its picture path is a Windows absolute path, so the picture can be
    // found only by its file name. Its H.264 row names a picture that is never written.
    const QByteArray scenes =
        "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
        "Lobby,H.264,1080P,2800,ScenePicture/lobby.png\n"
        "Lobby,H.265,1080P,1400,ScenePicture/lobby.png\n"
        "Lobby,H.264,720P,1500,ScenePicture/lobby_720.png\n"
        "Street,h.265,4MP,3000,C:\\pictures\\street.png\n"
        "Street,H.264,4MP,5500,ScenePicture/missing.png\n";

    // The IPC table file names become the encodings offered: H.264, H.264 Vavev, Savra H.264,
    // Savra H.265, H.265 Vavev and h.265. The DVR folder has a single H.264 table with a D1 row.
    bool ok = writeFile(root + "/IPCBitrateConfig.xml", list) && writeFile(root + "/DVRBitrateConfig.xml", list)
        && writeFile(root + "/Frame.xml", frame) && writeFile(root + "/IPCBitrate/H.264.csv", h264)
        && writeFile(root + "/IPCBitrate/H.264 Vavev.csv", other)
        && writeFile(root + "/IPCBitrate/Savra H.264.csv", other)
        && writeFile(root + "/IPCBitrate/Savra H.265.csv", other)
        && writeFile(root + "/IPCBitrate/H.265 Vavev.csv", other) && writeFile(root + "/IPCBitrate/h.265.csv", other)
        && writeFile(root + "/DVRBitrate/H.264.csv", kHeader + "D1,1024,1024,896,768,640,512,256\n")
        && writeFile(root + "/Scene.csv", scenes);
    QDir().mkpath(root + "/ScenePicture");
    // Solid 64 by 48 pictures, in a different colour for each scene. lobby_720.png and missing.png
    // are named in Scene.csv but never written.
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ok = ok && picture.save(root + "/ScenePicture/lobby.png", "PNG");
    picture.fill(Qt::darkBlue);
    ok = ok && picture.save(root + "/ScenePicture/street.png", "PNG");
    return ok;
}

} // namespace

// Holds two temporary folders for the whole run; QTemporaryDir deletes each one, with its
// contents, when the test object is destroyed.
class TestDeviceEditor : public QObject
{
    Q_OBJECT

    QTemporaryDir m_fixture;
    // Only Setup.xml lives here, apart from whichever data folder SetTargetPath names, so
    // switching data folders leaves the language setting in place.
    QTemporaryDir m_setup;

    // The encoding filter asks the language manager, which reads Setup.xml.
    void useLanguage(int language)
    {
        // Writes <Setup><Translator><Value>language</Value></Translator></Setup>, the file the
        // language manager reads its setting from.
        KestraGUIToolkit::CGenericDS root("Setup");
        root.AddChild("Translator").AddChild("Value", QString::number(language));
        const QString path = m_setup.filePath("Setup.xml");
        QVERIFY(root.SaveXML(path));
        // Loads the new file into the configure manager. Destroying the language manager
        // afterwards makes the next instance() read the new setting, which the QCOMPARE confirms.
        QVERIFY(apt::ConfigureManager::instance()->load(path));
        apt::LanaguageManager::destroyInstance();
        QCOMPARE(apt::LanaguageManager::instance()->getLanguage(), language);
    }

    void useShippedData()
    {
        // The build folder's shipped data with language 0, which the tests treat as English.
        SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
        useLanguage(0);
    }

    void useFixture(int language = 0)
    {
        // The fixture folder in any language, English by default.
        SetTargetPath(m_fixture.path());
        useLanguage(language);
    }

private slots:
    void initTestCase()
    {
        // StructDeviceItem must be registered before any QSignalSpy on signalAddDevice can store
        // its argument. The fixture is written once here and shared by every test that calls
        // useFixture.
        qRegisterMetaType<StructDeviceItem>();
        QVERIFY(m_fixture.isValid());
        QVERIFY(writeFixture(m_fixture.path()));
    }

    void cleanupTestCase()
    {
        // Drops the singleton and clears the target path, so nothing points into the temporary
        // folders once they are removed along with the test object.
        apt::LanaguageManager::destroyInstance();
        SetTargetPath(QString());
    }

    // ------------------------------------------------------------ start state

    void startsWithTheFirstChoicesOfTheShippedData()
    {
        // Expected values are read from the shipped data with DeviceInfoManager,
        // BitrateConfigReader and BitrateTable rather than written as numbers, so the test still
        // holds when that data changes.
        useShippedData();
        DeviceEditor editor;

        QCOMPARE(edit(editor, "m_lineEditChannelName")->text(), QString("Channel"));
        QCOMPARE(edit(editor, "m_lineEditChannelCounts")->text(), QString("1"));
        QCOMPARE(combo(editor, "m_comboxSceneComplexity")->currentIndex(), 1);
        QCOMPARE(combo(editor, "m_comboxSceneComplexity")->currentText(), QString("Medium"));
        // The switch reports its state as the text 'ON', which is the PAL side, as isPal confirms.
        QCOMPARE(child<zodiz::Switch>(editor, "PalNtscSwitch")->checked(), QString("ON"));
        QVERIFY(editor.isPal());
        QVERIFY(child<QRadioButton>(editor, "m_radioButtonFixedRate")->isChecked());

        DeviceInfoManager catalogue;
        QComboBox* frames = combo(editor, "m_comboxFrameRate");
        // At least two rates must exist, since the start choice is the second one, at index 1.
        QVERIFY(catalogue.getFrameRates(0).size() > 1);
        QCOMPARE(items(frames), catalogue.getFrameRates(0));
        QCOMPARE(frames->currentIndex(), 1);

        // The shipped names include both regional smart codecs; English
        // offers only one of them, in character-code order.
        BitrateConfigReader reader;
        QStringList expected = reader.ipcEncodingNames();
        QVERIFY(expected.contains("Savra H.264"));
        // QString's operator< compares UTF-16 code units, the order the combo is expected to use.
        // Upper case sorts before lower case, so 'h.265' comes after 'Savra H.265'.
        std::sort(expected.begin(), expected.end());
        expected.removeAll("Savra H.264");
        QComboBox* encodings = combo(editor, "m_comboxEncodingType");
        QCOMPARE(items(encodings), expected);
        QCOMPARE(encodings->currentIndex(), 0);

        BitrateTable table;
        QStringList resolutions;
        // The table fills resolutions for the encoding now chosen; the combo must list exactly
        // those, with the first one selected.
        QVERIFY(table.setEncodingAndGetResolutions(resolutions, 1, encodings->currentText()));
        QVERIFY(!resolutions.isEmpty());
        QComboBox* resolution = combo(editor, "m_comboBoxResolution");
        QCOMPARE(items(resolution), resolutions);
        QCOMPARE(resolution->currentIndex(), 0);

        // Frame standard 0 is PAL, matching the 0 that signalCurrentFrameStandard sends for PAL in
        // ntscRefillsTheFrameRates.
        table.setFrameStandard(0);
        const int recommended = table.lookupBitrate(resolutions.first(), 1, frames->currentText().toDouble());
        QVERIFY(recommended > 0);
        // The field shows the looked-up rate as a plain whole number.
        QCOMPARE(edit(editor, "m_lineEditScenceRecommandRate")->text(), QString::number(recommended));
    }

    // However short the form, its heading and its buttons stay in it: the
    // fields between them scroll, and an opened section's header is
    // brought into view among them.
    void shortFormScrollsItsFieldsOnly_data()
    {
        // Each row opens one section at a height too small for the whole form; editing adds the
        // Cancel button to the bottom row.
        QTest::addColumn<int>("height");
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<bool>("editing");
        QTest::newRow("recording, 480 high") << 480 << QByteArray("Recording") << false;
        QTest::newRow("power, 480 high") << 480 << QByteArray("Power") << false;
        QTest::newRow("recording while editing, 420 high") << 420 << QByteArray("Recording") << true;
        QTest::newRow("power while editing, 640 high") << 640 << QByteArray("Power") << true;
    }
    void shortFormScrollsItsFieldsOnly()
    {
        QFETCH(int, height);
        QFETCH(QByteArray, section);
        QFETCH(bool, editing);
        useShippedData();
        DeviceEditor editor;
        // 400 is the editor's fixed width, so only the height limits the form.
        editor.resize(400, height);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        if (editing)
            editor.beginEdit(0, plannedGroup(editor));
        // Opened as its header's click opens it (a group being edited may
        // have opened it already).
        child<QToolButton>(editor, "m_btn" + section + "Section")->setChecked(true);
        // The section's widget may be built only when it opens, so the test retries, processing
        // events, until the widget exists and shows.
        QTRY_VERIFY(child<QWidget>(editor, "m_widget" + section) && child<QWidget>(editor, "m_widget" + section)->isVisible());
        // Lets pending layout and scrolling work run before any positions are measured.
        QCoreApplication::processEvents();

        // Showing the section must not grow the window beyond the height it was given.
        QCOMPARE(editor.height(), height);
        // True when the widget is visible and its whole rectangle, mapped into editor coordinates,
        // lies inside the editor.
        auto inForm = [&editor](const QWidget* widget) {
            return widget->isVisible()
                   && editor.rect().contains(QRect(widget->mapTo(&editor, QPoint()), widget->size()));
        };
        QVERIFY(inForm(child<QWidget>(editor, "m_label_AddDevice")));
        QVERIFY(inForm(child<QWidget>(editor, "m_btnAddDevice")));
        if (editing)
            QVERIFY(inForm(child<QWidget>(editor, "m_btnCancelEdit")));
        // The fields did not fit: they scroll, and the opened header shows.
        auto* fields = child<QScrollArea>(editor, "m_scrollAreaFields");
        QVERIFY(fields->verticalScrollBar()->isVisible());
        // A value above 0 means the area was scrolled down to bring the opened header into view.
        QVERIFY(fields->verticalScrollBar()->value() > 0);
        const QWidget* header = child<QWidget>(editor, "m_btn" + section + "Section");
        // Retried because the scroll to the header may happen in a later event; the header's whole
        // rectangle must lie within the viewport.
        QTRY_VERIFY(fields->viewport()->rect().contains(QRect(header->mapTo(fields->viewport(), QPoint()), header->size())));
        // Nothing of the fields is drawn over the buttons.
        const QWidget* add = child<QWidget>(editor, "m_btnAddDevice");
        // Compares the bottom edge of the fields area with the top of Add, both in editor
        // coordinates; touching is allowed.
        QVERIFY(fields->mapTo(&editor, QPoint(0, fields->height())).y() <= add->mapTo(&editor, QPoint()).y());
    }

    // Checks which parts exist and which show at start, builds the never-shown controls twice, and
    // then checks their places, captions, choices and the effect of the collapse box.
    void startsWithTheFixedRateFormOnly()
    {
        useShippedData();
        DeviceEditor editor;
        // Minimum and maximum are equal, so the editor is exactly 400 wide.
        QCOMPARE(editor.minimumWidth(), 400);
        QCOMPARE(editor.maximumWidth(), 400);

        // These controls exist from the start but are not shown within the editor.
        for (const char* name : {"m_comboBoxDeviceType", "m_radioButtonFixedRate", "m_radioButtonVarRate",
                                 "viewOrRecordingCmbx"}) {
            QWidget* widget = child<QWidget>(editor, name);
            QVERIFY2(widget, name);
            QVERIFY2(!widget->isVisibleTo(&editor), name);
        }
        // Hidden at start and built when first needed.
        for (const char* name : kBuiltWhenNeeded)
            QVERIFY2(!child<QWidget>(editor, name), name);
        // Never shown in this edition: built only when asked for, hidden, in
        // their places; the hidden choices are named after their captions
        // either way.
        const char* const neverShown[] = {"m_lableDeviceType", "label", "viewOrRecordingLabel", "hintEdit",
                                          "m_checkBoxSpread"};
        for (const char* name : neverShown)
            QVERIFY2(!child<QWidget>(editor, name), name);
        // Accessible names are read before the hidden captions exist, and they must not change
        // once the captions are built.
        const QString typeName = combo(editor, "m_comboBoxDeviceType")->accessibleName();
        const QString usageName = combo(editor, "viewOrRecordingCmbx")->accessibleName();
        QCOMPARE(typeName, QString("Device Type"));
        QVERIFY(!usageName.isEmpty());
        // The second call must build nothing more; the count check below finds each name exactly
        // once.
        editor.buildHiddenControls();
        editor.buildHiddenControls();
        for (const char* name : neverShown) {
            QWidget* widget = child<QWidget>(editor, name);
            QVERIFY2(widget, name);
            QVERIFY2(!widget->isVisibleTo(&editor), name);
            QCOMPARE(editor.findChildren<QWidget*>(QLatin1String(name)).size(), 1);
        }
        // Gives the widget's position in the named layout; indexOf returns -1 when the widget is
        // not in it.
        auto placeIn = [&](const char* layout, const char* name) {
            return editor.findChild<QLayout*>(QLatin1String(layout))->indexOf(child<QWidget>(editor, name));
        };
        QCOMPARE(placeIn("verticalLayout_DeviceType", "m_lableDeviceType"), 0);
        QCOMPARE(placeIn("verticalLayout_DeviceType", "m_comboBoxDeviceType"), 1);
        QCOMPARE(placeIn("horizontalLayout_Rate", "label"), 0);
        QCOMPARE(placeIn("horizontalLayout_Rate", "m_radioButtonFixedRate"), 1);
        QCOMPARE(placeIn("verticalLayout_ViewOrRecording", "viewOrRecordingLabel"), 0);
        // The hint goes directly after the complexity combo, wherever that combo sits.
        QCOMPARE(placeIn("verticalLayout_SceneComplexity", "hintEdit"),
                 placeIn("verticalLayout_SceneComplexity", "m_comboxSceneComplexity") + 1);
        QCOMPARE(placeIn("verticalLayout_Shadow", "m_checkBoxSpread"), 0);
        QCOMPARE(combo(editor, "m_comboBoxDeviceType")->accessibleName(), typeName);
        QCOMPARE(combo(editor, "viewOrRecordingCmbx")->accessibleName(), usageName);
        // The visible caption and the combo's accessible name are the same text.
        QCOMPARE(child<QLabel>(editor, "viewOrRecordingLabel")->text(), usageName);
        QCOMPARE(child<QLabel>(editor, "hintEdit")->text(),
                 QCoreApplication::translate("DeviceEditor",
                                             "Notes: For some extremely complex scenarios with lots of details and "
                                             "movements, the bitrate is likely to be far higher than recommended value."));
        // The collapse box still collapses the form.
        child<QCheckBox>(editor, "m_checkBoxSpread")->setChecked(true);
        QCOMPARE(editor.maximumWidth(), 60);
        child<QCheckBox>(editor, "m_checkBoxSpread")->setChecked(false);
        QCOMPARE(editor.maximumWidth(), 390);
        // The parts of the form that show from the start, checked within the editor.
        for (const char* name : {"m_labelStrech", "m_label_AddDevice", "PalNtscSwitch", "m_lineEditChannelName",
                                 "m_lineEditChannelCounts", "m_comboxEncodingType", "m_comboBoxResolution",
                                 "m_comboxFrameRate", "m_comboxSceneComplexity", "m_lineEditScenceRecommandRate",
                                 "m_btnAddDevice", "m_verticalWidgetAddBorder", "m_widgetShadow"}) {
            QWidget* widget = child<QWidget>(editor, name);
            QVERIFY2(widget, name);
            QVERIFY2(widget->isVisibleTo(&editor), name);
        }

        QComboBox* types = combo(editor, "m_comboBoxDeviceType");
        QCOMPARE(items(types), (QStringList{"IPC", "DVR"}));
        // IPC carries 1 and DVR carries 2 as user data.
        QCOMPARE(types->itemData(0, Qt::UserRole).toInt(), 1);
        QCOMPARE(types->itemData(1, Qt::UserRole).toInt(), 2);
        QComboBox* usage = combo(editor, "viewOrRecordingCmbx");
        // The first usage is chosen at start. usageFollowsTheHiddenChoice shows it yields an item
        // usage of 3, while the second choice yields 1 and the third 2.
        QCOMPARE(items(usage), (QStringList{"Live View and Recording", "Live View", "Recording"}));
        QCOMPARE(usage->currentIndex(), 0);

        QComboBox* complexity = combo(editor, "m_comboxSceneComplexity");
        QCOMPARE(items(complexity), (QStringList{"Low", "Medium", "High"}));
        for (int i = 0; i < 3; ++i)
            QVERIFY(complexity->itemData(i, Qt::ToolTipRole).toString().startsWith(complexity->itemText(i) + ": "));

        auto* palNtsc = child<zodiz::Switch>(editor, "PalNtscSwitch");
        // The switch is 84 by 24, with PAL on its 'on' button and NTSC on its 'off' button.
        QCOMPARE(palNtsc->size(), QSize(84, 24));
        QCOMPARE(palNtsc->onButton()->text(), QString("PAL"));
        QCOMPARE(palNtsc->offButton()->text(), QString("NTSC"));
        // Typing is held to 20 characters, although beginEdit can show a longer name, as
        // aLongNameSurvivesAnUpdate shows.
        QCOMPARE(edit(editor, "m_lineEditChannelName")->maxLength(), 20);
        // Asked for, the selector is built, in its place and still hidden.
        QObject* selector = editor.getScenceSelector();
        QVERIFY(selector);
        QCOMPARE(selector, child<QObject>(editor, "m_scenceSelector"));
        QVERIFY(!static_cast<QWidget*>(selector)->isVisibleTo(&editor));
    }

    // A part built when first needed goes where the form always had it, with
    // its stretch, whichever of a section's parts comes first.
    void partsBuiltLaterTakeTheirPlaces_data()
    {
        QTest::addColumn<bool>("summariesFirst");
        QTest::newRow("summaries first") << true;
        QTest::newRow("fields first") << false;
    }

    void partsBuiltLaterTakeTheirPlaces()
    {
        // Whether the summaries or the section fields are built first; either way the layout order
        // must come out the same.
        QFETCH(bool, summariesFirst);
        useFixture();
        DeviceEditor editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // Event recording differs from the defaults, so the recording section has a summary to
        // show.
        engine::GroupRecording event;
        event.mode = engine::RecordingMode::Event;
        // Setting values while no section has been opened builds the summary labels before the
        // fields.
        if (summariesFirst) {
            editor.setRecording(event);
            editor.setPoe(engine::kPoeNone, 0.0);
        }
        // Opening recording builds its fields. Opening power builds its fields and closes
        // recording, and closing power then leaves both folded.
        editor.setRecordingSectionOpen(true);
        editor.setPowerSectionOpen(true);
        editor.setPowerSectionOpen(false);
        if (!summariesFirst) {
            editor.setRecording(event);
            editor.setPoe(engine::kPoeNone, 0.0);
        }
        for (const char* section : {"Recording", "Power"}) {
            const QByteArray name(section);
            // Each section's layout is found by the name verticalLayout_ followed by the section
            // name and 'Section'.
            auto* layout = editor.findChild<QBoxLayout*>("verticalLayout_" + name + "Section");
            QVERIFY(layout);
            // Exactly header, summary and fields, in that order, with nothing in between.
            QCOMPARE(layout->count(), 3);
            QCOMPARE(layout->indexOf(child<QWidget>(editor, "m_btn" + name + "Section")), 0);
            QCOMPARE(layout->indexOf(child<QWidget>(editor, "m_label" + name + "Summary")), 1);
            QCOMPARE(layout->indexOf(child<QWidget>(editor, "m_widget" + name)), 2);
        }
        // Power folded with kPoeNone set has something to summarise, so its summary shows.
        QVERIFY(shownIn(editor, "m_labelPowerSummary"));

        // The form's message right above the buttons; Cancel before Add.
        edit(editor, "m_lineEditChannelName")->clear();
        QTest::mouseClick(child<QPushButton>(editor, "m_btnAddDevice"), Qt::LeftButton);
        QVERIFY(shownIn(editor, "m_labelFormMessage"));
        auto* form = editor.findChild<QBoxLayout*>("verticalLayout_AddBorder");
        auto* buttons = editor.findChild<QBoxLayout*>("horizontalLayout_Buttons");
        // The message sits directly before the button row in the form's layout.
        QCOMPARE(form->indexOf(child<QWidget>(editor, "m_labelFormMessage")) + 1, form->indexOf(buttons));
        editor.beginEdit(0, plannedGroup(editor));
        QVERIFY(shownIn(editor, "m_btnCancelEdit"));
        // Cancel and Add are the row's only items. Cancel comes first with stretch 1 against Add's
        // 2, so Add takes twice Cancel's share of spare width.
        QCOMPARE(buttons->count(), 2);
        QCOMPARE(buttons->indexOf(child<QWidget>(editor, "m_btnCancelEdit")), 0);
        QCOMPARE(buttons->stretch(0), 1);
        QCOMPARE(buttons->stretch(1), 2);
        editor.cancelEdit();

        // The scenes between the usage and the encoding.
        child<QRadioButton>(editor, "m_radioButtonVarRate")->click();
        QVERIFY(shownIn(editor, "m_scenceSelector"));
        auto* column = editor.findChild<QBoxLayout*>("verticalLayout");
        // The selector is second in the column, directly after the usage layout.
        QCOMPARE(column->indexOf(child<QWidget>(editor, "m_scenceSelector")), 1);
        QCOMPARE(column->indexOf(editor.findChild<QLayout*>("verticalLayout_ViewOrRecording")), 0);

        // The strip between the form and its shadow.
        editor.OnSpreadChanged(true);
        auto* editorRow = editor.findChild<QBoxLayout*>("horizontalLayout_Editor");
        // The strip sits at index 1 with stretch 1, and the shadow follows it at index 2.
        QCOMPARE(editorRow->indexOf(child<QWidget>(editor, "verticalFrame")), 1);
        QCOMPARE(editorRow->stretch(1), 1);
        QCOMPARE(editorRow->indexOf(child<QWidget>(editor, "m_widgetShadow")), 2);
    }

    // Each row names a child and the exact source text of its caption, trailing blanks included.
    void captionsAreTheTranslationSources_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("title") << "m_label_AddDevice" << "Add Device";
        QTest::newRow("name") << "m_labelChannelName" << "Channel Name :";
        QTest::newRow("count") << "m_labelChannelCounts" << "Channel Counts :";
        QTest::newRow("type") << "m_lableDeviceType" << "Device Type :";
        // Trailing blanks belong to the source text and are compared as they are.
        QTest::newRow("section") << "label" << "Encode Section :        ";
        QTest::newRow("fixed") << "m_radioButtonFixedRate" << "Fixed Rate";
        QTest::newRow("var") << "m_radioButtonVarRate" << "VarRate";
        QTest::newRow("usage") << "viewOrRecordingLabel" << "View/Recording";
        QTest::newRow("encoding") << "m_labelEncodeTypeLabel" << "Encoding Type :";
        QTest::newRow("resolution") << "m_lableResolution" << "Device Resolution :";
        QTest::newRow("frame rate") << "m_labelFrameRate" << "Frame Rate :     ";
        QTest::newRow("complexity") << "m_labelSceneComplexityLabel" << "Scene Complexity :";
        QTest::newRow("rate") << "m_labelScenceRecommandRate" << "Recommend Rate :";
        QTest::newRow("add") << "m_btnAddDevice" << "+ Add";
    }

    // Checks the captions under a language with no catalogue of its own.
    void captionsAreTheTranslationSources()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // English has a catalogue of its own wording; a language without
        // one shows the sources themselves.
        SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
        useLanguage(5);
        DeviceEditor editor;
        // Without this, the captions of hidden controls such as m_lableDeviceType and
        // viewOrRecordingLabel would not exist to read.
        editor.buildHiddenControls();
        QWidget* widget = editor.findChild<QWidget*>(name);
        QVERIFY(widget);
        // The text property covers labels, push buttons and radio buttons alike.
        QCOMPARE(widget->property("text").toString(), text);
    }

    // Parts built later take their places in the chain, whichever comes
    // first. (The scene selector takes no focus itself.)
    void tabOrderFollowsTheForm_data()
    {
        // steps open sections, build the scene selector or begin an edit, in the order given;
        // expected is the chain order of the named widgets.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        const QStringList form{"m_lineEditChannelName",     "m_lineEditChannelCounts", "m_comboBoxDeviceType",
                               "m_radioButtonFixedRate",    "m_radioButtonVarRate",    "m_comboxEncodingType",
                               "m_comboBoxResolution",      "m_comboxFrameRate",       "m_comboxSceneComplexity",
                               "m_lineEditScenceRecommandRate", "m_btnRecordingSection", "m_btnPowerSection"};
        // The recording fields in chain order, with the recorder pin last.
        const QStringList recording{"m_comboRecordingMode", "m_spinEventShare",    "m_spinHoursPerDay",
                                    "m_spinRetentionDays",  "m_lineEditSubstream", "m_spinRecorderPin"};
        const QStringList power{"m_comboPoeClass", "m_lineEditPoeWatts"};
        const QStringList cancel{"m_btnCancelEdit"};
        const QStringList add{"m_btnAddDevice"};
        // The form without its last name, m_btnPowerSection, then the recording fields, then that
        // header again. Once built, the recording fields sit between the two section headers.
        const QStringList withRecording =
            form.mid(0, form.size() - 1) + recording + QStringList{"m_btnPowerSection"};
        // At start no section fields exist, so the chain runs from the form straight to Add.
        QTest::newRow("at start") << QStringList() << form + add;
        QTest::newRow("power") << QStringList{"power"} << form + power + add;
        QTest::newRow("editing") << QStringList{"edit"} << form + cancel + add;
        // The power fields and Cancel take the same places whichever of them is built first.
        QTest::newRow("power, editing") << QStringList{"power", "edit"} << form + power + cancel + add;
        QTest::newRow("editing, power") << QStringList{"edit", "power"} << form + power + cancel + add;
        // The scene selector takes no focus, so building it changes nothing in this list.
        QTest::newRow("scenes, editing, recording")
            << QStringList{"scenes", "edit", "recording"} << withRecording + cancel + add;
        // Opening recording closes power, but the power fields stay in the chain after the power
        // header.
        QTest::newRow("power, recording, editing")
            << QStringList{"power", "recording", "edit"} << withRecording + power + cancel + add;
    }

    void tabOrderFollowsTheForm()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        useShippedData();
        DeviceEditor editor;
        for (const QString& step : std::as_const(steps)) {
            // Each step changes the editor in the order given, so later parts are built after
            // earlier ones. An edit step uses the form's own values and is there for the Cancel
            // button it adds.
            if (step == QLatin1String("power"))
                editor.setPowerSectionOpen(true);
            else if (step == QLatin1String("recording"))
                editor.setRecordingSectionOpen(true);
            else if (step == QLatin1String("scenes"))
                QVERIFY(editor.getScenceSelector());
            else
                editor.beginEdit(0, editor.formGroup());
        }
        QStringList seen;
        QWidget* widget = child<QWidget>(editor, "m_lineEditChannelName");
        // Walks nextInFocusChain from the name field, noting each expected name the first time it
        // is met, until the chain returns to the start. The 500-step guard ends a chain that never
        // closes. Hidden widgets are in the chain too, so this checks order, not what Tab would
        // reach.
        for (int guard = 0; widget && guard < 500; ++guard) {
            if (expected.contains(widget->objectName()) && !seen.contains(widget->objectName()))
                seen << widget->objectName();
            widget = widget->nextInFocusChain();
            if (widget == child<QWidget>(editor, "m_lineEditChannelName"))
                break;
        }
        QCOMPARE(seen, expected);
    }

    // ------------------------------------------------------------ recommendation

    void complexityScalesWhateverTheFieldHolds_data()
    {
        // The field is typed first; the complexity indexes are then chosen in order, and the rate
        // is read after each choice.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("indexes");
        QTest::addColumn<QStringList>("expected");
        // Medium is the start complexity: low halves 4096 to 2048 and high doubles it to 8192.
        QTest::newRow("medium, low, high") << "4096" << QList<int>{0, 2} << QStringList{"2048", "8192"};
        // 3 halves to 1, since the result is a whole number cut toward zero.
        QTest::newRow("typed 3 to low") << "3" << QList<int>{0} << QStringList{"1"};
        // High then low gives 2048, not 4096. Low is a quarter of high, so each choice scales from
        // the medium value, not from the previous choice.
        QTest::newRow("high to low quarters") << "4096" << QList<int>{2, 0} << QStringList{"8192", "2048"};
        // 4097 goes to 2048 at low, and back at medium that doubles to 4096, so the odd 1 is lost.
        QTest::newRow("odd value there and back") << "4097" << QList<int>{0, 1} << QStringList{"2048", "4096"};
        // An empty field counts as 0 and becomes '0', not empty.
        QTest::newRow("empty field") << "" << QList<int>{2} << QStringList{"0"};
    }

    void complexityScalesWhateverTheFieldHolds()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, indexes);
        QFETCH(QStringList, expected);
        useShippedData();
        DeviceEditor editor;
        QLineEdit* rate = edit(editor, "m_lineEditScenceRecommandRate");
        retype(rate, typed);
        QCOMPARE(rate->text(), typed);
        QStringList got;
        for (int index : indexes) {
            // Each choice rescales whatever the field holds at that moment.
            combo(editor, "m_comboxSceneComplexity")->setCurrentIndex(index);
            got << rate->text();
        }
        QCOMPARE(got, expected);
    }

    void theRecommendationFollowsTheComplexity()
    {
        // 720P is 4097 at every rate of the fixture; 50 fps is twice 25.
        useFixture();
        DeviceEditor editor;
        QLineEdit* rate = edit(editor, "m_lineEditScenceRecommandRate");
        QComboBox* frames = combo(editor, "m_comboxFrameRate");
        QComboBox* complexity = combo(editor, "m_comboxSceneComplexity");
        // Choosing 720P recommends 4097 at medium complexity and full rate.
        combo(editor, "m_comboBoxResolution")->setCurrentText("720P");
        QCOMPARE(rate->text(), QString("4097"));

        // Low halves and high doubles the table value, truncating; at index 0, 50 fps, the table
        // gives twice 4097.
        complexity->setCurrentIndex(0);
        frames->setCurrentIndex(0);
        QCOMPARE(rate->text(), QString("4097"));   // 8194 / 2
        frames->setCurrentIndex(1);
        QCOMPARE(rate->text(), QString("2048"));   // 4097 / 2, rounded toward zero

        complexity->setCurrentIndex(2);
        frames->setCurrentIndex(0);
        QCOMPARE(rate->text(), QString("16388"));
        frames->setCurrentIndex(1);
        QCOMPARE(rate->text(), QString("8194"));
    }

    void frameRatePositionsAreReadAsRates_data()
    {
        // Frame-rate index and its text under PAL, with the recommendation for fixture CIF at
        // medium complexity.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        // CIF of the fixture under PAL.
        QTest::newRow("double rate") << 0 << "50" << 7200;
        // The full rate 25 gets 3600, the first column's value, just as 30 does under NTSC; the
        // double rate 50 gets twice that.
        QTest::newRow("full rate") << 1 << "25" << 3600;
        // 22 lies between 25 (3000) and 20 (2600): 2600 + 400 * 2/5 = 2760.
        QTest::newRow("between 25 and 20") << 2 << "22" << 2760;
        // The non-number gets 400, the value at the lowest column.
        QTest::newRow("not a number") << 16 << "x" << 400;
        // Below 5, the values run from 1664 at 5 down to 400 at 1/16. That is 1264 over 4.9375
        // fps, exactly 256 per frame per second, so 1 fps gives 400 + 256 * 0.9375 = 640.
        QTest::newRow("one") << 17 << "1" << 640;
        // 1/2 gives 400 + 256 * 0.4375 = 512; likewise 1/4 gives 448 and 1/8 gives 416, while 1/16
        // sits on the column itself.
        QTest::newRow("half") << 18 << "1/2" << 512;
        QTest::newRow("quarter") << 19 << "1/4" << 448;
        QTest::newRow("eighth") << 20 << "1/8" << 416;
        QTest::newRow("sixteenth") << 21 << "1/16" << 400;
    }

    void frameRatePositionsAreReadAsRates()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(int, expected);
        useFixture();
        DeviceEditor editor;
        // CIF is the fixture table's first row and the start choice.
        QCOMPARE(combo(editor, "m_comboBoxResolution")->currentText(), QString("CIF"));
        QComboBox* frames = combo(editor, "m_comboxFrameRate");
        frames->setCurrentIndex(index);
        QCOMPARE(frames->currentText(), text);
        QCOMPARE(edit(editor, "m_lineEditScenceRecommandRate")->text(), QString::number(expected));

        if (index == 18) {
            BitrateTable table;
            // A fresh table given only the encoding; its lookup at 0.5 must match what the editor
            // showed.
            table.setEncoding("H.264");
            QCOMPARE(table.lookupBitrate("CIF", 1, 0.5), expected);
            QVERIFY(table.lookupBitrate("CIF", 1, 0.0) != expected);   // the fixture tells them apart
        }
    }

    void smartCodecNamesFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("expected");
        // English drops Savra H.264 and keeps H.264 Vavev; Chinese and Russian do the reverse.
        // Every list is in code-unit order.
        QTest::newRow("English") << 0 << QStringList{"H.264", "H.264 Vavev", "H.265 Vavev", "Savra H.265", "h.265"};
        QTest::newRow("Chinese") << 1 << QStringList{"H.264", "H.265 Vavev", "Savra H.264", "Savra H.265", "h.265"};
        QTest::newRow("Russian") << 8 << QStringList{"H.264", "H.265 Vavev", "Savra H.264", "Savra H.265", "h.265"};
    }

    void smartCodecNamesFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, expected);
        useFixture(language);
        // The language is also passed to the constructor directly, alongside the one useFixture
        // wrote.
        DeviceEditor editor(nullptr, language);
        QCOMPARE(items(combo(editor, "m_comboxEncodingType")), expected);
        // Back to English for the tests that follow.
        useLanguage(0);
    }

    void anEncodingOffersItsOwnResolutions()
    {
        useFixture();
        DeviceEditor editor;
        QComboBox* resolution = combo(editor, "m_comboBoxResolution");
        // Only H.264 has a 720P row in the fixture.
        QCOMPARE(items(resolution), (QStringList{"CIF", "720P"}));
        combo(editor, "m_comboxEncodingType")->setCurrentText("h.265");
        QCOMPARE(items(resolution), QStringList{"CIF"});
        // 1 fps under PAL between 5 (600) and 1/16 (500): 0.9375 * 100 / 4.9375 + 500.
        combo(editor, "m_comboxFrameRate")->setCurrentIndex(17);
        // 500 + 0.9375 * 100 / 4.9375 is 518.99, which is shown cut to 518.
        QCOMPARE(edit(editor, "m_lineEditScenceRecommandRate")->text(), QString("518"));
    }

    // A resolution the new encoding also offers stays chosen, wherever it
    // sits in the new list; one it lacks gives way to the first row.
    void encodingChangeKeepsTheResolution_data()
    {
        // The tables A, B and C written below list their rows in different orders.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("rate");
        // 720P is third in A and second in B; 1200 is B's 25 fps value for it.
        QTest::newRow("further up in the new list") << "A" << "720P" << "B" << "720P" << "1200";
        // 4MP is first in A and last in B.
        QTest::newRow("further down in the new list") << "A" << "4MP" << "B" << "4MP" << "4100";
        // 1080P is first in B, and A gives it 2000.
        QTest::newRow("from the first row") << "B" << "1080P" << "A" << "1080P" << "2000";
        // C has only CIF, so 720P cannot stay.
        QTest::newRow("missing: the first row") << "A" << "720P" << "C" << "CIF" << "300";
        // A lacks CIF, so its first row, 4MP, is chosen, at 4000.
        QTest::newRow("back again") << "C" << "CIF" << "A" << "4MP" << "4000";
    }

    void encodingChangeKeepsTheResolution()
    {
        QFETCH(QString, from);
        QFETCH(QString, resolution);
        QFETCH(QString, to);
        QTemporaryDir folder;
        const QString root = folder.path();
        // The shipped frame rates; tables whose full-rate column tells which
        // row a recommendation came from.
        // Frame.xml is read only behind the two bitrate lists.
        for (const char* name : {"/Frame.xml", "/IPCBitrateConfig.xml", "/DVRBitrateConfig.xml"})
            QVERIFY(QFile::copy(QStringLiteral(VELOMAR_BUILD_DIR) + name, root + name));
        // Columns 30 and 25 hold the same value in each row and every lower column holds 1, so the
        // medium full-rate value tells which row it came from.
        const QByteArray header = "Resolution,30,25,20,15,10,5,1\n";
        QVERIFY(writeFile(root + "/IPCBitrate/A.csv", header + "4MP,4000,4000,1,1,1,1,1\n1080P,2000,2000,1,1,1,1,1\n"
                                                                "720P,1000,1000,1,1,1,1,1\n"));
        QVERIFY(writeFile(root + "/IPCBitrate/B.csv", header + "1080P,2100,2100,1,1,1,1,1\n720P,1200,1200,1,1,1,1,1\n"
                                                                "4MP,4100,4100,1,1,1,1,1\n"));
        QVERIFY(writeFile(root + "/IPCBitrate/C.csv", header + "CIF,300,300,1,1,1,1,1\n"));
        SetTargetPath(root);
        useLanguage(0);

        DeviceEditor editor;
        QComboBox* encoding = combo(editor, "m_comboxEncodingType");
        QComboBox* resolutions = combo(editor, "m_comboBoxResolution");
        // The encodings are the table file names without .csv, in order.
        QCOMPARE(items(encoding), (QStringList{"A", "B", "C"}));
        encoding->setCurrentText(from);
        // setCurrentText selects only an item that exists, so this check makes sure the starting
        // encoding offers the row's resolution.
        resolutions->setCurrentText(resolution);
        QCOMPARE(resolutions->currentText(), resolution);

        encoding->setCurrentText(to);
        // QTEST compares against the current row's kept column without a QFETCH.
        QTEST(resolutions->currentText(), "kept");
        // The recommendation is the new table's for what is shown (25 fps,
        // medium complexity: the full-rate value).
        QTEST(edit(editor, "m_lineEditScenceRecommandRate")->text(), "rate");
    }

    // One line under the rate says why the tables cannot recommend, or which
    // row they left out, in the interface language.
    void tableNoticeSaysWhatIsWrong_data()
    {
        QTest::addColumn<QByteArray>("table");   // IPCBitrate/H.264.csv; none when empty
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("notice");     // hidden when empty
        QTest::addColumn<QStringList>("resolutions");
        // The header and one good 1080P row, which every row with bad rows still offers.
        const QByteArray header = "Resolution,30,25,20,15,10,5,1\n";
        const QByteArray good = "1080P,2048,2048,1536,1024,768,512,256\n";
        // Clean tables give no notice at all.
        QTest::newRow("good tables") << header + good << 0 << QString() << QStringList{"1080P"};
        // No H.264.csv is written, so there is no IPC table.
        QTest::newRow("no tables") << QByteArray() << 0
                                   << "No usable bitrate tables were found, so no bitrate can be recommended. "
                                      "Enter it yourself."
                                   << QStringList();
        // Row 2 of the file holds -512 under 25; that row is left out and the good 1080P row
        // stays.
        QTest::newRow("a negative rate")
            << header + "4MP,4096,-512,3072,2048,1536,1024,512\n" + good << 0
            << "A bitrate table row was skipped: IPCBitrate/H.264.csv:2: column '25': the rate -512 is negative."
            << QStringList{"1080P"};
        // Rows 3 and 4 are bad, one holding 'abc' and one with only three fields; the notice
        // counts both and quotes only the first.
        QTest::newRow("two bad rows")
            << header + good + "4MP,abc,4096,3072,2048,1536,1024,512\n720P,1,2\n" << 0
            << "2 bitrate table rows were skipped. The first: IPCBitrate/H.264.csv:3: column '30': "
               "the rate \"abc\" is not a whole number of kbps."
            << QStringList{"1080P"};
        // With no row left, the no-tables notice comes first, followed by the skipped row.
        QTest::newRow("every row bad")
            << header + "4MP,4096,-512,3072,2048,1536,1024,512\n" << 0
            << "No usable bitrate tables were found, so no bitrate can be recommended. Enter it yourself. "
               "A bitrate table row was skipped: IPCBitrate/H.264.csv:2: column '25': the rate -512 is negative."
            << QStringList();
        // The Russian and Chinese wording comes from the program's catalogues copied below.
        QTest::newRow("Russian")
            << header + "4MP,4096,-512,3072,2048,1536,1024,512\n" + good << 8
            << QString::fromUtf8("Пропущена строка таблицы битрейта: IPCBitrate/H.264.csv:2: столбец «25»: "
                                 "битрейт -512 отрицательный.")
            << QStringList{"1080P"};
        QTest::newRow("Chinese, no tables") << QByteArray() << 1
                                            << QString::fromUtf8("未找到可用的码率表，无法推荐码率，请手动输入。")
                                            << QStringList();
    }

    void tableNoticeSaysWhatIsWrong()
    {
        QFETCH(QByteArray, table);
        QFETCH(int, language);
        QFETCH(QString, notice);
        QTemporaryDir folder;
        const QString root = folder.path();
        // Frame.xml is read only behind the two bitrate lists.
        for (const char* name : {"/Frame.xml", "/IPCBitrateConfig.xml", "/DVRBitrateConfig.xml"})
            QVERIFY(QFile::copy(QStringLiteral(VELOMAR_BUILD_DIR) + name, root + name));
        // The program's catalogues, for the language rows.
        QVERIFY(QDir().mkpath(root + "/translations"));
        for (const char* name : {"velomar_en.qm", "velomar_zh.qm", "velomar_ru.qm"})
            QVERIFY(QFile::copy(QStringLiteral(VELOMAR_BUILD_DIR "/translations/") + name,
                                root + "/translations/" + name));
        // An empty table column writes no file at all, which is the no-tables case.
        if (!table.isEmpty())
            QVERIFY(writeFile(root + "/IPCBitrate/H.264.csv", table));
        SetTargetPath(root);
        useLanguage(language);

        // Built with the row's language, so the notice appears in that language.
        DeviceEditor editor(nullptr, language);
        auto* line = child<QLabel>(editor, "m_labelTableNotice");
        QCOMPARE(shownIn(editor, "m_labelTableNotice"), !notice.isEmpty());
        if (!notice.isEmpty()) {
            QCOMPARE(line->text(), notice);
            QVERIFY(line->wordWrap());
        }
        // A skipped row is never offered, so no negative rate can be added.
        QTEST(items(combo(editor, "m_comboBoxResolution")), "resolutions");
        // Whatever was skipped, the recommendation is never negative.
        QVERIFY(edit(editor, "m_lineEditScenceRecommandRate")->text().toInt() >= 0);
        useLanguage(0);
    }

    // A data file that is there but does not read is the start-up problem
    // the form shows: the frame rates of a broken Frame.xml are missing, and
    // the line under the rate says which file, where and why, while the
    // log gets it too.
    void brokenFrameXmlIsShownUnderTheForm()
    {
        QTemporaryDir folder;
        const QString root = folder.path();
        for (const char* name : {"/IPCBitrateConfig.xml", "/DVRBitrateConfig.xml"})
            QVERIFY(QFile::copy(QStringLiteral(VELOMAR_BUILD_DIR) + name, root + name));
        // Frame.xml breaks off inside a closing tag on its third line.
        QVERIFY(writeFile(root + "/Frame.xml", "<?xml version=\"1.0\"?>\n<FrameRate>\n<PAL><Item>25</Ite"));
        QVERIFY(writeFile(root + "/IPCBitrate/H.264.csv",
                          "Resolution,30,25,20,15,10,5,1\n1080P,2048,2048,1536,1024,768,512,256\n"));
        SetTargetPath(root);
        useLanguage(0);

        // The expected position up to the column, whose number is not checked.
        const QString where = root + "/Frame.xml:3: not valid XML (column ";
        // The warning must come: ignoreMessage hides it from the output and fails the test if it
        // never arrives. The path is escaped because it may contain regular-expression characters.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[DeviceEditor\\] data file not read: "
                                                              + QRegularExpression::escape(where)));
        // Constructed after ignoreMessage, so the warning logged while it starts is matched.
        DeviceEditor editor;
        QVERIFY(shownIn(editor, "m_labelTableNotice"));
        const QString notice = child<QLabel>(editor, "m_labelTableNotice")->text();
        QVERIFY2(notice.startsWith("A data file could not be read, so what it lists is missing: " + where),
                 qPrintable(notice));
        // No frame rates are offered from the broken file.
        QVERIFY(items(combo(editor, "m_comboxFrameRate")).isEmpty());
        // The rest of the data is read as ever.
        QCOMPARE(items(combo(editor, "m_comboBoxResolution")), QStringList{"1080P"});
    }

    // ------------------------------------------------------------ frame standard

    void ntscRefillsTheFrameRates()
    {
        useFixture();
        DeviceEditor editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        DeviceInfoManager catalogue;
        // Records each frame-standard change: 1 for NTSC and 0 for PAL.
        QSignalSpy standard(&editor, &DeviceEditor::signalCurrentFrameStandard);
        auto* palNtsc = child<zodiz::Switch>(editor, "PalNtscSwitch");
        QComboBox* frames = combo(editor, "m_comboxFrameRate");
        QLineEdit* rate = edit(editor, "m_lineEditScenceRecommandRate");

        // Clicking the off side switches to NTSC.
        QTest::mouseClick(palNtsc->offButton(), Qt::LeftButton);
        QCOMPARE(standard.size(), 1);
        QCOMPARE(standard.at(0).at(0).toInt(), 1);
        QVERIFY(!editor.isPal());
        QCOMPARE(items(frames), catalogue.getFrameRates(1));
        // Index 1 again, which is NTSC's full rate, 30.
        QCOMPARE(frames->currentIndex(), 1);
        QCOMPARE(rate->text(), QString("3600"));   // 30 * 3600 / 30
        // 22 under NTSC runs from the 30 column's 3600 to 20's 2600: 2600 + 1000 * 2/10 = 2800.
        frames->setCurrentText("22");
        QCOMPARE(rate->text(), QString("2800"));   // NTSC interpolates from 30 to 20

        QTest::mouseClick(palNtsc->onButton(), Qt::LeftButton);
        QCOMPARE(standard.size(), 2);
        QCOMPARE(standard.at(1).at(0).toInt(), 0);
        QVERIFY(editor.isPal());
        QCOMPARE(items(frames), catalogue.getFrameRates(0));
        QCOMPARE(frames->currentIndex(), 1);
        // The same 22 under PAL uses the 25 column's 3000 instead: 2600 + 400 * 2/5 = 2760.
        frames->setCurrentText("22");
        QCOMPARE(rate->text(), QString("2760"));   // PAL interpolates from 25 to 20
    }

    // ------------------------------------------------------------ adding

    void addingBuildsTheItemFieldByField()
    {
        useShippedData();
        DeviceEditor editor;
        QStringList order;
        QList<StructDeviceItem> added;
        // Records the order of the two signals: start must come before the first add, and only
        // once.
        connect(&editor, &DeviceEditor::signalAppStart, [&] { order << "start"; });
        connect(&editor, &DeviceEditor::signalAddDevice, [&](StructDeviceItem item) {
            order << "add";
            added << item;
        });

        retype(edit(editor, "m_lineEditChannelName"), "Gate");
        retype(edit(editor, "m_lineEditChannelCounts"), "16");
        QComboBox* resolution = combo(editor, "m_comboBoxResolution");
        // The last resolution and the fifth frame rate are chosen rather than the start choices,
        // so the item shows they were read.
        resolution->setCurrentIndex(resolution->count() - 1);
        combo(editor, "m_comboxFrameRate")->setCurrentIndex(4);
        // A typed rate replaces the recommendation and goes into the item unchanged.
        retype(edit(editor, "m_lineEditScenceRecommandRate"), "1234");

        auto* add = child<QPushButton>(editor, "m_btnAddDevice");
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(order, (QStringList{"start", "add"}));
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(order, (QStringList{"start", "add", "add"}));
        QVERIFY(editor.isStarted());

        const StructDeviceItem& item = added.at(0);
        QCOMPARE(item.strDeviceType, QString("IPC"));
        // The item's name is the typed name with the group number in brackets.
        QCOMPARE(item.strChannelName, QString("Gate(1)"));
        QCOMPARE(item.strRemark, QString());
        QCOMPARE(item.bSelected, false);
        QCOMPARE(item.strScence, QString());
        QCOMPARE(item.strEncodingType, combo(editor, "m_comboxEncodingType")->currentText());
        QCOMPARE(item.iChannelCount, 16);
        QCOMPARE(item.strResolution, resolution->currentText());
        QCOMPARE(item.strFrameRate, combo(editor, "m_comboxFrameRate")->itemText(4));
        QCOMPARE(item.dBitrate, 1234.0);
        QCOMPARE(item.iChannelGroupNumber, 1);
        // Usage 3 comes from the first usage choice, Live View and Recording.
        QCOMPARE(item.iUsage, 3);

        // The form keeps its values: the same group again, under the next number.
        QCOMPARE(added.at(1).strChannelName, QString("Gate(2)"));
        QCOMPARE(added.at(1).iChannelGroupNumber, 2);
        QCOMPARE(added.at(1).dBitrate, 1234.0);
    }

    void releasedNumbersAreHandedOutAgain()
    {
        useShippedData();
        DeviceEditor editor;
        QSignalSpy spy(&editor, &DeviceEditor::signalAddDevice);
        QSignalSpy start(&editor, &DeviceEditor::signalAppStart);
        retype(edit(editor, "m_lineEditChannelName"), "Gate");
        auto* add = child<QPushButton>(editor, "m_btnAddDevice");
        // Name of the item in the latest add signal.
        auto nameOfLast = [&] { return spy.last().at(0).value<StructDeviceItem>().strChannelName; };

        QTest::mouseClick(add, Qt::LeftButton);
        QTest::mouseClick(add, Qt::LeftButton);
        QTest::mouseClick(add, Qt::LeftButton);
        // Three adds hand out 1, 2 and 3.
        QCOMPARE(nameOfLast(), QString("Gate(3)"));

        // Invoked by name through the meta-object, as a connected signal would call it; it returns
        // false, failing the check, if no such invokable exists. Releasing 1 makes it the lowest
        // free number.
        QVERIFY(QMetaObject::invokeMethod(&editor, "OnDeleteChannelGroupNumber", Q_ARG(int, 1)));
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(nameOfLast(), QString("Gate(1)"));
        QTest::mouseClick(add, Qt::LeftButton);
        // 2 and 3 are still in use, so the next number is 4.
        QCOMPARE(nameOfLast(), QString("Gate(4)"));

        // Clearing the list releases everything; the run has still started.
        QVERIFY(QMetaObject::invokeMethod(&editor, "OnDeleteChannelGroupNumber", Q_ARG(int, 0)));
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(nameOfLast(), QString("Gate(1)"));
        // Releasing numbers does not start the run again.
        QCOMPARE(start.size(), 1);
    }

    // A group needs a name and at least one channel: the form says so and
    // adds nothing, and the next valid add goes through.
    void invalidValuesAreRefusedWithAMessage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");
        // An empty count and a count of 0 both get the count message, whose upper bound matches
        // the count field's validator limit of 1024.
        QTest::newRow("no count") << "Gate" << "" << "Enter a channel count from 1 to 1024.";
        QTest::newRow("count 0") << "Gate" << "0" << "Enter a channel count from 1 to 1024.";
        QTest::newRow("no name") << "" << "4" << "Enter a name for the channel group.";
        // Blanks alone count as no name.
        QTest::newRow("blank name") << "   " << "4" << "Enter a name for the channel group.";
    }

    void invalidValuesAreRefusedWithAMessage()
    {
        QFETCH(QString, name);
        QFETCH(QString, count);
        QFETCH(QString, message);
        useShippedData();
        DeviceEditor editor;
        editor.show();
        QSignalSpy spy(&editor, &DeviceEditor::signalAddDevice);
        // Set directly rather than typed.
        edit(editor, "m_lineEditChannelName")->setText(name);
        edit(editor, "m_lineEditChannelCounts")->setText(count);
        auto* add = child<QPushButton>(editor, "m_btnAddDevice");
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(spy.size(), 0);
        QLabel* shown = child<QLabel>(editor, "m_labelFormMessage");
        // The message shows only after a refused add, and it hides again after a good one.
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->text(), message);

        edit(editor, "m_lineEditChannelName")->setText("Gate");
        edit(editor, "m_lineEditChannelCounts")->setText("2");
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(spy.size(), 1);
        QVERIFY(!shown->isVisible());
    }

    // ------------------------------------------------------------ editing

    static engine::PlanGroup plannedGroup(DeviceEditor& editor)
    {
        // Not the form's first choices anywhere, so a field left behind
        // shows.
        engine::PlanGroup g;
        g.name = QStringLiteral("Car park");
        g.count = 12;
        g.type = QStringLiteral("IPC");
        QComboBox* encodings = combo(editor, "m_comboxEncodingType");
        // The last encoding offered, so it differs from the start choice whenever more than one
        // exists.
        g.encoding = encodings->itemText(encodings->count() - 1);
        g.resolution = QStringLiteral("720P");
        g.frameRate = QStringLiteral("15");
        g.complexity = engine::Complexity::High;
        // A typed rate with a fractional part, so an update that recomputed or rounded it would
        // not compare equal.
        g.bitrateKbps = 1536.75;
        g.bitrateTyped = true;
        // Recording usage, and event recording at 40 % kept for 14 days; these differ from the
        // defaults, so the recording section has settings of its own.
        g.usage = engine::Usage::Recording;
        g.recording.mode = engine::RecordingMode::Event;
        g.recording.eventSharePercent = 40;
        g.recording.retentionDays = 14;
        return g;
    }

    void editLoadsTheGroupAndUpdatesIt()
    {
        useShippedData();
        DeviceEditor editor;
        editor.show();
        // Something typed before editing, which leaving the edit must bring back.
        retype(edit(editor, "m_lineEditChannelName"), "Typed before");
        const engine::PlanGroup before = editor.formGroup();
        QSignalSpy updates(&editor, &DeviceEditor::signalUpdateGroup);
        QSignalSpy adds(&editor, &DeviceEditor::signalAddDevice);
        // Reports the index being edited, and -1 when editing ends.
        QSignalSpy editing(&editor, &DeviceEditor::signalEditingChanged);

        const engine::PlanGroup planned = plannedGroup(editor);
        editor.beginEdit(1, planned);
        QVERIFY(editor.isEditing());
        QCOMPARE(editing.last().at(0).toInt(), 1);
        // Every field of the group is loaded into the form.
        QVERIFY(editor.formGroup() == planned);
        QCOMPARE(child<QLabel>(editor, "m_label_AddDevice")->text(), QString("Edit Device"));
        auto* button = child<QPushButton>(editor, "m_btnAddDevice");
        // While editing, the button shows a check mark (U+2713) and Update.
        QCOMPARE(button->text(), QString("\u2713 Update"));
        QVERIFY(child<QPushButton>(editor, "m_btnCancelEdit")->isVisible());

        // Choices change around a typed rate: it stays the installer's.
        combo(editor, "m_comboBoxResolution")->setCurrentText("1080P");
        combo(editor, "m_comboxSceneComplexity")->setCurrentIndex(0);
        retype(edit(editor, "m_lineEditChannelCounts"), "10");
        // Update emits signalUpdateGroup with the index and the new group, never signalAddDevice.
        QTest::mouseClick(button, Qt::LeftButton);

        QCOMPARE(adds.size(), 0);
        QCOMPARE(updates.size(), 1);
        QCOMPARE(updates.at(0).at(0).toInt(), 1);
        engine::PlanGroup expected = planned;
        expected.count = 10;
        expected.resolution = QStringLiteral("1080P");
        expected.complexity = engine::Complexity::Low;
        // The expected group differs from planned only in count, resolution and complexity; the
        // typed 1536.75 is kept through the resolution and complexity changes.
        QVERIFY(updates.at(0).at(1).value<engine::PlanGroup>() == expected);
        // Back to adding, with the form as it was.
        QVERIFY(!editor.isEditing());
        QCOMPARE(editing.last().at(0).toInt(), -1);
        QCOMPARE(button->text(), QString("+ Add"));
        // The form returns to what it held before editing, typed name included.
        QVERIFY(editor.formGroup() == before);
    }

    void aLongNameSurvivesAnUpdate()
    {
        // Files carry names far longer than the field lets a person type.
        useShippedData();
        DeviceEditor editor;
        editor.show();
        engine::PlanGroup planned = plannedGroup(editor);
        // 64 characters, more than three times the field's limit of 20.
        planned.name = QString(60, QLatin1Char('n')) + QStringLiteral(" end");
        QSignalSpy updates(&editor, &DeviceEditor::signalUpdateGroup);
        editor.beginEdit(0, planned);
        // The field shows the whole name. QLineEdit cuts any text set while a shorter maxLength is
        // in force, so the 20-character limit is not in force while this group is edited.
        QCOMPARE(edit(editor, "m_lineEditChannelName")->text(), planned.name);
        retype(edit(editor, "m_lineEditChannelCounts"), "7");
        QTest::mouseClick(child<QPushButton>(editor, "m_btnAddDevice"), Qt::LeftButton);
        QCOMPARE(updates.size(), 1);
        QCOMPARE(updates.at(0).at(1).value<engine::PlanGroup>().name, planned.name);
        // Typing a new name is held to the field's own length again.
        QCOMPARE(edit(editor, "m_lineEditChannelName")->maxLength(), 20);
    }

    void aRecommendedRateFollowsTheNewChoices()
    {
        useShippedData();
        DeviceEditor editor;
        QSignalSpy updates(&editor, &DeviceEditor::signalUpdateGroup);
        engine::PlanGroup planned = plannedGroup(editor);
        // An untyped rate is a recommendation, so it follows new choices.
        planned.bitrateTyped = false;
        planned.bitrateKbps = 999;   // what older tables recommended
        editor.beginEdit(0, planned);
        // The old value shows as loaded until a choice changes.
        QCOMPARE(edit(editor, "m_lineEditScenceRecommandRate")->text(), QString("999"));
        combo(editor, "m_comboBoxResolution")->setCurrentText("1080P");
        const QString recommended = edit(editor, "m_lineEditScenceRecommandRate")->text();
        QVERIFY(recommended != QLatin1String("999"));
        QTest::mouseClick(child<QPushButton>(editor, "m_btnAddDevice"), Qt::LeftButton);
        const auto updated = updates.at(0).at(1).value<engine::PlanGroup>();
        QCOMPARE(updated.bitrateKbps, recommended.toDouble());
        // The update carries the new recommendation, still marked as untyped.
        QVERIFY(!updated.bitrateTyped);
    }

    void leavingEditingRestoresTheForm_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Esc") << true;
    }

    void leavingEditingRestoresTheForm()
    {
        QFETCH(bool, escape);
        useShippedData();
        DeviceEditor editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        retype(edit(editor, "m_lineEditChannelName"), "Half typed");
        // A typed rate, so the restored form must also restore that the rate was typed.
        retype(edit(editor, "m_lineEditScenceRecommandRate"), "777");
        const engine::PlanGroup before = editor.formGroup();
        QSignalSpy updates(&editor, &DeviceEditor::signalUpdateGroup);

        editor.beginEdit(2, plannedGroup(editor));
        retype(edit(editor, "m_lineEditChannelCounts"), "3");
        // Esc in a field leaves editing just as Cancel does.
        if (escape)
            QTest::keyClick(edit(editor, "m_lineEditChannelCounts"), Qt::Key_Escape);
        else
            QTest::mouseClick(child<QPushButton>(editor, "m_btnCancelEdit"), Qt::LeftButton);

        QVERIFY(!editor.isEditing());
        QCOMPARE(updates.size(), 0);
        QVERIFY(editor.formGroup() == before);
        QVERIFY(editor.isRateTyped());
        QCOMPARE(child<QLabel>(editor, "m_label_AddDevice")->text(), QString("Add Device"));
        QVERIFY(!child<QPushButton>(editor, "m_btnCancelEdit")->isVisible());
    }

    void anInvalidUpdateChangesNothing()
    {
        useShippedData();
        DeviceEditor editor;
        editor.show();
        QSignalSpy updates(&editor, &DeviceEditor::signalUpdateGroup);
        editor.beginEdit(0, plannedGroup(editor));
        // 0 gets past the field's validator but not the update check.
        retype(edit(editor, "m_lineEditChannelCounts"), "0");
        QTest::mouseClick(child<QPushButton>(editor, "m_btnAddDevice"), Qt::LeftButton);
        QCOMPARE(updates.size(), 0);
        // After the refused update the editor is still editing and the message is shown.
        QVERIFY(editor.isEditing());
        QVERIFY(child<QLabel>(editor, "m_labelFormMessage")->isVisible());
    }

    void usageFollowsTheHiddenChoice_data()
    {
        // -1 leaves the combo as it was built.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("usage");
        QTest::newRow("as built") << -1 << 3;
        QTest::newRow("live view") << 1 << 1;
        QTest::newRow("recording") << 2 << 2;
    }

    void usageFollowsTheHiddenChoice()
    {
        QFETCH(int, index);
        QFETCH(int, usage);
        useShippedData();
        DeviceEditor editor;
        // The hidden combo still decides the usage, although the user never sees it.
        if (index >= 0)
            combo(editor, "viewOrRecordingCmbx")->setCurrentIndex(index);
        QSignalSpy spy(&editor, &DeviceEditor::signalAddDevice);
        QTest::mouseClick(child<QPushButton>(editor, "m_btnAddDevice"), Qt::LeftButton);
        QCOMPARE(spy.at(0).at(0).value<StructDeviceItem>().iUsage, usage);
    }

    void validatorsRefuseWhatTheFieldCannotHold_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // 2000 is over 1024, so the final 0 is refused and 200 stays.
        QTest::newRow("count above 1024") << "m_lineEditChannelCounts" << "2000" << "200";
        QTest::newRow("count 1024") << "m_lineEditChannelCounts" << "1024" << "1024";
        // Letters are refused key by key.
        QTest::newRow("count letters") << "m_lineEditChannelCounts" << "12ab" << "12";
        // The minus sign is refused, so only 5 arrives.
        QTest::newRow("count sign") << "m_lineEditChannelCounts" << "-5" << "5";
        // 204801 is over 204800, so the final 1 is refused.
        QTest::newRow("rate above 204800") << "m_lineEditScenceRecommandRate" << "204801" << "20480";
        QTest::newRow("rate 204800") << "m_lineEditScenceRecommandRate" << "204800" << "204800";
        // Letters and the decimal point are refused, so rates are whole kbps.
        QTest::newRow("rate letters") << "m_lineEditScenceRecommandRate" << "9x9.5" << "995";
        // maxLength keeps the first 20 of the 25 letters.
        QTest::newRow("name of 25") << "m_lineEditChannelName" << "ABCDEFGHIJKLMNOPQRSTUVWXY"
                                    << "ABCDEFGHIJKLMNOPQRST";
    }

    void validatorsRefuseWhatTheFieldCannotHold()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        useShippedData();
        DeviceEditor editor;
        QLineEdit* line = editor.findChild<QLineEdit*>(field);
        retype(line, typed);
        QCOMPARE(line->text(), kept);
    }

    void lettersNeverReachTheItem()
    {
        useShippedData();
        DeviceEditor editor;
        QSignalSpy spy(&editor, &DeviceEditor::signalAddDevice);
        // The letters never reach the field, leaving 12.
        retype(edit(editor, "m_lineEditChannelCounts"), "1a2b");
        // Only the 7 and the 5 arrive, giving 75.
        retype(edit(editor, "m_lineEditScenceRecommandRate"), "k7e5");
        QTest::mouseClick(child<QPushButton>(editor, "m_btnAddDevice"), Qt::LeftButton);
        const auto item = spy.at(0).at(0).value<StructDeviceItem>();
        QCOMPARE(item.iChannelCount, 12);
        QCOMPARE(item.dBitrate, 75.0);
    }

    // ------------------------------------------------------------ variable rate

    void variableRateFollowsTheScenceTable()
    {
        useFixture();
        DeviceEditor editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto* selector = qobject_cast<ScenceSelector*>(editor.getScenceSelector());
        QComboBox* resolution = combo(editor, "m_comboBoxResolution");
        QComboBox* encoding = combo(editor, "m_comboxEncodingType");
        QLineEdit* rate = edit(editor, "m_lineEditScenceRecommandRate");
        // Where the fixture pictures live; the selector reports paths under this folder.
        const QString pictures = m_fixture.path() + "/ScenePicture/";

        // Must stay empty while the variable rate is in use, and get one request on the return to
        // the fixed rate.
        QSignalSpy getStandard(&editor, &DeviceEditor::signalGetFrameStandard);

        child<QRadioButton>(editor, "m_radioButtonVarRate")->click();
        // Built when first shown, with the scenes it was given at start.
        QCOMPARE(selector->findChildren<ScenceSelector::ScenceQRaidoButton*>().size(), 2);
        QVERIFY(!child<QRadioButton>(editor, "m_radioButtonFixedRate")->isChecked());
        QVERIFY(selector->isVisible());
        // The variable rate hides the frame-rate choice and its caption, while the encoding choice
        // stays.
        QVERIFY(!combo(editor, "m_comboxFrameRate")->isVisible());
        QVERIFY(!child<QLabel>(editor, "m_labelFrameRate")->isVisible());
        QVERIFY(encoding->isVisible());
        // Lobby's resolutions in file order, then its encodings for 1080P, and Lobby's 1080P H.264
        // rate of 2800.
        QCOMPARE(items(resolution), (QStringList{"1080P", "720P"}));
        QCOMPARE(items(encoding), (QStringList{"H.264", "H.265"}));
        QCOMPARE(rate->text(), QString("2800"));
        QCOMPARE(selector->scencePicture(), pictures + "lobby.png");
        // Scene 0 is Lobby, the first scene in the file.
        QCOMPARE(editor.currentScenceType(), 0);

        encoding->setCurrentIndex(1);
        // Lobby at 1080P with H.265 is 1400.
        QCOMPARE(rate->text(), QString("1400"));
        resolution->setCurrentIndex(1);
        // Lobby at 720P has only an H.264 row, at 1500, with its own picture; that path is
        // reported although the file was never written.
        QCOMPARE(items(encoding), QStringList{"H.264"});
        QCOMPARE(rate->text(), QString("1500"));
        QCOMPARE(selector->scencePicture(), pictures + "lobby_720.png");

        // Clicking the second scene button picks Street.
        QTest::mouseClick(selector->scenceButton(1), Qt::LeftButton);
        QCOMPARE(editor.currentScenceType(), 1);
        QCOMPARE(selector->selectedScenceType(), 1);
        QCOMPARE(items(resolution), QStringList{"4MP"});
        // Street's encodings in file order: lower-case h.265 before H.264, even though code-unit
        // order would put H.264 first.
        QCOMPARE(items(encoding), (QStringList{"h.265", "H.264"}));
        QCOMPARE(rate->text(), QString("3000"));
        // Only the file-name part of the stored path counts.
        QCOMPARE(selector->scencePicture(), pictures + "street.png");
        encoding->setCurrentIndex(1);
        // Street with H.264 is 5500.
        QCOMPARE(rate->text(), QString("5500"));

        QSignalSpy spy(&editor, &DeviceEditor::signalAddDevice);
        QTest::mouseClick(child<QPushButton>(editor, "m_btnAddDevice"), Qt::LeftButton);
        const auto item = spy.at(0).at(0).value<StructDeviceItem>();
        // The item names the scene and has no frame rate, which the variable rate does not use.
        QCOMPARE(item.strScence, QString("Street"));
        QCOMPARE(item.strFrameRate, QString());
        QCOMPARE(item.strEncodingType, QString("H.264"));
        QCOMPARE(item.strResolution, QString("4MP"));
        QCOMPARE(item.dBitrate, 5500.0);
        // The form never asked for the frame standard while on the variable rate.
        QCOMPARE(getStandard.size(), 0);

        // Back to the tables.
        child<QRadioButton>(editor, "m_radioButtonFixedRate")->click();
        // Back on the fixed rate, it asks once.
        QCOMPARE(getStandard.size(), 1);
        QVERIFY(!selector->isVisible());
        QVERIFY(combo(editor, "m_comboxFrameRate")->isVisible());
        // The fixed-rate lists come back whole, and CIF at 25 fps and medium complexity is 3600
        // again.
        QCOMPARE(items(encoding), (QStringList{"H.264", "H.264 Vavev", "H.265 Vavev", "Savra H.265", "h.265"}));
        QCOMPARE(items(resolution), (QStringList{"CIF", "720P"}));
        QCOMPARE(rate->text(), QString("3600"));
        QSignalSpy fixedSpy(&editor, &DeviceEditor::signalAddDevice);
        QTest::mouseClick(child<QPushButton>(editor, "m_btnAddDevice"), Qt::LeftButton);
        // A fixed-rate item has no scene and carries the frame rate.
        QCOMPARE(fixedSpy.at(0).at(0).value<StructDeviceItem>().strScence, QString());
        QCOMPARE(fixedSpy.at(0).at(0).value<StructDeviceItem>().strFrameRate, QString("25"));
    }

    void withoutScencesTheVariableRateOptionStaysHidden()
    {
        // An empty folder, with no tables, frame rates or scenes.
        QTemporaryDir empty;
        SetTargetPath(empty.path());
        useLanguage(0);
        DeviceEditor editor;
        auto* selector = qobject_cast<ScenceSelector*>(editor.getScenceSelector());
        // Asking for the selector still builds it, but with no scene buttons.
        QVERIFY(selector->findChildren<ScenceSelector::ScenceQRaidoButton*>().isEmpty());
        QVERIFY(combo(editor, "m_comboxEncodingType")->count() == 0);
        QVERIFY(combo(editor, "m_comboxFrameRate")->count() == 0);
        // Nothing to recommend from: adding still works and carries nothing.
        QSignalSpy spy(&editor, &DeviceEditor::signalAddDevice);
        QTest::mouseClick(child<QPushButton>(editor, "m_btnAddDevice"), Qt::LeftButton);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).value<StructDeviceItem>().dBitrate, 0.0);
    }

    // ------------------------------------------------------------ recording

    void recordingSectionStartsFolded()
    {
        useShippedData();
        DeviceEditor editor;
        auto* header = child<QToolButton>(editor, "m_btnRecordingSection");
        // The header shows within the editor from the start, unlike the section's fields.
        QVERIFY(header && header->isVisibleTo(&editor));
        QCOMPARE(header->text(), QString("Recording"));
        QVERIFY(header->isCheckable() && !header->isChecked());
        QVERIFY(!editor.isRecordingSectionOpen());
        QVERIFY(!shownIn(editor, "m_widgetRecording"));
        QVERIFY(!shownIn(editor, "m_labelRecordingSummary"));
        // With nothing opened, the recording is the default one.
        QVERIFY(editor.recording().isDefault());
        QCOMPARE(editor.recording(), engine::GroupRecording());

        // A click opens the section and builds its fields, and the header's 'open' property
        // follows.
        QTest::mouseClick(header, Qt::LeftButton);
        QVERIFY(editor.isRecordingSectionOpen());
        QVERIFY(shownIn(editor, "m_widgetRecording"));
        QCOMPARE(header->property("open").toBool(), true);
        QCOMPARE(items(combo(editor, "m_comboRecordingMode")), (QStringList{"Continuous", "Event"}));
        // Hours and days start at their special value, shown as Follow calculator.
        QCOMPARE(spin(editor, "m_spinHoursPerDay")->text(), QString("Follow calculator"));
        QCOMPARE(spin(editor, "m_spinRetentionDays")->text(), QString("Follow calculator"));
        QCOMPARE(spin(editor, "m_spinEventShare")->value(), 30);
        QVERIFY(edit(editor, "m_lineEditSubstream")->text().isEmpty());
        // An empty sub-stream field shows the placeholder None.
        QCOMPARE(edit(editor, "m_lineEditSubstream")->placeholderText(), QString("None"));

        // The group added with the section never opened records as before.
        QSignalSpy spy(&editor, &DeviceEditor::signalAddDevice);
        // Folds the section again before the add.
        QTest::mouseClick(header, Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(editor, "m_btnAddDevice"), Qt::LeftButton);
        QVERIFY(recordingOf(spy, 0).isDefault());
    }

    // The section's fields are built when it is first opened. Settings given
    // before then are what the fields show and what a group carries, held
    // to the fields' ranges exactly as fields built from the start hold them.
    void recordingGivenBeforeTheFieldsExist_data()
    {
        QTest::addColumn<engine::GroupRecording>("given");
        engine::GroupRecording event;
        event.mode = engine::RecordingMode::Event;
        event.eventSharePercent = 40;
        event.hoursPerDay = 12;
        event.retentionDays = 30;
        event.substreamKbps = 512;
        // Values outside every range, and a negative sub-stream.
        engine::GroupRecording beyond;
        beyond.eventSharePercent = 250;
        beyond.hoursPerDay = 30;
        beyond.retentionDays = 9999;
        beyond.substreamKbps = -5;
        // Zero share, hours and days; zero hours is a setting of its own, unlike the follow value.
        engine::GroupRecording none;
        none.eventSharePercent = 0;
        none.hoursPerDay = 0;
        none.retentionDays = 0;
        QTest::newRow("defaults") << engine::GroupRecording();
        QTest::newRow("event recording") << event;
        QTest::newRow("beyond every range") << beyond;
        QTest::newRow("zeros") << none;
    }

    void recordingGivenBeforeTheFieldsExist()
    {
        QFETCH(engine::GroupRecording, given);
        useShippedData();
        // early has its fields built and folded before the settings arrive, while late gets them
        // with no fields at all.
        DeviceEditor early;
        early.setRecordingSectionOpen(true);
        early.setRecordingSectionOpen(false);
        early.setRecording(given);
        DeviceEditor late;
        late.setRecording(given);
        // Setting a recording must not build the fields.
        QVERIFY(!late.findChild<QComboBox*>("m_comboRecordingMode"));

        // The same recording and the same summary, held to the same ranges, whichever part came
        // first.
        QCOMPARE(late.recording(), early.recording());
        QCOMPARE(labelText(late, "m_labelRecordingSummary"), labelText(early, "m_labelRecordingSummary"));
        QCOMPARE(shownIn(late, "m_labelRecordingSummary"), shownIn(early, "m_labelRecordingSummary"));

        // Opening late builds its fields from the settings it held.
        late.setRecordingSectionOpen(true);
        early.setRecordingSectionOpen(true);
        QCOMPARE(late.recording(), early.recording());
        QCOMPARE(combo(late, "m_comboRecordingMode")->currentIndex(), combo(early, "m_comboRecordingMode")->currentIndex());
        for (const char* name : {"m_spinEventShare", "m_spinHoursPerDay", "m_spinRetentionDays"}) {
            QCOMPARE(spin(late, name)->text(), spin(early, name)->text());
            // The enabled state is compared too, since the share box is enabled only in event
            // mode.
            QCOMPARE(spin(late, name)->isEnabled(), spin(early, name)->isEnabled());
        }
        QCOMPARE(edit(late, "m_lineEditSubstream")->text(), edit(early, "m_lineEditSubstream")->text());

        // Built late, the fields still drive the summary and the group.
        combo(late, "m_comboRecordingMode")->setCurrentIndex(1);
        QVERIFY(spin(late, "m_spinEventShare")->isEnabled());
        QCOMPARE(late.recording().mode, engine::RecordingMode::Event);
    }

    // A group's recorder pin goes into the form and back out, in an edit and
    // an addition, whether the section's fields were built before or after.
    void recorderPinRoundTrip_data()
    {
        // Whether the section's fields exist before beginEdit, the pin the group carries, and the
        // pin the form is expected to hold.
        QTest::addColumn<bool>("builtFirst");
        QTest::addColumn<int>("pin");
        QTest::addColumn<int>("held");
        QTest::newRow("fields built first") << true << 3 << 3;
        QTest::newRow("fields built on opening") << false << 3 << 3;
        // 5000 is held to engine::kMaxRecorderPin.
        QTest::newRow("beyond the range, built first") << true << 5000 << engine::kMaxRecorderPin;
        QTest::newRow("beyond the range, built late") << false << 5000 << engine::kMaxRecorderPin;
    }
    void recorderPinRoundTrip()
    {
        QFETCH(bool, builtFirst);
        QFETCH(int, pin);
        QFETCH(int, held);
        useShippedData();
        DeviceEditor editor;
        editor.show();
        // Builds the fields and then folds the section, so the fields exist before the edit.
        if (builtFirst) {
            editor.setRecordingSectionOpen(true);
            editor.setRecordingSectionOpen(false);
        }
        engine::PlanGroup planned = plannedGroup(editor);
        // The default recording, so only the pin can open the section.
        planned.recording = engine::GroupRecording();
        planned.recorderPin = pin;
        QSignalSpy updates(&editor, &DeviceEditor::signalUpdateGroup);
        editor.beginEdit(0, planned);
        // A pinned group's section is shown open, with its recorder.
        QVERIFY(editor.isRecordingSectionOpen());
        QCOMPARE(spin(editor, "m_spinRecorderPin")->value(), held);
        QCOMPARE(editor.formGroup().recorderPin, held);
        // Typed as a user would type it, Tab included.
        retypeNumber(spin(editor, "m_spinRecorderPin"), "7");
        QTest::mouseClick(child<QPushButton>(editor, "m_btnAddDevice"), Qt::LeftButton);
        QCOMPARE(updates.size(), 1);
        QCOMPARE(updates.at(0).at(1).value<engine::PlanGroup>().recorderPin, 7);
        // Back to adding: the form's own pin again, automatic.
        QCOMPARE(editor.recorderPin(), 0);
        QCOMPARE(spin(editor, "m_spinRecorderPin")->text(), QString("Automatic"));

        // An added group carries the pin typed, and the folded section says so.
        QSignalSpy adds(&editor, &DeviceEditor::signalAddDevice);
        editor.setRecordingSectionOpen(true);
        retypeNumber(spin(editor, "m_spinRecorderPin"), "2");
        // Folding shows the summary, which now names the recorder.
        editor.setRecordingSectionOpen(false);
        QCOMPARE(child<QLabel>(editor, "m_labelRecordingSummary")->text(), QString("recorder 2"));
        QTest::mouseClick(child<QPushButton>(editor, "m_btnAddDevice"), Qt::LeftButton);
        QCOMPARE(adds.size(), 1);
        const StructDeviceItem item = adds.at(0).at(0).value<StructDeviceItem>();
        QCOMPARE(item.iRecorderPin, 2);
        // Converting the item back to a PlanGroup keeps the pin.
        QCOMPARE(engine::fromDeviceItem(item).recorderPin, 2);
    }

    void eventShareOnlyWithEvents()
    {
        useShippedData();
        DeviceEditor editor;
        editor.setRecordingSectionOpen(true);
        QComboBox* mode = combo(editor, "m_comboRecordingMode");
        QSpinBox* share = spin(editor, "m_spinEventShare");
        // Continuous at first, so the share box is disabled; it then follows each mode change in
        // both directions.
        QVERIFY(!share->isEnabled());
        mode->setCurrentIndex(1);
        QVERIFY(share->isEnabled());
        mode->setCurrentIndex(0);
        QVERIFY(!share->isEnabled());
    }

    // What the fields are set to (through typing where the user types) and
    // what the added group carries.
    void recordingSettingsTravelWithTheGroup_data()
    {
        QTest::addColumn<int>("mode");          // 0 continuous, 1 event
        QTest::addColumn<QString>("share");     // typed; empty: left as it is
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("substream");
        QTest::addColumn<engine::GroupRecording>("expected");

        const engine::GroupRecording defaults;
        // Changing nothing gives the defaults.
        QTest::newRow("nothing changed") << 0 << "" << "" << "" << "" << defaults;

        engine::GroupRecording r = defaults;
        r.mode = engine::RecordingMode::Event;
        // Event mode with the share untouched keeps the default share.
        QTest::newRow("event, default share") << 1 << "" << "" << "" << "" << r;
        r.eventSharePercent = 50;
        QTest::newRow("event at 50 %") << 1 << "50" << "" << "" << "" << r;
        r.eventSharePercent = 1;
        QTest::newRow("share 1 %") << 1 << "1" << "" << "" << "" << r;
        r.eventSharePercent = 100;
        QTest::newRow("share 100 %") << 1 << "100" << "" << "" << "" << r;

        r = defaults;
        r.hoursPerDay = 0;
        // Typing 0 hours gives hoursPerDay 0, a setting of its own.
        QTest::newRow("0 hours a day is not 'follow'") << 0 << "" << "0" << "" << "" << r;
        r.hoursPerDay = 24;
        QTest::newRow("24 hours") << 0 << "" << "24" << "" << "" << r;

        r = defaults;
        r.retentionDays = 1;
        QTest::newRow("1 day") << 0 << "" << "" << "1" << "" << r;
        r.retentionDays = 3650;
        QTest::newRow("3650 days") << 0 << "" << "" << "3650" << "" << r;

        r = defaults;
        r.substreamKbps = 1;
        QTest::newRow("sub-stream 1 kbps") << 0 << "" << "" << "" << "1" << r;
        r.substreamKbps = 204800;
        QTest::newRow("sub-stream 204800 kbps") << 0 << "" << "" << "" << "204800" << r;
        r.substreamKbps = 0;
        // Typing 0 gives a sub-stream of 0 kbps, the setting this row calls none.
        QTest::newRow("sub-stream 0 is none") << 0 << "" << "" << "" << "0" << r;

        // r still holds the sub-stream row's values, but every field is set next, so none of them
        // is left over.
        r.mode = engine::RecordingMode::Event;
        r.eventSharePercent = 40;
        r.hoursPerDay = 12;
        r.retentionDays = 14;
        r.substreamKbps = 512;
        QTest::newRow("all together") << 1 << "40" << "12" << "14" << "512" << r;
    }

    void recordingSettingsTravelWithTheGroup()
    {
        QFETCH(int, mode);
        QFETCH(QString, share);
        QFETCH(QString, hours);
        QFETCH(QString, days);
        QFETCH(QString, substream);
        QFETCH(engine::GroupRecording, expected);

        useShippedData();
        DeviceEditor editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // Opened by a click, which builds the fields.
        QTest::mouseClick(child<QToolButton>(editor, "m_btnRecordingSection"), Qt::LeftButton);
        combo(editor, "m_comboRecordingMode")->setCurrentIndex(mode);
        // Empty columns leave their fields untouched; the sub-stream is a line edit and is typed
        // without Tab.
        if (!share.isEmpty())
            retypeNumber(spin(editor, "m_spinEventShare"), share);
        if (!hours.isEmpty())
            retypeNumber(spin(editor, "m_spinHoursPerDay"), hours);
        if (!days.isEmpty())
            retypeNumber(spin(editor, "m_spinRetentionDays"), days);
        if (!substream.isEmpty())
            retype(edit(editor, "m_lineEditSubstream"), substream);

        QSignalSpy spy(&editor, &DeviceEditor::signalAddDevice);
        QTest::mouseClick(child<QPushButton>(editor, "m_btnAddDevice"), Qt::LeftButton);
        QCOMPARE(spy.size(), 1);
        // The emitted group and the editor's own recording() must both agree with the row.
        QCOMPARE(recordingOf(spy, 0), expected);
        QCOMPARE(editor.recording(), expected);
    }

    void recordingFieldsHoldTheirRanges_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // 250 is over 100, so the 0 is refused, leaving 25 with its ' %' suffix.
        QTest::newRow("share above 100") << "m_spinEventShare" << "250" << "25 %";
        // A lone 0 is below the minimum of 1 and is not kept; leaving the box shows 30 again.
        QTest::newRow("share of 0 is refused") << "m_spinEventShare" << "0" << "30 %";
        // 30 is over 24, so the 0 is refused, leaving 3.
        QTest::newRow("hours above 24") << "m_spinHoursPerDay" << "30" << "3";
        // The fourth 9 would make 9999, which is over 3650, so it is refused.
        QTest::newRow("days above 3650") << "m_spinRetentionDays" << "9999" << "999";
        QTest::newRow("sub-stream above 204800") << "m_lineEditSubstream" << "204801" << "20480";
        QTest::newRow("sub-stream letters") << "m_lineEditSubstream" << "5k12" << "512";
        QTest::newRow("sub-stream sign") << "m_lineEditSubstream" << "-64" << "64";
    }

    void recordingFieldsHoldTheirRanges()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        useShippedData();
        DeviceEditor editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTest::mouseClick(child<QToolButton>(editor, "m_btnRecordingSection"), Qt::LeftButton);
        // Event mode, so the share box is enabled and accepts the typing.
        combo(editor, "m_comboRecordingMode")->setCurrentIndex(1);
        // Spin boxes are typed with a closing Tab; line edits are typed without one.
        if (auto* box = editor.findChild<QSpinBox*>(field)) {
            retypeNumber(box, typed);
            QCOMPARE(box->text(), shown);
        } else {
            QLineEdit* line = editor.findChild<QLineEdit*>(field);
            QVERIFY(line);
            retype(line, typed);
            QCOMPARE(line->text(), shown);
        }

        // The lowest value of hours and days stands for the calculator's.
        QCOMPARE(spin(editor, "m_spinHoursPerDay")->minimum(), -1);
        QCOMPARE(spin(editor, "m_spinHoursPerDay")->maximum(), 24);
        QCOMPARE(spin(editor, "m_spinRetentionDays")->minimum(), 0);
        QCOMPARE(spin(editor, "m_spinRetentionDays")->maximum(), 3650);
        QCOMPARE(spin(editor, "m_spinEventShare")->minimum(), 1);
        QCOMPARE(spin(editor, "m_spinEventShare")->maximum(), 100);
    }

    // An installer adding many similar groups sets the recording once: the
    // section stays open and the values stay for the next group; folded,
    // the values still go with every group and the summary says so.
    void recordingIsRememberedForTheNextGroup()
    {
        useShippedData();
        DeviceEditor editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto* header = child<QToolButton>(editor, "m_btnRecordingSection");
        QTest::mouseClick(header, Qt::LeftButton);
        // Event mode and 12 hours, typed in.
        combo(editor, "m_comboRecordingMode")->setCurrentIndex(1);
        retypeNumber(spin(editor, "m_spinHoursPerDay"), "12");

        QSignalSpy spy(&editor, &DeviceEditor::signalAddDevice);
        auto* add = child<QPushButton>(editor, "m_btnAddDevice");
        QTest::mouseClick(add, Qt::LeftButton);
        // Adding leaves the section open.
        QVERIFY(editor.isRecordingSectionOpen());
        QVERIFY(child<QWidget>(editor, "m_widgetRecording")->isVisible());
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(spy.size(), 2);
        // The second group carries the same recording as the first.
        QCOMPARE(recordingOf(spy, 1), recordingOf(spy, 0));
        QCOMPARE(recordingOf(spy, 1).mode, engine::RecordingMode::Event);
        QCOMPARE(recordingOf(spy, 1).hoursPerDay, 12);

        auto* summary = child<QLabel>(editor, "m_labelRecordingSummary");
        // While the section is open the summary is hidden; folding it shows the summary.
        QVERIFY(!summary->isVisible());
        QTest::mouseClick(header, Qt::LeftButton);
        QVERIFY(!editor.isRecordingSectionOpen());
        QVERIFY(summary->isVisible());
        // Only the changed settings are named: event mode with its default share, and 12 hours.
        QCOMPARE(summary->text(), QString::fromUtf8("Event 30 % \u00b7 12 h/day"));
        QTest::mouseClick(add, Qt::LeftButton);
        // While folded, the values still go with each group.
        QCOMPARE(recordingOf(spy, 2), recordingOf(spy, 0));

        // Folded with nothing set, there is nothing to summarise.
        editor.setRecording(engine::GroupRecording());
        QVERIFY(!summary->isVisible());
    }

    // ------------------------------------------------------------ power

    // A group's PoE class and measured draw go into the form and back out
    // unchanged; a group with settings of its own opens the section, and an
    // update carries what was chosen and typed.
    void poeSettingsRoundTrip_data()
    {
        // The group's type, PoE class and watts; the class choice's text and the watts field's
        // text once the fields are built; and whether editing opens the power section.
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("poeClass");
        QTest::addColumn<double>("watts");
        QTest::addColumn<QString>("shown");   // the class choice's text
        QTest::addColumn<QString>("wattsText");
        QTest::addColumn<bool>("open");
        // By type with no draw is the default, so the section stays folded.
        QTest::newRow("IPC by type") << "IPC" << engine::kPoeByType << 0.0 << "Class 3 (by type)" << "" << false;
        // By type reads Class 3 for IPC and Not PoE for DVR.
        QTest::newRow("DVR by type") << "DVR" << engine::kPoeByType << 0.0 << "Not PoE (by type)" << "" << false;
        // Any chosen class, Not PoE included, opens the section.
        QTest::newRow("not PoE") << "IPC" << engine::kPoeNone << 0.0 << "Not PoE" << "" << true;
        QTest::newRow("class 0") << "IPC" << 0 << 0.0 << "Class 0 (15.4 W)" << "" << true;
        // 71.25 is shown as given, decimals included.
        QTest::newRow("class 8, measured") << "IPC" << 8 << 71.25 << "Class 8 (90 W)" << "71.25" << true;
        // A measured draw opens the section even when the class is by type.
        QTest::newRow("by type, measured") << "IPC" << engine::kPoeByType << 6.5 << "Class 3 (by type)" << "6.5"
                                           << true;
    }
    void poeSettingsRoundTrip()
    {
        QFETCH(QString, type);
        QFETCH(int, poeClass);
        QFETCH(double, watts);
        QFETCH(QString, shown);
        QFETCH(QString, wattsText);
        QFETCH(bool, open);
        useShippedData();
        DeviceEditor editor;
        editor.show();
        engine::PlanGroup planned = plannedGroup(editor);
        planned.type = type;
        // A DVR group gets H.264 and D1 in place of plannedGroup's choices.
        if (type == QLatin1String("DVR")) {
            planned.encoding = QStringLiteral("H.264");
            planned.resolution = QStringLiteral("D1");
        }
        // The default recording, so only power can open a section.
        planned.recording = engine::GroupRecording();
        planned.poeClass = poeClass;
        planned.poeWatts = watts;
        QSignalSpy updates(&editor, &DeviceEditor::signalUpdateGroup);
        editor.beginEdit(0, planned);
        QCOMPARE(editor.isPowerSectionOpen(), open);
        QVERIFY(!editor.isRecordingSectionOpen());
        QCOMPARE(editor.formGroup().poeClass, poeClass);
        QCOMPARE(editor.formGroup().poeWatts, watts);
        // formGroup compares equal to the group while the power fields do not yet exist.
        QVERIFY(editor.formGroup() == planned);
        // Fields built only now show what the group holds.
        editor.setPowerSectionOpen(true);
        QCOMPARE(combo(editor, "m_comboPoeClass")->currentText(), shown);
        QCOMPARE(edit(editor, "m_lineEditPoeWatts")->text(), wattsText);
        QVERIFY(editor.formGroup() == planned);

        // Changed in place: class 4 and a draw typed with a decimal comma.
        combo(editor, "m_comboPoeClass")->setCurrentIndex(2 + 4);
        // A decimal comma is read as a point, giving 12.5.
        retype(edit(editor, "m_lineEditPoeWatts"), QStringLiteral("12,5"));
        QTest::mouseClick(child<QPushButton>(editor, "m_btnAddDevice"), Qt::LeftButton);
        QCOMPARE(updates.size(), 1);
        engine::PlanGroup expected = planned;
        expected.poeClass = 4;
        expected.poeWatts = 12.5;
        QVERIFY(updates.at(0).at(1).value<engine::PlanGroup>() == expected);
        // Back to adding: the form's own settings again, by type.
        QCOMPARE(editor.poeClass(), engine::kPoeByType);
        QCOMPARE(edit(editor, "m_lineEditPoeWatts")->text(), QString());
        QVERIFY(!editor.isPowerSectionOpen());
    }

    // The classes offered, each with the watts its port reserves; "by type"
    // says what it means for the type in the form.
    void poeChoicesNameTheirWatts()
    {
        useShippedData();
        DeviceEditor editor;
        // The type chosen before the fields are built names "by type".
        QComboBox* types = combo(editor, "m_comboBoxDeviceType");
        // DVR is chosen before the power fields exist, and the first choice must already name it
        // once the fields are built.
        types->setCurrentText("DVR");
        editor.setPowerSectionOpen(true);
        QComboBox* classes = combo(editor, "m_comboPoeClass");
        QCOMPARE(classes->itemText(0), QString("Not PoE (by type)"));
        types->setCurrentText("IPC");
        // By type comes first and Not PoE second, followed by classes 0 to 8, each with the watts
        // its port reserves.
        QCOMPARE(items(classes),
                 (QStringList{"Class 3 (by type)", "Not PoE", "Class 0 (15.4 W)", "Class 1 (4 W)", "Class 2 (7 W)",
                              "Class 3 (15.4 W)", "Class 4 (30 W)", "Class 5 (45 W)", "Class 6 (60 W)",
                              "Class 7 (75 W)", "Class 8 (90 W)"}));
        // Index 6 is class 4: 30 W reserved at the port, with at most 25.5 W drawn by the camera.
        QCOMPARE(classes->itemData(6, Qt::ToolTipRole).toString(),
                 QString("Reserves 30 W at the port; the camera may draw up to 25.5 W."));
        // The first item's text follows each change of type.
        types->setCurrentText("DVR");
        QCOMPARE(classes->itemText(0), QString("Not PoE (by type)"));
        types->setCurrentText("IPC");
        QCOMPARE(classes->itemText(0), QString("Class 3 (by type)"));
    }

    // One section open at a time, so Update stays in view; a group with
    // settings in both shows its recording, the power in its summary.
    void oneSectionOpenAtATime()
    {
        useShippedData();
        DeviceEditor editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        auto* recording = child<QToolButton>(editor, "m_btnRecordingSection");
        auto* power = child<QToolButton>(editor, "m_btnPowerSection");
        // Opening power closes recording, and opening recording closes power.
        QTest::mouseClick(recording, Qt::LeftButton);
        QTest::mouseClick(power, Qt::LeftButton);
        QVERIFY(editor.isPowerSectionOpen());
        QVERIFY(!editor.isRecordingSectionOpen());
        QTest::mouseClick(recording, Qt::LeftButton);
        QVERIFY(!editor.isPowerSectionOpen());
        QVERIFY(editor.isRecordingSectionOpen());

        engine::PlanGroup planned = plannedGroup(editor);
        // Settings in both sections: event recording from plannedGroup, plus Not PoE.
        planned.poeClass = engine::kPoeNone;
        editor.beginEdit(0, planned);
        // Recording opens while power stays folded, showing its summary.
        QVERIFY(editor.isRecordingSectionOpen());
        QVERIFY(!editor.isPowerSectionOpen());
        QVERIFY(child<QLabel>(editor, "m_labelPowerSummary")->isVisible());
        QCOMPARE(child<QLabel>(editor, "m_labelPowerSummary")->text(), QString("not PoE"));
        // Both settings are still present in the group.
        QVERIFY(editor.formGroup() == planned);
    }

    // What the added group carries, and what the folded section says.
    void anAddedGroupCarriesItsPower()
    {
        useShippedData();
        DeviceEditor editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QSignalSpy adds(&editor, &DeviceEditor::signalAddDevice);
        // An add with power untouched carries by type and no draw.
        QTest::mouseClick(child<QPushButton>(editor, "m_btnAddDevice"), Qt::LeftButton);
        QCOMPARE(adds.at(0).at(0).value<StructDeviceItem>().iPoeClass, engine::kPoeByType);
        QCOMPARE(adds.at(0).at(0).value<StructDeviceItem>().dPoeWatts, 0.0);

        QTest::mouseClick(child<QToolButton>(editor, "m_btnPowerSection"), Qt::LeftButton);
        QVERIFY(child<QWidget>(editor, "m_widgetPower")->isVisible());
        // 2 + 5 picks class 5.
        combo(editor, "m_comboPoeClass")->setCurrentIndex(2 + 5);
        retype(edit(editor, "m_lineEditPoeWatts"), QStringLiteral("40"));
        QTest::mouseClick(child<QToolButton>(editor, "m_btnPowerSection"), Qt::LeftButton);
        auto* summary = child<QLabel>(editor, "m_labelPowerSummary");
        QVERIFY(summary->isVisible());
        // Folded, the summary names the class and the measured draw, joined by a middle dot.
        QCOMPARE(summary->text(), QString("PoE class 5 \u00b7 40 W measured"));
        QTest::mouseClick(child<QPushButton>(editor, "m_btnAddDevice"), Qt::LeftButton);
        QCOMPARE(adds.size(), 2);
        const StructDeviceItem item = adds.at(1).at(0).value<StructDeviceItem>();
        QCOMPARE(item.iPoeClass, 5);
        QCOMPARE(item.dPoeWatts, 40.0);
        // The class and draw survive the conversion from item to group and back.
        const engine::PlanGroup group = engine::fromDeviceItem(item);
        QCOMPARE(group.poeClass, 5);
        QCOMPARE(group.poeWatts, 40.0);
        QCOMPARE(engine::toDeviceItem(group, 1).iPoeClass, 5);
        QCOMPARE(engine::toDeviceItem(group, 1).dPoeWatts, 40.0);
    }

    // A draw outside 0.1..100 W stops Add and Update with the form's
    // message; 0 and an empty field are "not measured".
    void aDrawOutOfRangeIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("watts");
        // Empty and 0 both mean not measured and are accepted as 0.
        QTest::newRow("empty") << "" << true << 0.0;
        QTest::newRow("0") << "0" << true << 0.0;
        // 0.1 and 100 are the ends of the range, and both are accepted.
        QTest::newRow("0.1") << "0.1" << true << 0.1;
        QTest::newRow("100") << "100" << true << 100.0;
        // Just outside either end, and far above it, the update is refused.
        QTest::newRow("0.05") << "0.05" << false << 0.0;
        QTest::newRow("100.5") << "100.5" << false << 0.0;
        QTest::newRow("150") << "150" << false << 0.0;
        // A point on its own is not a number and is refused.
        QTest::newRow("a lone point") << "." << false << 0.0;
    }
    void aDrawOutOfRangeIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(double, watts);
        useShippedData();
        DeviceEditor editor;
        editor.show();
        engine::PlanGroup planned = plannedGroup(editor);
        // The group's own draw of 8 W, which the row's text replaces.
        planned.poeWatts = 8;
        editor.beginEdit(3, planned);
        // The group's recording is what shows; the draw is typed as a user
        // would, in the power section opened.
        editor.setPowerSectionOpen(true);
        QSignalSpy updates(&editor, &DeviceEditor::signalUpdateGroup);
        // Replaces the loaded 8 with the row's text.
        retype(edit(editor, "m_lineEditPoeWatts"), typed);
        QTest::mouseClick(child<QPushButton>(editor, "m_btnAddDevice"), Qt::LeftButton);
        QCOMPARE(updates.size(), accepted ? 1 : 0);
        // The message shows exactly when the update is refused.
        QCOMPARE(shownIn(editor, "m_labelFormMessage"), !accepted);
        QLabel* message = child<QLabel>(editor, "m_labelFormMessage");
        if (accepted) {
            QCOMPARE(updates.at(0).at(1).value<engine::PlanGroup>().poeWatts, watts);
            return;
        }
        QCOMPARE(message->text(), QString("Enter a measured draw from 0.1 to 100 W, or leave it empty."));
        QVERIFY(editor.isEditing());
        // Cancel brings back the form as it was before editing.
        QTest::mouseClick(child<QPushButton>(editor, "m_btnCancelEdit"), Qt::LeftButton);
        // Cancel also hides the message and leaves no problem behind.
        QVERIFY(!message->isVisible());
        // The form's draw before editing, not measured, is back.
        QCOMPARE(editor.poeWatts(), 0.0);
        QVERIFY(editor.formProblem().isEmpty());
    }

    // ------------------------------------------------------------ sections

    // A section tells when the user changed one of its values, never when
    // the form set them or opened it, whether its fields were built before
    // the values were set or after.
    void sectionsAnnounceOnlyTheUsersEdits_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<bool>("builtFirst");
        QTest::newRow("recording, fields built first") << "recording" << true;
        QTest::newRow("recording, fields built on opening") << "recording" << false;
        QTest::newRow("power, fields built first") << "power" << true;
        QTest::newRow("power, fields built on opening") << "power" << false;
    }

    void sectionsAnnounceOnlyTheUsersEdits()
    {
        QFETCH(QString, section);
        QFETCH(bool, builtFirst);
        // The two sections on their own, with no editor; only the tested one is spied on.
        RecordingSection recording;
        PowerSection power;
        const bool isRecording = section == QLatin1String("recording");
        // Uses the FormSection base of the chosen section, so the same calls work on either.
        FormSection* tested = isRecording ? static_cast<FormSection*>(&recording) : &power;
        QSignalSpy edits(tested, &FormSection::edited);
        // Opening and folding builds the fields before any values are set.
        if (builtFirst) {
            tested->setOpen(true);
            tested->setOpen(false);
        }
        engine::GroupRecording event;
        event.mode = engine::RecordingMode::Event;
        event.retentionDays = 14;
        // Values set by code rather than by the user.
        recording.setRecording(event);
        recording.setRecorderPin(3);
        power.setPoe(4, 12.5);
        // Text with a decimal comma, read as 7.5.
        power.setWattsText(QStringLiteral("7,5"));
        tested->setOpen(true);
        // Neither setting values nor opening the section counts as a user's edit.
        QCOMPARE(edits.size(), 0);

        if (isRecording) {
            // The fields show the values that were set before they were built or opened.
            QCOMPARE(combo(recording, "m_comboRecordingMode")->currentIndex(), 1);
            QCOMPARE(spin(recording, "m_spinRetentionDays")->value(), 14);
            QCOMPARE(spin(recording, "m_spinRecorderPin")->value(), 3);
            QVERIFY(spin(recording, "m_spinEventShare")->isEnabled());
            // A user's change of mode is one edit, and the share box is disabled again.
            combo(recording, "m_comboRecordingMode")->setCurrentIndex(0);
            QCOMPARE(edits.size(), 1);
            QCOMPARE(recording.recording().mode, engine::RecordingMode::Continuous);
            QCOMPARE(recording.recording().retentionDays, 14);
            QVERIFY(!spin(recording, "m_spinEventShare")->isEnabled());
            // Typing can emit once per change, so there are at least two edits in all.
            retypeNumber(spin(recording, "m_spinRecorderPin"), "8");
            QVERIFY(edits.size() >= 2);
            QCOMPARE(recording.recorderPin(), 8);
        } else {
            QCOMPARE(combo(power, "m_comboPoeClass")->currentData().toInt(), 4);
            QCOMPARE(edit(power, "m_lineEditPoeWatts")->text(), QString("7,5"));
            QCOMPARE(power.watts(), 7.5);
            // Index 1 is Not PoE.
            combo(power, "m_comboPoeClass")->setCurrentIndex(1);
            QCOMPARE(edits.size(), 1);
            QCOMPARE(power.poeClass(), engine::kPoeNone);
            // Clearing the draw is the second edit, and it means 0.
            edit(power, "m_lineEditPoeWatts")->clear();
            QCOMPARE(edits.size(), 2);
            QCOMPARE(power.watts(), 0.0);
        }
    }

    // The sections follow a change of language by themselves: their
    // headers, their fields, the PoE choices and what a folded one says it
    // holds; and back again.
    void sectionsFollowTheLanguage()
    {
        useShippedData();
        DeviceEditor editor;
        // Power is opened first and then folded by opening recording, so with Not PoE set its
        // summary reads 'not PoE'.
        editor.setPowerSectionOpen(true);
        editor.setRecordingSectionOpen(true);
        editor.setPoe(engine::kPoeNone, 0.0);
        editor.setRecorderPin(2);
        // Reads eight texts: recording header, mode label, the Event choice, recorder label, power
        // header, class label, the by-type choice and the power summary.
        const auto texts = [&editor]() {
            return QStringList{child<QToolButton>(editor, "m_btnRecordingSection")->text(),
                               labelText(editor, "m_labelRecordingMode"),
                               combo(editor, "m_comboRecordingMode")->itemText(1),
                               labelText(editor, "m_labelRecorderPin"),
                               child<QToolButton>(editor, "m_btnPowerSection")->text(),
                               labelText(editor, "m_labelPoeClass"),
                               combo(editor, "m_comboPoeClass")->itemText(0),
                               labelText(editor, "m_labelPowerSummary")};
        };
        const QStringList english = texts();
        QCOMPARE(english.constLast(), QString("not PoE"));

        QTranslator russian;
        // The shipped Russian catalogue from the build folder.
        QVERIFY(russian.load(QStringLiteral(VELOMAR_BUILD_DIR "/translations/velomar_ru.qm")));
        QVERIFY(QCoreApplication::installTranslator(&russian));
        // Delivers the LanguageChange events still queued after the install, so the sections
        // retranslate before they are read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QStringList translated = texts();
        // The by-type text depends on the type's default class, where a negative value means Not
        // PoE.
        const int byType = engine::defaultPoeClass(combo(editor, "m_comboBoxDeviceType")->currentText());
        // The expected texts come from the catalogue while it is installed, so they are the
        // Russian ones.
        const QString typeClass = byType < 0 ? QCoreApplication::translate("PowerSection", "Not PoE")
                                             : QCoreApplication::translate("PowerSection", "Class %1").arg(byType);
        const QStringList expected{QCoreApplication::translate("RecordingSection", "Recording"),
                                   QCoreApplication::translate("RecordingSection", "Mode:"),
                                   QCoreApplication::translate("RecordingSection", "Event"),
                                   QCoreApplication::translate("RecordingSection", "Recorder:"),
                                   QCoreApplication::translate("PowerSection", "Power (PoE)"),
                                   QCoreApplication::translate("PowerSection", "PoE class:"),
                                   QCoreApplication::translate("PowerSection", "%1 (by type)").arg(typeClass),
                                   QCoreApplication::translate("PowerSection", "not PoE")};
        // Removed before the checks, so a failed check leaves no translator installed.
        QCoreApplication::removeTranslator(&russian);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

        QCOMPARE(translated, expected);
        // Every text must change, or a text that stayed in English would go unnoticed.
        for (int i = 0; i < english.size(); ++i)
            QVERIFY2(translated.at(i) != english.at(i), qPrintable(english.at(i)));
        // After removal, every text is back in English.
        QCOMPARE(texts(), english);
    }

    // ------------------------------------------------------------ collapse

    void collapsingShowsOnlyTheStrip()
    {
        useShippedData();
        DeviceEditor editor;
        // The form part of the editor, hidden while the editor is collapsed.
        auto* form = child<QWidget>(editor, "m_verticalWidgetAddBorder");
        // Collapsing builds the strip, which did not exist before.
        editor.OnSpreadChanged(true);
        auto* strip = child<QFrame>(editor, "verticalFrame");
        QVERIFY(strip);
        QVERIFY(!form->isVisibleTo(&editor));
        QVERIFY(strip->isVisibleTo(&editor));
        // Collapsed, the editor is exactly 60 wide.
        QCOMPARE(editor.minimumWidth(), 60);
        QCOMPARE(editor.maximumWidth(), 60);
        editor.OnSpreadChanged(false);
        QVERIFY(form->isVisibleTo(&editor));
        QVERIFY(!strip->isVisibleTo(&editor));
        // Expanded, the maximum width is 390.
        QCOMPARE(editor.maximumWidth(), 390);
    }
};

// Supplies main(), which creates the application object widgets need and runs every slot of
// TestDeviceEditor; the moc include builds the Q_OBJECT code.
QTEST_MAIN(TestDeviceEditor)
#include "tst_device_editor.moc"
