// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "planning/ScenceSelector.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

using Button = ScenceSelector::ScenceQRaidoButton;

namespace {

// Gives each scene a type equal to its position, so {"Lobby", "Street"} becomes types 0 and 1; the
// tests rely on type matching list row.
QVector<SCENCE_ITEM> scences(const QStringList& names)
{
    QVector<SCENCE_ITEM> list;
    for (int i = 0; i < names.size(); ++i)
        list.append(SCENCE_ITEM{i, names.at(i)});
    return list;
}

// "selected" is the only state the skin can draw: checkable and checked.
QList<int> selectedTypes(const ScenceSelector& selector)
{
    QList<int> types;
    // A button counts only when it is both checkable and checked. A button with just one of the
    // two is recorded as -100 - type (type 2 gives -102), so any half-selected button makes a
    // comparison with a plain list of types fail.
    for (Button* button : selector.findChildren<Button*>()) {
        if (button->isCheckable() || button->isChecked()) {
            if (button->isCheckable() && button->isChecked())
                types << button->scenceType();
            else
                types << -100 - button->scenceType();   // half-selected: never allowed
        }
    }
    // findChildren gives no order the tests can rely on, so sorting lets results be compared as
    // lists.
    std::sort(types.begin(), types.end());
    return types;
}

QLabel* pictureLabel(ScenceSelector& selector)
{
    // Looks the label up by object name and returns null if no child has that name; callers
    // dereference the result directly.
    return selector.findChild<QLabel*>("m_labelScenceImage");
}

// Left half red, right half blue: a stretched picture keeps that split at the
// label's middle whatever the label's size.
QString writePicture(const QTemporaryDir& dir, const QString& name, const char* format)
{
    // The picture is 200x100: columns 0 to 99 are red and 100 to 199 are blue, so a scaled copy
    // can be checked by sampling either side of its middle.
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width() / 2; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    const QString path = dir.filePath(name);
    // An empty string signals that saving failed, so a caller can check for it before using the
    // path.
    if (!image.save(path, format))
        return QString();
    return path;
}

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name.
class TestScenceSelector : public QObject
{
    Q_OBJECT
private slots:
    void formCarriesTheSkinsObjectNames()
    {
        ScenceSelector selector;
        // ensureUi builds the form without showing the widget, so the children can be found by
        // name right away.
        selector.ensureUi();
        QCOMPARE(selector.windowTitle(), QString("ScenceSelector"));
        QVERIFY(selector.findChild<QGridLayout*>("gridLayout_2"));
        QVERIFY(selector.findChild<QGridLayout*>("gridLayout"));
        QVERIFY(selector.findChild<QHBoxLayout*>("horizontalLayout"));
        QVERIFY(selector.findChild<QVBoxLayout*>("verticalLayout"));
        QCOMPARE(selector.findChild<QLabel*>("m_labelScence")->text(), QString("Scence:"));

        auto* list = selector.findChild<QListWidget*>("m_listWidgetScences");
        QVERIFY(list);
        QCOMPARE(list->minimumWidth(), 90);
        QCOMPARE(list->maximumWidth(), 90);
        QCOMPARE(list->spacing(), 5);
        QCOMPARE(list->focusPolicy(), Qt::NoFocus);
        QCOMPARE(list->frameShape(), QFrame::NoFrame);

        // Before any picture is given, the label already holds the failure HTML and scencePicture
        // is empty.
        const QString initial = pictureLabel(selector)->text();
        QVERIFY(initial.contains("Get Picture Failure"));
        QVERIFY(initial.contains("color:#acacac"));
        QVERIFY(selector.scencePicture().isEmpty());

        // The style sheet selects the buttons by this class name.
        QCOMPARE(QString(Button::staticMetaObject.className()), QString("ScenceSelector::ScenceQRaidoButton"));
    }

