// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// No text of the window is cut: in each language and on the screens the
// program is most often used on, every page, section, card, menu and dialog
// is opened with a plan that fills it, and each label, button, drop-down,
// field, column title and list row must show its whole text. A control may
// shorten a text on purpose (with "…") only where its tooltip gives the
// whole text. One run lists every cut text it meets, then fails.
#include "app/AboutDialog.h"
#include "app/ToolsApplication.h"
#include "app/VelomarMainPage.h"
#include "planning/DeviceEditor.h"
#include "planning/DeviceItemWidget.h"
#include "planning/DeviceListView.h"
#include "results/DataCalculatorPage.h"
#include "results/DeviceAddPage.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/DialogRunner.h"
#include "zodiz/Menu.h"
#include "zodiz/Restyle.h"
#include "zodiz/WindowTitle.h"
#include "tests/WindowDriver.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTextItem>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

const QChar kEllipsis(0x2026);

// What a page hides behind `protected`, reached the way a subclass would.
struct HeaderAccess : QHeaderView
{
    using QHeaderView::sectionSizeFromContents;
};
struct ViewAccess : QAbstractItemView
{
    using QAbstractItemView::initViewItemOption;
};
struct DelegateAccess : QStyledItemDelegate
{
    using QStyledItemDelegate::initStyleOption;
};

// A paint device that keeps the texts drawn on it, so what a delegate
// paints can be read back: a row that shortened a text shows "…" in it.
class TextRecorder : public QPaintEngine
{
public:
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    QStringList texts;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return User; }
};

class RecordingImage : public QImage
{
public:
    explicit RecordingImage(const QSize& size) : QImage(size, QImage::Format_ARGB32)
    {
        // The screen's 96 dots an inch, so fonts are laid out as on it.
        setDotsPerMeterX(3780);
        setDotsPerMeterY(3780);
    }
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QStringList texts() const { return m_engine.texts; }

private:
    mutable TextRecorder m_engine;
};

QString plainText(QString text)
{
    // A mnemonic's ampersand is not shown; a doubled one shows as one.
    text.replace(QLatin1String("&&"), QString(QChar(0xe000)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0xe000), QLatin1Char('&'));
    return text;
}

// Where a control is, for a failure: its class, its object name and the
// names of the widgets around it up to the nearest named one that says
// which page it is on.
QString describe(const QWidget* widget)
{
    QStringList path;
    for (const QWidget* w = widget; w && path.size() < 4; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            path.prepend(w->objectName());
    }
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                      path.join(QLatin1Char('/')));
}

// Collects every text under a widget that does not fit where it is shown.
class ClipFinder
{
public:
    QStringList found;

    // `where` is the language, the screen and the view ("ru 1365x768 quote").
    void check(QWidget* root, const QString& where)
    {
        QCoreApplication::processEvents();
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        widgets.prepend(root);
        QList<QWidget*> checks;
        for (QWidget* w : widgets) {
            if (w != root && !w->isVisibleTo(root))
                continue;
            if (w->size().isEmpty())
                continue;
            checkLabel(w, where);
            checkButton(w, where);
            checkCombo(w, where);
            checkLineEdit(w, where);
            checkHeader(w, where);
            checkItemView(w, where);
            if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
                checks << w;
        }
        checkOverlaps(checks, where);
    }

private:
    QSet<QString> m_seen;

    void report(const QString& where, const QWidget* w, const QString& text, const QString& how)
    {
        const QString line = QStringLiteral("%1: %2 \"%3\" %4").arg(where, describe(w), text, how);
        // The same control in two views of one run is one fault.
        const QString key = where.section(QLatin1Char(' '), 0, 1) + describe(w) + text;
        if (m_seen.contains(key))
            return;
        m_seen.insert(key);
        found << line;
    }

    static QString room(int need, int has) { return QStringLiteral("needs %1 px, has %2").arg(need).arg(has); }