    void settingScencesBuildsOneButtonPerScence()
    {
        ScenceSelector selector;
        selector.ensureUi();
        selector.setScenceData(scences({"Lobby", "Street", "Parking lot with trees"}));

        auto* list = selector.findChild<QListWidget*>("m_listWidgetScences");
        QCOMPARE(list->count(), 3);
        QCOMPARE(selector.findChildren<Button*>().size(), 3);
        // Setting data selects type 0 and nothing else.
        QCOMPARE(selectedTypes(selector), QList<int>{0});
        QCOMPARE(selector.selectedScenceType(), 0);

        for (int row = 0; row < 3; ++row) {
            auto* button = qobject_cast<Button*>(list->itemWidget(list->item(row)));
            QVERIFY(button);
            QCOMPARE(button->scenceType(), row);
            // Each row's text stays empty because the button, set as the item widget, shows the
            // name; every row is sized 70x27.
            QCOMPARE(list->item(row)->text(), QString());
            QCOMPARE(list->item(row)->sizeHint(), QSize(70, 27));
            // The tooltip repeats the button text for every scene, including the long "Parking lot
            // with trees".
            QCOMPARE(button->toolTip(), button->text());
        }
        QCOMPARE(selector.scenceButton(2)->text(), QString("Parking lot with trees"));

        // Replacing the scenes leaves no button of the old set behind.
        selector.setScenceData(scences({"Warehouse"}));
        QCOMPARE(list->count(), 1);
        QCOMPARE(selector.findChildren<Button*>().size(), 1);
        QCOMPARE(selector.scenceButton(0)->text(), QString("Warehouse"));
        QCOMPARE(selectedTypes(selector), QList<int>{0});

        // An empty vector removes every button, and the selection falls back to -1.
        selector.setScenceData({});
        QCOMPARE(list->count(), 0);
        QVERIFY(selector.findChildren<Button*>().isEmpty());
        QCOMPARE(selector.selectedScenceType(), -1);
    }

    // The selector is built when first shown; what it was given before then
    // (the scenes, a choice, a picture) is what it shows, and building it
    // announces nothing.
    void builtLateShowsWhatItWasGiven_data()
    {
        // A value of -1 means OnScenceSelected is never called for that row.
        QTest::addColumn<int>("chosen");     // -1: none chosen
        QTest::addColumn<bool>("picture");
        QTest::newRow("the first scene, no picture") << -1 << false;
        QTest::newRow("another scene and its picture") << 2 << true;
    }

    void builtLateShowsWhatItWasGiven()
    {
        QFETCH(int, chosen);
        QFETCH(bool, picture);
        QTemporaryDir dir;
        // The picture file is only written for rows that ask for one; otherwise no path is given.
        const QString path = picture ? writePicture(dir, "street.png", "PNG") : QString();
        // give applies the same steps to both selectors. The one built up front with ensureUi
        // serves as the reference for the one built on show.
        const auto give = [&](ScenceSelector& selector) {
            selector.resize(300, 200);
            selector.setScenceData(scences({"Lobby", "Street", "Parking lot"}));
            if (chosen >= 0)
                selector.OnScenceSelected(chosen);
            if (picture)
                selector.setScencePicture(path);
        };
        ScenceSelector early;
        early.ensureUi();
        give(early);
        ScenceSelector late;
        // The spy is attached before give, so it also sees signals sent while data is given.
        // Recording the count afterwards means only signals sent by building or showing can fail
        // the comparison after show.
        QSignalSpy announced(&late, &ScenceSelector::signalScenceChanged);
        give(late);
        // With no ensureUi there are no buttons yet, but selectedScenceType already holds the
        // chosen type, or 0 when none was chosen.
        QVERIFY(late.findChildren<Button*>().isEmpty());
        QCOMPARE(late.selectedScenceType(), chosen >= 0 ? chosen : 0);
        const int before = announced.count();

        // Showing late is what builds its form from the stored scenes, choice and picture.
        late.show();
        QVERIFY(QTest::qWaitForWindowExposed(&late));
        early.show();
        QVERIFY(QTest::qWaitForWindowExposed(&early));
        QCOMPARE(announced.count(), before);
        QCOMPARE(late.findChildren<Button*>().size(), 3);
        QCOMPARE(selectedTypes(late), selectedTypes(early));
        QCOMPARE(late.selectedScenceType(), early.selectedScenceType());
        QCOMPARE(late.scencePicture(), early.scencePicture());
        QCOMPARE(pictureLabel(late)->text(), pictureLabel(early)->text());
        // The label holds a pixmap exactly when a picture was given.
        QCOMPARE(pictureLabel(late)->pixmap().isNull(), !picture);
    }

    void addingAKnownScenceTypeChangesNothing()
    {
        ScenceSelector selector;
        selector.ensureUi();
        selector.setScenceData(scences({"Lobby", "Street"}));
        // Types 1 and 0 already exist, so both calls leave the list at two rows and keep the first
        // names.
        selector.addScenceItem(SCENCE_ITEM{1, "Other"});
        selector.addScenceItem(SCENCE_ITEM{0, "Again"});
        QCOMPARE(selector.findChild<QListWidget*>("m_listWidgetScences")->count(), 2);
        QCOMPARE(selector.scenceButton(1)->text(), QString("Street"));
        QCOMPARE(selector.scenceButton(0)->text(), QString("Lobby"));

        // A scene list without type 0 starts with nothing selected.
        ScenceSelector other;
        other.ensureUi();
        other.addScenceItem(SCENCE_ITEM{3, "Gate"});
        QCOMPARE(other.selectedScenceType(), -1);
        QVERIFY(!other.scenceButton(3)->isCheckable());
    }

    void clickingSelectsOnlyThatScence_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QList<int>>("announced");
        QTest::addColumn<int>("selected");

        // Columns: the types clicked in order, the arguments expected from signalScenceChanged,
        // and the one type left selected. Each click is announced, even a click on the scene
        // already selected.
        QTest::newRow("selected one again") << QList<int>{0} << QList<int>{0} << 0;
        QTest::newRow("another one") << QList<int>{2} << QList<int>{2} << 2;
        QTest::newRow("there and back") << QList<int>{1, 0} << QList<int>{1, 0} << 0;
        QTest::newRow("same one twice") << QList<int>{2, 2} << QList<int>{2, 2} << 2;
    }