    void checkLabel(QWidget* w, const QString& where)
    {
        auto* label = qobject_cast<QLabel*>(w);
        if (!label || label->text().trimmed().isEmpty())
            return;
        const QString text = label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text())
            ? label->text()
            : QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        if (label->wordWrap()) {
            const int need = label->heightForWidth(label->width());
            if (need > label->height() + 1)
                report(where, w, text, QStringLiteral("wraps to %1 px high, has %2").arg(need).arg(label->height()));
            return;
        }
        if (text != label->text()) {
            // Rich text: the label's own measure.
            const int need = label->sizeHint().width();
            if (need > label->width() + 1)
                report(where, w, text, room(need, label->width()));
            return;
        }
        // Plain text is measured from the text itself: a label's hint is
        // never below the width it was last given, which would hide a cut.
        int need = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            need = qMax(need, label->fontMetrics().horizontalAdvance(line));
        const int has = label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
        if (need > has + 1)
            report(where, w, text, room(need, has));
    }

    void checkButton(QWidget* w, const QString& where)
    {
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (!button || plainText(button->text()).trimmed().isEmpty())
            return;
        const QString text = plainText(button->text());
        const QFontMetrics fm = button->fontMetrics();
        int need = fm.horizontalAdvance(text);
        if (auto* tool = qobject_cast<QToolButton*>(w)) {
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                return;
            if (tool->sizeHint().width() > tool->width() + 1)
                report(where, w, text, room(tool->sizeHint().width(), tool->width()));
            return;
        }
        QRect contents;
        if (auto* push = qobject_cast<QPushButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            option.icon = push->icon();
            option.iconSize = push->iconSize();
            option.features = push->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
            if (push->menu())
                option.features |= QStyleOptionButton::HasMenu;
            contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            if (!push->icon().isNull())
                need += push->iconSize().width() + 4;
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
            contents = button->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents
                                                             : QStyle::SE_CheckBoxContents,
                                                       &option, button);
            if (!button->icon().isNull())
                need += button->iconSize().width() + 4;
        } else {
            // A button that paints itself: what it asks for is what it needs.
            if (button->sizeHint().width() > button->width() + 1)
                report(where, w, text, room(button->sizeHint().width(), button->width()));
            return;
        }
        if (need > contents.width() + 1)
            report(where, w, text, room(need, contents.width()));
    }

    // Each choice of a drop-down, as it reads once chosen.
    void checkCombo(QWidget* w, const QString& where)
    {
        auto* combo = qobject_cast<QComboBox*>(w);
        if (!combo || combo->isEditable())
            return;
        for (int item = 0; item < combo->count(); ++item)
            checkComboText(combo, combo->itemText(item), combo->itemIcon(item), where);
    }

    void checkComboText(QComboBox* combo, const QString& text, const QIcon& icon, const QString& where)
    {
        if (text.isEmpty())
            return;
        QWidget* w = combo;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        option.frame = combo->hasFrame();
        option.currentText = text;
        option.currentIcon = icon;
        option.iconSize = combo->iconSize();
        option.subControls = QStyle::SC_All;
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        int need = combo->fontMetrics().horizontalAdvance(text);
        if (!option.currentIcon.isNull())
            need += option.iconSize.width() + 4;
        if (need > field.width())
            report(where, w, text, room(need, field.width()));
    }

    void checkLineEdit(QWidget* w, const QString& where)
    {
        auto* field = qobject_cast<QLineEdit*>(w);
        if (!field || field->echoMode() != QLineEdit::Normal)
            return;
        const QString text = field->text().isEmpty() ? field->placeholderText() : field->text();
        if (text.isEmpty())
            return;
        QStyleOptionFrame option;
        option.initFrom(field);
        option.rect = field->rect();
        option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field)
                                             : 0;
        option.midLineWidth = 0;
        option.state |= QStyle::State_Sunken;
        QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        contents = contents.marginsRemoved(field->textMargins());
        // The line edit keeps two pixels each side of its text.
        const int has = contents.width() - 4;
        const int need = field->fontMetrics().horizontalAdvance(text);
        if (need > has + 1)
            report(where, w, text, room(need, has));
    }

    void checkHeader(QWidget* w, const QString& where)
    {
        auto* header = qobject_cast<QHeaderView*>(w);
        if (!header || !header->model() || header->orientation() != Qt::Horizontal)
            return;
        const auto sizeFromContents = &HeaderAccess::sectionSizeFromContents;
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
            if (text.isEmpty())
                continue;
            const int need = (header->*sizeFromContents)(section).width();
            if (need > header->sectionSize(section) + 1)
                report(where, w, text, room(need, header->sectionSize(section)));
        }
    }

    // Each row painted by its delegate as the view would paint it: a text
    // shortened with "…" must be whole in the row's tooltip.
    void checkItemView(QWidget* w, const QString& where)
    {
        auto* view = qobject_cast<QAbstractItemView*>(w);
        // The device cards are widgets of their own, checked as such.
        if (!view || !view->model() || qobject_cast<DeviceListView*>(view))
            return;
        QAbstractItemModel* model = view->model();
        const auto initOption = &ViewAccess::initViewItemOption;
        for (int row = 0; row < qMin(model->rowCount(view->rootIndex()), 100); ++row) {
            for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                const QModelIndex index = model->index(row, column, view->rootIndex());
                const QRect rect = view->visualRect(index);
                if (rect.isEmpty())
                    continue;
                QStyleOptionViewItem option;
                (view->*initOption)(&option);
                option.rect = QRect(QPoint(0, 0), rect.size());
                RecordingImage canvas(rect.size());
                {
                    QPainter painter(&canvas);
                    view->itemDelegateForIndex(index)->paint(&painter, option, index);
                }
                checkIndicator(view, index, option, where);
                const QString display = index.data(Qt::DisplayRole).toString();
                const QString tip = index.data(Qt::ToolTipRole).toString();
                // A shortened text ends (or starts) at its "…", which may be
                // painted as a text item of its own: the text next to it
                // must be in the tooltip.
                const QStringList pieces = canvas.texts();
                for (int i = 0; i < pieces.size(); ++i) {
                    const QString& piece = pieces.at(i);
                    const int at = piece.indexOf(kEllipsis);
                    if (at < 0 || display.contains(piece))
                        continue;
                    QString before = piece.left(at).trimmed();
                    QString after = piece.mid(at + 1).trimmed();
                    if (before.isEmpty() && after.isEmpty()) {
                        before = pieces.value(i - 1).trimmed();
                        after = pieces.value(i + 1).trimmed();
                    }
                    const QString shown = before + kEllipsis + after;
                    const bool whole = !tip.isEmpty() && (before.isEmpty() || tip.contains(before))
                        && (!before.isEmpty() || tip.contains(after));
                    if (!whole)
                        report(where, w, shown,
                               QStringLiteral("is shortened in row %1 without the whole text as its tooltip").arg(row));
                }
            }
        }
    }

    // A row's check box stays in its row and beside its text, not over it
    // or over the row below.
    void checkIndicator(QAbstractItemView* view, const QModelIndex& index, QStyleOptionViewItem option,
                        const QString& where)
    {
        if (!index.data(Qt::CheckStateRole).isValid())
            return;
        auto* delegate = qobject_cast<QStyledItemDelegate*>(view->itemDelegateForIndex(index));
        if (!delegate)
            return;
        option.rect = view->visualRect(index);
        const auto init = &DelegateAccess::initStyleOption;
        (delegate->*init)(&option, index);
        QStyle* style = view->style();
        const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
        if (!option.rect.contains(box))
            report(where, view, option.text, QStringLiteral("has its check box outside its row"));
        const QRect next = view->visualRect(index.sibling(index.row() + 1, index.column()));
        const int pitch = next.top() - option.rect.top();
        if (next.isValid() && pitch > 0 && box.height() > pitch - 3)
            report(where, view, option.text,
                   QStringLiteral("has its check box of %1 px %2 px above the next row's: they run into one another")
                       .arg(box.height())
                       .arg(pitch));
        else if (!option.text.isEmpty() && box.intersects(text))
            report(where, view, option.text, QStringLiteral("has its check box over its text"));
    }

    // Check boxes and radio buttons side by side must not run into one
    // another: a click on one would land on the other.
    void checkOverlaps(const QList<QWidget*>& checks, const QString& where)
    {
        for (int i = 0; i < checks.size(); ++i) {
            for (int j = i + 1; j < checks.size(); ++j) {
                QWidget* a = checks.at(i);
                QWidget* b = checks.at(j);
                if (a->parentWidget() != b->parentWidget() || !a->geometry().intersects(b->geometry()))
                    continue;
                report(where, a, plainText(static_cast<QAbstractButton*>(a)->text()),
                       QStringLiteral("overlaps \"%1\"").arg(plainText(static_cast<QAbstractButton*>(b)->text())));
            }
        }
    }
};

// Lets the window finish what a step started: posted layouts, geometry
// updates and deletions, each of which may post the next.
void settle()
{
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

QString samplePlan(const QString& language)
{
    const QDir folder(QStringLiteral(VELOMAR_SOURCE_DIR "/manual/sample/") + language);
    const QStringList plans = folder.entryList({QStringLiteral("*.velomar")}, QDir::Files);
    return plans.size() == 1 ? folder.filePath(plans.first()) : QString();
}

} // namespace

class TestClippedText : public QObject
{
    Q_OBJECT

    QTemporaryDir m_setup;

private slots:
    void initTestCase()
    {
        QVERIFY(m_setup.isValid());
        KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
        // Dressed as start-up dresses the program: its style, the skin's
        // style sheets and colours, and its font. The room a text needs
        // comes from these.
        QVERIFY(apt::ToolsApplication::findSkinPlugin(QStringLiteral("Lustrel"),
                                                      QStringLiteral(VELOMAR_BUILD_DIR "/plugins/skins/")));
        if (QStyle* style = QStyleFactory::create(QStringLiteral("CommonStyle")))
            QApplication::setStyle(style);
        QString sheet = apt::ToolsApplication::buildStyleSheet(
            QStringLiteral(":/Kestrasuite/Qss/Qss/KestraGUIToolkit/"),
            QStringLiteral(":/Kestrasuite/Qss/Qss/Velomar/Velomar.qss"));
        QVERIFY(!sheet.isEmpty());
        QPalette colours = QApplication::palette();
        if (zodiz::liftUniversalColours(sheet, colours))
            QApplication::setPalette(colours);
        qApp->setStyleSheet(sheet);
        // Menus open at once, with no fade in flight.
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
        QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
    }