    void clickingSelectsOnlyThatScence()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QList<int>, announced);
        QFETCH(int, selected);

        ScenceSelector selector;
        selector.ensureUi();
        selector.setScenceData(scences({"Lobby", "Street", "Square"}));
        selector.resize(400, 300);
        // The selector is shown and exposed so that mouse clicks reach the buttons.
        selector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selector));

        QSignalSpy spy(&selector, &ScenceSelector::signalScenceChanged);
        for (int type : clicks)
            QTest::mouseClick(selector.scenceButton(type), Qt::LeftButton);

        QList<int> got;
        // The first argument of each emission is the scene type.
        for (const QList<QVariant>& args : spy)
            got << args.at(0).toInt();
        QCOMPARE(got, announced);
        QCOMPARE(selectedTypes(selector), QList<int>{selected});
    }

    void anUnknownScenceIsAnnouncedButSelectsNothing()
    {
        ScenceSelector selector;
        selector.ensureUi();
        selector.setScenceData(scences({"Lobby", "Street"}));
        QSignalSpy spy(&selector, &ScenceSelector::signalScenceChanged);
        // Type 7 is not in the list: the signal still carries 7, but the selection stays on type
        // 0.
        selector.OnScenceSelected(7);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 7);
        QCOMPARE(selectedTypes(selector), QList<int>{0});
    }

    void theStyleSheetFollowsTheSelection()
    {
        // The skin draws the selected scene through [checkable="true"]; that
        // only works when every change of the property is re-polished.
        ScenceSelector selector;
        selector.ensureUi();
        // Qt style sheets write the namespace separator of a nested class name as "--", so these
        // selectors match ScenceSelector::ScenceQRaidoButton. The second rule turns only checkable
        // buttons red.
        selector.setStyleSheet("ScenceSelector--ScenceQRaidoButton{color:#0000ff;}"
                               "ScenceSelector--ScenceQRaidoButton[checkable=\"true\"]{color:#ff0000;}");
        selector.setScenceData(scences({"Lobby", "Street"}));
        selector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selector));

        // The colour is read from the button's palette, which the style sheet sets when the button
        // is polished.
        auto textColor = [&](int type) { return selector.scenceButton(type)->palette().color(QPalette::ButtonText); };
        QCOMPARE(textColor(0), QColor("#ff0000"));
        QCOMPARE(textColor(1), QColor("#0000ff"));

        // After the click, both buttons must swap colours. That only happens if the button losing
        // the selection and the one gaining it are both re-polished.
        QTest::mouseClick(selector.scenceButton(1), Qt::LeftButton);
        QCOMPARE(textColor(0), QColor("#0000ff"));
        QCOMPARE(textColor(1), QColor("#ff0000"));
    }

    void aPictureIsStretchedToTheLabelAndRescaledOnResize_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << "lobby.png" << QByteArray("PNG");
        // The format comes from the content, not from the name.
        QTest::newRow("png named jpg") << "lobby.jpg" << QByteArray("PNG");
    }

    void aPictureIsStretchedToTheLabelAndRescaledOnResize()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        // The format argument picks the encoding no matter what the file name says.
        const QString path = writePicture(dir, fileName, format.constData());
        QVERIFY(!path.isEmpty());

        ScenceSelector selector;
        selector.ensureUi();
        selector.setScenceData(scences({"Lobby"}));
        selector.resize(420, 260);
        selector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selector));

        selector.setScencePicture(path);
        QLabel* label = pictureLabel(selector);
        QCOMPARE(selector.scencePicture(), path);
        // While a picture is shown, the label carries no style sheet.
        QCOMPARE(label->styleSheet(), QString());
        QPixmap shown = label->pixmap();
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.size(), label->size());
        // The label size must differ from 200x100, so that equal sizes prove scaling rather than
        // coincidence.
        QVERIFY(label->width() != 200 || label->height() != 100);   // really stretched
        QImage image = shown.toImage();
        // Samples near both edges at mid-height: x = 2 must be red and width - 3 must be blue.
        QCOMPARE(QColor(image.pixel(2, image.height() / 2)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(image.width() - 3, image.height() / 2)), QColor(Qt::blue));

        const QSize before = label->size();
        selector.resize(560, 380);
        // The layout resizes the label asynchronously, so QTRY waits until its size actually
        // changes.
        QTRY_VERIFY(label->size() != before);
        shown = label->pixmap();
        QCOMPARE(shown.size(), label->size());
        image = shown.toImage();
        // Row 5 is near the top but still inside the picture, because the pixmap fills the whole
        // label.
        QCOMPARE(QColor(image.pixel(image.width() / 2 - 3, 5)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(image.width() / 2 + 3, 5)), QColor(Qt::blue));
    }

    void aMissingPictureShowsTheFailureText_data()
    {
        QTest::addColumn<bool>("empty");
        // One row passes an empty path; the other passes a path in the temporary directory that
        // was never written.
        QTest::newRow("empty path") << true;
        QTest::newRow("no such file") << false;
    }

    void aMissingPictureShowsTheFailureText()
    {
        QFETCH(bool, empty);
        QTemporaryDir dir;
        const QString picture = writePicture(dir, "lobby.png", "PNG");

        ScenceSelector selector;
        selector.ensureUi();
        selector.resize(420, 260);
        selector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selector));
        // Setting a valid picture first means the check below proves that the failure clears an
        // existing pixmap.
        selector.setScencePicture(picture);   // a picture first: the failure must replace it
        QVERIFY(!pictureLabel(selector)->pixmap().isNull());

        selector.setScencePicture(empty ? QString() : dir.filePath("missing.png"));
        QLabel* label = pictureLabel(selector);
        const QString failure =
            "<html><head/><body><p align=\"center\"><span style=\" font-weight:600; color:#cccccc;\">"
            "Get Picture Failure</span></p></body></html>";
        // The failure text after a load attempt uses colour #cccccc, not the #acacac of the text
        // set at construction.
        QCOMPARE(label->text(), failure);
        QVERIFY(label->pixmap().isNull());
        // On failure the label gets this grey background and border, which a shown picture
        // removes.
        QCOMPARE(label->styleSheet(),
                 QString("QLabel#m_labelScenceImage{background-color:#f4f5f6;border: 1px solid #dadada;}"));

        // Resizing after a failure must not bring back a pixmap or change the text.
        selector.resize(500, 320);
        QTRY_COMPARE(selector.size(), QSize(500, 320));
        QCOMPARE(label->text(), failure);
        QVERIFY(label->pixmap().isNull());
    }

    void aFileThatIsNoImageLeavesTheAreaEmpty()
    {
        QTemporaryDir dir;
        // The file has a .png name but holds plain text, so it exists yet cannot be decoded.
        QFile file(dir.filePath("broken.png"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();

        ScenceSelector selector;
        selector.ensureUi();
        selector.resize(420, 260);
        selector.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selector));
        selector.setScencePicture(file.fileName());
        QLabel* label = pictureLabel(selector);
        // Unlike a missing file, an unreadable one leaves no pixmap, no text and no style sheet.
        QVERIFY(label->pixmap().isNull());
        QVERIFY(label->text().isEmpty());
        QCOMPARE(label->styleSheet(), QString());
    }
};

// QTEST_MAIN provides main, which creates the application and runs every slot. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestScenceSelector)
#include "tst_scence_selector.moc"