    void cleanup() { zodiz::DialogRunner::clearHandlers(); }

    void cleanupTestCase()
    {
        apt::LanaguageManager::destroyInstance();
        KestraGUIToolkit::SetTargetPath(QString());
    }

    void everyTextFits_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QSize>("screen");
        const QSize laptop(1365, 768);
        const QSize desktop(1920, 1080);
        QTest::newRow("en 1365x768") << 0 << "en" << laptop;
        QTest::newRow("en 1920x1080") << 0 << "en" << desktop;
        QTest::newRow("zh 1365x768") << 1 << "zh" << laptop;
        QTest::newRow("zh 1920x1080") << 1 << "zh" << desktop;
        QTest::newRow("ru 1365x768") << 8 << "ru" << laptop;
        QTest::newRow("ru 1920x1080") << 8 << "ru" << desktop;
    }

    void everyTextFits()
    {
        QFETCH(int, language);
        QFETCH(QString, code);
        QFETCH(QSize, screen);
        QVERIFY(useSetupLanguage(m_setup.filePath(QStringLiteral("Setup.xml")), language));
        QApplication::setFont(apt::ToolsApplication::defaultFont(apt::ToolsApplication::fontFamilyForLanguage(language)));
        const QString plan = samplePlan(code);
        QVERIFY2(!plan.isEmpty(), qPrintable(code));

        const QString where = QStringLiteral("%1 %2x%3").arg(code).arg(screen.width()).arg(screen.height());
        ClipFinder finder;
        // Every dialog the window brings up is looked at while it is up,
        // then cancelled.
        int dialogs = 0;
        zodiz::DialogRunner::setExecHandler([&](QDialog* dialog) {
            dialog->show();
            settle();
            finder.check(dialog, QStringLiteral("%1 dialog").arg(where));
            ++dialogs;
            dialog->hide();
            return int(QDialog::Rejected);
        });

        auto page = std::make_unique<VelomarMainPage>();
        page->connectPages();
        apt::ToolsApplication::placeMainWindow(page.get(), QRect(QPoint(0, 0), screen));
        page->show();
        settle();
        QVERIFY(page->openPlanFile(plan));
        settle();
        auto* calculator = const_cast<DataCalculatorPage*>(page->getDataCalculatorPage());
        QVERIFY(calculator);

        const auto view = [&](const QString& name, const QStringList& clicks) {
            for (const QString& button : clicks)
                click(child<QAbstractButton>(page.get(), qPrintable(button)));
            settle();
            finder.check(page.get(), QStringLiteral("%1 %2").arg(where, name));
        };
        view(QStringLiteral("bandwidth"), {QStringLiteral("calBandWithBtn")});
        view(QStringLiteral("recording time"), {QStringLiteral("calTimeBtn")});
        view(QStringLiteral("disk space"), {QStringLiteral("calDiskBtn")});
        view(QStringLiteral("recorders"), {QStringLiteral("calStorageBtn"), QStringLiteral("m_btnSystemRecorders")});
        view(QStringLiteral("power"), {QStringLiteral("m_btnSystemPower")});
        view(QStringLiteral("quote"), {QStringLiteral("m_btnSystemQuote")});
        view(QStringLiteral("compare"), {QStringLiteral("calCompareBtn")});

        // The cards, each as the list paints it.
        const DeviceAddPage* list = page->getDeviceAddPage();
        const int cards = cardCount(list);
        QVERIFY(cards > 0);
        for (int row = 0; row < cards; ++row) {
            auto* card = const_cast<NM_Velomar::DeviceItemWidget*>(list->cardFor(row));
            QVERIFY(card);
            finder.check(card, QStringLiteral("%1 card %2").arg(where).arg(row + 1));
        }

        // A group being edited, with the form's folded sections open.
        DeviceListView* cardList = list->listView();
        for (int row = 0; row < cards; ++row) {
            const QModelIndex index = cardList->model()->index(row, 0);
            cardList->scrollTo(index);
            settle();
            QTest::mouseClick(cardList->viewport(), Qt::LeftButton, Qt::NoModifier,
                              cardList->visualRect(index).center());
            settle();
            auto* form = const_cast<DeviceEditor*>(page->getDeviceEditor());
            for (const char* section : {"m_btnRecordingSection", "m_btnPowerSection"}) {
                auto* open = child<QAbstractButton>(form, section);
                QVERIFY(open);
                if (open->isCheckable() ? !open->isChecked() : true)
                    click(open);
                settle();
            }
            finder.check(page.get(), QStringLiteral("%1 editing group %2").arg(where).arg(row + 1));
            click(child<QAbstractButton>(form, "m_btnCancelEdit"));
        }

        // The ☰ menu.
        click(page->windowTitleBar()->systemMenuButton());
        settle();
        zodiz::Menu* menu = page->aboutMenu();
        QVERIFY(menu && menu->isVisible());
        finder.check(menu, QStringLiteral("%1 menu").arg(where));
        menu->close();
        settle();

        // The dialogs, each from where a user opens it.
        const int before = dialogs;
        click(child<QAbstractButton>(page.get(), "exportBtn"));
        click(child<QAbstractButton>(page.get(), "m_btnClear"));
        click(child<QAbstractButton>(page.get(), "calCompareBtn"));
        click(child<QAbstractButton>(page.get(), "compareAddVariant"));
        click(child<QAbstractButton>(page.get(), "calStorageBtn"));
        click(child<QAbstractButton>(page.get(), "m_btnSystemQuote"));
        click(child<QAbstractButton>(page.get(), "m_btnPriceList"));
        click(child<QAbstractButton>(page.get(), "m_btnAddQuoteLine"));
        auto* branding = page->findChild<QAction*>(QStringLiteral("actionCompanyBranding"));
        QVERIFY(branding);
        branding->trigger();
        emit page->aboutDialog()->siganlBtn2Clicked();
        page->close();
        settle();
        QVERIFY2(dialogs - before >= 8, qPrintable(QStringLiteral("%1 dialogs opened").arg(dialogs - before)));

        for (const QString& line : finder.found)
            qWarning("cut: %s", qPrintable(line));
        QVERIFY2(finder.found.isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit").arg(finder.found.size())));
    }
};

QTEST_MAIN(TestClippedText)
#include "tst_clipped_text.moc"
