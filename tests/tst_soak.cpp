// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window driven through a long seeded random run of what an
// installer does with the mouse and the keys, checked after every step: the
// list shows the document's groups, the selection and the card being edited
// are cards that exist, the form and the list agree on which card is
// edited, and the plan written by the plan file writer reads back as the
// plan shown. Every so often the whole history is undone (back to the plan
// as opened) and redone (back to the plan before). Every item model in the
// window runs under QAbstractItemModelTester for the whole run.
//
// A failure, a crash included, prints the seed, the step and the steps
// before it; `tests/soak STEPS SEED` runs the same again (or longer). The
// sequences that once crashed the window are kept as scripted cases; a
// script uses the same lines the random run prints.
#include "app/ConfigureManager.h"
#include "app/LanaguageManager.h"
#include "app/PlanSession.h"
#include "app/VelomarMainPage.h"
#include "document/PlanDocument.h"
#include "engine/Catalogue.h"
#include "engine/PlanFile.h"
#include "planning/DeviceEditor.h"
#include "planning/DeviceListModel.h"
#include "planning/DeviceListView.h"
#include "results/DeviceAddPage.h"
#include "toolkit/CGenericDS.h"
#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/ChoiceDialog.h"
#include "zodiz/DialogRunner.h"
#include "tests/WindowDriver.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <unistd.h>

namespace {

constexpr int kDefaultSteps = 2000;
constexpr quint32 kDefaultSeed = 20261213;
// Lines of the run printed with a failure.
constexpr int kShownSteps = 40;
// Plans grow by Add and Ctrl+D; past this size they only shrink or move,
// so a long run stays at the sizes installers plan.
constexpr int kMostGroups = 48;

// ---------------------------------------------------------------- the run's report

// What a crash prints: filled before each step, written by the signal
// handler with nothing but write(2), since after a fault nothing else is
// safe to call.
char g_report[16384];
size_t g_reportSize = 0;
struct sigaction g_previous[32];
const int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

void onFatalSignal(int signal)
{
    ssize_t written = ::write(STDERR_FILENO, g_report, g_reportSize);
    (void)written;
    // Then whatever was there before: the test library's stack trace, the
    // sanitizer's report, or the default end of the process. A fault
    // happens again when this returns; an abort is sent again.
    ::sigaction(signal, &g_previous[signal], nullptr);
    if (signal == SIGABRT)
        std::raise(signal);
}

// Puts the handler in front of the test library's for as long as it lives.
class CrashReport
{
public:
    CrashReport()
    {
        for (int signal : kFatalSignals) {
            struct sigaction action;
            std::memset(&action, 0, sizeof action);
            action.sa_handler = onFatalSignal;
            sigemptyset(&action.sa_mask);
            ::sigaction(signal, &action, &g_previous[signal]);
        }
    }
    ~CrashReport()
    {
        for (int signal : kFatalSignals)
            ::sigaction(signal, &g_previous[signal], nullptr);
        g_reportSize = 0;
    }
    static void set(const QByteArray& text)
    {
        g_reportSize = size_t(std::min<qsizetype>(text.size(), qsizetype(sizeof g_report)));
        std::memcpy(g_report, text.constData(), g_reportSize);
    }
};

// ---------------------------------------------------------------- random choices

// Only the engine's own arithmetic over std::mt19937 (fully specified),
// never a library distribution, so a seed gives the same run with every
// compiler and library the program is built with.
class Dice
{
public:
    explicit Dice(quint32 seed)
        : m_engine(seed)
    {
    }
    quint32 next() { return quint32(m_engine()); }
    int below(int n) { return n <= 1 ? 0 : int(next() % quint32(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T>
    const T& pick(const QList<T>& list) { return list.at(below(list.size())); }

private:
    std::mt19937 m_engine;
};

const QStringList kPlaces{"Gate",      "Lobby",     "Car park", "Loading bay", "Stairs", "Corridor",
                          "Reception", "Warehouse", "Fence",    "Roof",        "Lift",   "Cash desk"};

QString randomName(Dice& dice)
{
    return QStringLiteral("%1 %2").arg(dice.pick(kPlaces)).arg(dice.between(1, 99));
}

// A plan of `groups` groups from the shipped tables: names, counts, both
// kinds of device, every encoding and a resolution each offers, the
// standard's frame rates, recommended and typed rates, every usage.
engine::Plan generatedPlan(const engine::Catalogue& catalogue, int groups, quint32 seed)
{
    Dice dice(seed);
    engine::Plan plan;
    plan.standard = dice.chance(70) ? engine::FrameStandard::Pal : engine::FrameStandard::Ntsc;
    const QStringList encodings = catalogue.encodings(0);
    const QStringList rates = catalogue.frameRates(plan.standard);
    for (int i = 0; i < groups; ++i) {
        engine::PlanGroup group;
        group.name = randomName(dice);
        group.count = dice.between(1, 32);
        engine::DeviceKind kind = dice.chance(80) ? engine::DeviceKind::Ipc : engine::DeviceKind::Dvr;
        group.encoding = dice.pick(encodings);
        QStringList resolutions = catalogue.resolutions(group.encoding, kind);
        if (resolutions.isEmpty()) {
            kind = engine::DeviceKind::Ipc;
            resolutions = catalogue.resolutions(group.encoding, kind);
        }
        group.type = engine::deviceTypeName(kind);
        group.resolution = dice.pick(resolutions);
        group.frameRate = dice.pick(rates);
        group.complexity = engine::Complexity(dice.below(3));
        group.usage = dice.chance(80) ? engine::Usage::Both
                                      : (dice.chance(50) ? engine::Usage::LiveView : engine::Usage::Recording);
        int kbps = 0;
        if (dice.chance(20) || !catalogue.recommend(group, plan.standard, kbps)) {
            group.bitrateKbps = dice.between(256, 16384);
            group.bitrateTyped = true;
        } else {
            group.bitrateKbps = kbps;
        }
        plan.groups << group;
    }
    return plan;
}

// The shown calculator tab is kept with the plan but is no step of its
// history: undoing every step leaves it where the user last looked.
engine::Plan withoutShownTab(engine::Plan plan)
{
    plan.calculator.tab = engine::CalculatorTab::Bandwidth;
    return plan;
}

// Where two plans first differ, as lines of their files.
QString difference(const engine::Plan& expected, const engine::Plan& actual)
{
    const QList<QByteArray> a = engine::writePlan(expected).split('\n');
    const QList<QByteArray> b = engine::writePlan(actual).split('\n');
    for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray left = a.value(i), right = b.value(i);
        if (left != right)
            return QStringLiteral("line %1 of the file: expected %2, got %3")
                .arg(i + 1)
                .arg(QString::fromUtf8(left.trimmed()), QString::fromUtf8(right.trimmed()));
    }
    return QStringLiteral("(the files are equal)");
}

// ---------------------------------------------------------------- the window under test

class Soak
{
public:
    Soak(const engine::Catalogue& catalogue, const QString& folder, quint32 seed)
        : m_catalogue(catalogue)
        , m_folder(folder)
        , m_seed(seed)
        , m_dice(seed)
    {
    }

    // The window as start-up builds it, shown, active, the dialogs
    // answered here. False when it could not be made.
    bool start()
    {
        m_window = buildLikeStartUp();
        QApplication::setActiveWindow(m_window.get());
        if (!QTest::qWaitForWindowActive(m_window.get()))
            return false;
        m_doc = m_window->planDocument();
        m_list = m_window->getDeviceAddPage();
        m_view = m_list->listView();
        m_editor = const_cast<DeviceEditor*>(m_window->getDeviceEditor());
        zodiz::DialogRunner::setExecHandler([this](QDialog* dialog) { return answer(dialog); });
        zodiz::DialogRunner::setFileHandler(
            [this](zodiz::DialogRunner::FileMode mode, const QString&, const QString&, const QString&) {
                return mode == zodiz::DialogRunner::FileMode::Open ? m_openPath : savedPath();
            });
        watchModels();
        return true;
    }

    ~Soak()
    {
        zodiz::DialogRunner::clearHandlers();
        m_window.reset();
    }

    // ---- the steps

    // One step of a random run: chosen by the seed's dice from what the
    // window offers now, done and checked. False at a fault (report()
    // says which).
    bool randomStep() { return step(chooseStep()); }

    // Does `line` as a user would, then checks the window. False when the
    // step could not be done or left a fault.
    bool step(const QString& line)
    {
        m_steps << line;
        if (m_verbose)
            qInfo("%6lld %s", qlonglong(m_steps.size() - 1), qPrintable(line));
        CrashReport::set(report(QStringLiteral("crashed")).toUtf8());
        m_problem.clear();
        perform(line);
        if (m_problem.isEmpty() && QTest::currentTestFailed())
            m_problem = QStringLiteral("a check of the step failed (see above)");
        if (m_problem.isEmpty()) {
            settle();
            watchModels();
            m_problem = check();
        }
        return m_problem.isEmpty();
    }

    // Undoes every step (the plan is the one opened), redoes them (the plan
    // is the one before), each checked. Part of the run's sequence, since
    // it ends editing a card whose group the undo took away.
    bool undoAndRedoEverything() { return step(QStringLiteral("undo everything, then redo everything")); }

    // The failure as it is printed: seed, step, what went wrong, the steps
    // before it and how to run them again.
    QString report(const QString& what) const
    {
        const int failed = m_steps.size();
        QString text = QStringLiteral("\n== soak %1 at step %2, seed %3: %4\n")
                           .arg(what)
                           .arg(failed - 1)
                           .arg(m_seed)
                           .arg(m_problem.isEmpty() ? QStringLiteral("(crash)") : m_problem);
        const int first = std::max(0, failed - kShownSteps);
        if (first > 0)
            text += QStringLiteral("   … %1 steps before these\n").arg(first);
        for (int i = first; i < failed; ++i)
            text += QStringLiteral("%1 %2\n").arg(i, 6).arg(m_steps.at(i));
        if (m_random)
            text += QStringLiteral("== run these again: tests/soak %1 %2\n").arg(failed - 1).arg(m_seed);
        return text;
    }

    void setRandom(bool random) { m_random = random; }

private:
    // ---- dialogs and files

    QString savedPath() const { return QDir(m_folder).filePath(QStringLiteral("saved.velomar")); }

    int answer(QDialog* dialog)
    {
        if (m_answers.isEmpty()) {
            m_unexpected << QStringLiteral("%1 (%2)").arg(dialog->windowTitle(), dialog->objectName());
            return QDialog::Rejected;
        }
        return m_answers.takeFirst();
    }

    static int answerCode(const QString& word)
    {
        if (word == QLatin1String("Yes") || word == QLatin1String("Save"))
            return QDialog::Accepted;
        if (word == QLatin1String("Don't Save"))
            return zodiz::ChoiceDialog::Alternative;
        return QDialog::Rejected;
    }

    // ---- models

    void watchModels()
    {
        for (QAbstractItemModel* model : m_window->findChildren<QAbstractItemModel*>()) {
            if (m_watched.contains(model))
                continue;
            m_watched.insert(model);
            // A model made later at the same address is a new one to watch.
            QObject::connect(model, &QObject::destroyed, [this, model]() { m_watched.remove(model); });
            if (m_verbose)
                qInfo("       (the item model tester watches a %s of %s)", model->metaObject()->className(),
                      model->parent() ? model->parent()->metaObject()->className() : "nobody");
            // A child of the model: it goes with it.
            new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal, model);
        }
    }

    // ---- choosing a step

    QString card(int row) const { return QStringLiteral("card %1").arg(row + 1); }

    QString chooseStep()
    {
        const int groups = m_doc->groupCount();
        const bool editing = m_editor->isEditing();
        const bool room = groups < kMostGroups;
        const bool empty = emptyPoint().has_value();
        struct Choice
        {
            int weight;
            std::function<QString()> line;
        };
        auto anyCard = [this, groups]() { return card(m_dice.below(groups)); };
        const QList<Choice> choices{
            {groups ? 14 : 0, [&]() { return QStringLiteral("click ") + anyCard(); }},
            {groups ? 4 : 0, [&]() { return QStringLiteral("Ctrl+click ") + anyCard(); }},
            {groups ? 4 : 0, [&]() { return QStringLiteral("Shift+click ") + anyCard(); }},
            {groups ? 6 : 0, [&]() { return QStringLiteral("trash ") + anyCard(); }},
            {empty ? 5 : 0, []() { return QStringLiteral("click empty"); }},
            {2, []() { return QStringLiteral("Ctrl+A"); }},
            {4, [this]() { return QString::fromLatin1(m_dice.chance(50) ? "Up" : "Down"); }},
            {2, [this]() { return QString::fromLatin1(m_dice.chance(50) ? "Shift+Up" : "Shift+Down"); }},
            {3, []() { return QStringLiteral("Enter"); }},
            {3, []() { return QStringLiteral("Esc"); }},
            {3, []() { return QStringLiteral("Del"); }},
            {room ? 4 : 0, []() { return QStringLiteral("Ctrl+D"); }},
            {8, [this]() { return QString::fromLatin1(m_dice.chance(50) ? "Alt+Up" : "Alt+Down"); }},
            {groups ? 4 : 0, [&]() { return dragLine(groups); }},
            {10, []() { return QStringLiteral("Ctrl+Z"); }},
            {4, []() { return QStringLiteral("Ctrl+Y"); }},
            {3, []() { return QStringLiteral("Ctrl+Shift+Z"); }},
            {editing ? 6 : 0, [this]() { return formLine(QStringLiteral("\u2713 Update")); }},
            {!editing && room ? 3 : 0, [this]() { return formLine(QStringLiteral("+ Add")); }},
            {2, [this]() {
                 return QString::fromLatin1(m_doc->plan().standard == engine::FrameStandard::Pal ? "NTSC" : "PAL");
             }},
            {3, [this]() { return QStringLiteral("Alt+%1").arg(m_dice.between(1, 5)); }},
            {groups ? 1 : 0, [this]() { return QStringLiteral("Clear, ") + (m_dice.chance(50) ? "Yes" : "No"); }},
            {1, [this]() { return QStringLiteral("New, ") + keepOrDrop(); }},
            {2, [this]() {
                 return QStringLiteral("Open a plan of %1 groups (plan seed %2), ")
                            .arg(m_dice.between(5, 20))
                            .arg(m_dice.next())
                     + keepOrDrop();
             }},
            {1, []() { return QStringLiteral("Save"); }},
        };
        int total = 0;
        for (const Choice& choice : choices)
            total += choice.weight;
        int roll = m_dice.below(total);
        for (const Choice& choice : choices) {
            if (roll < choice.weight)
                return choice.line();
            roll -= choice.weight;
        }
        return QStringLiteral("Ctrl+Z");
    }

    QString keepOrDrop()
    {
        const int roll = m_dice.below(4);
        return QString::fromLatin1(roll == 0 ? "Save" : roll == 1 ? "Cancel" : "Don't Save");
    }

    QString dragLine(int groups)
    {
        const int from = m_dice.below(groups);
        const int onto = m_dice.below(groups);
        return QStringLiteral("drag %1 onto the %2 half of %3")
            .arg(card(from), QString::fromLatin1(m_dice.chance(50) ? "upper" : "lower"), card(onto));
    }

    QString formLine(const QString& button)
    {
        const QString encoding = m_dice.pick(m_catalogue.encodings(0));
        const QStringList resolutions = m_catalogue.resolutions(encoding, engine::DeviceKind::Ipc);
        return QStringLiteral("form: name \u201C%1\u201D, count %2, %3, %4, %5")
            .arg(randomName(m_dice))
            .arg(m_dice.between(1, 64))
            .arg(encoding, resolutions.isEmpty() ? QString() : m_dice.pick(resolutions), button);
    }

    // ---- doing a step

    void fault(const QString& problem)
    {
        if (m_problem.isEmpty())
            m_problem = problem;
    }

    // Lets posted events, layouts and paints run, as between a user's
    // actions.
    static void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    QModelIndex cardIndex(int number)
    {
        const QModelIndex index = m_view->model()->index(number - 1, 0);
        if (!index.isValid())
            fault(QStringLiteral("there is no card %1").arg(number));
        return index;
    }

    // The card scrolled into view, as a user does before clicking it.
    QRect shownCard(const QModelIndex& index)
    {
        m_view->scrollTo(index);
        settle();
        return m_view->visualRect(index);
    }

    // A point of the list below its last card, scrolled to the end first;
    // none when the cards fill the list.
    std::optional<QPoint> emptyPoint() const
    {
        const QRect area = m_view->viewport()->rect();
        const int rows = m_view->model()->rowCount();
        if (rows == 0)
            return area.center();
        const QScrollBar* bar = m_view->verticalScrollBar();
        // The content's height, as laid out, from the top of the list.
        const QRect last = m_view->visualRect(m_view->model()->index(rows - 1, 0));
        const int bottom = last.bottom() + (bar->maximum() - bar->value());
        if (bottom + 8 >= area.bottom())
            return std::nullopt;
        return QPoint(area.center().x(), (bottom + area.bottom()) / 2);
    }

    void focusList()
    {
        if (!m_view->hasFocus()) {
            m_view->setFocus(Qt::MouseFocusReason);
            settle();
        }
    }

    QWidget* keyTarget() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : m_window.get();
    }

    void perform(const QString& line)
    {
        static const QRegularExpression clickCard(QStringLiteral("^(Ctrl\\+|Shift\\+)?click card (\\d+)$"));
        static const QRegularExpression trashCard(QStringLiteral("^trash card (\\d+)$"));
        static const QRegularExpression drag(
            QStringLiteral("^drag card (\\d+) onto the (upper|lower) half of card (\\d+)$"));
        static const QRegularExpression form(
            QStringLiteral("^form: name \u201C(.*)\u201D, count (\\d+), ([^,]*), ([^,]*), (.*)$"));
        static const QRegularExpression open(
            QStringLiteral("^Open a plan of (\\d+) groups \\(plan seed (\\d+)\\)(, (.*))?$"));
        static const QRegularExpression alt(QStringLiteral("^Alt\\+([1-5])$"));
        static const QRegularExpression answered(QStringLiteral("^(Clear|New), (.*)$"));
        m_unexpected.clear();
        m_answers.clear();
        QRegularExpressionMatch m;
        if ((m = clickCard.match(line)).hasMatch()) {
            const QModelIndex index = cardIndex(m.captured(2).toInt());
            if (!index.isValid())
                return;
            const Qt::KeyboardModifiers keys = m.captured(1).isEmpty()        ? Qt::NoModifier
                                               : m.captured(1).startsWith('C') ? Qt::ControlModifier
                                                                               : Qt::ShiftModifier;
            QTest::mouseClick(m_view->viewport(), Qt::LeftButton, keys, shownCard(index).center());
        } else if ((m = trashCard.match(line)).hasMatch()) {
            const QModelIndex index = cardIndex(m.captured(1).toInt());
            if (index.isValid())
                clickCardTrash(m_list, index.row());
        } else if (line == QLatin1String("click empty")) {
            m_view->scrollToBottom();
            settle();
            const std::optional<QPoint> at = emptyPoint();
            if (!at)
                return fault(QStringLiteral("the cards fill the list: no empty part to click"));
            QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, *at);
        } else if ((m = drag.match(line)).hasMatch()) {
            dragCards(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(2) == QLatin1String("lower"));
        } else if (line == QLatin1String("Ctrl+A")) {
            focusList();
            QTest::keySequence(m_view, QKeySequence::SelectAll);
        } else if (line == QLatin1String("Up") || line == QLatin1String("Down") || line == QLatin1String("Shift+Up")
                   || line == QLatin1String("Shift+Down")) {
            focusList();
            QTest::keyClick(m_view, line.endsWith(QLatin1String("Up")) ? Qt::Key_Up : Qt::Key_Down,
                            line.startsWith(QLatin1String("Shift")) ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (line == QLatin1String("Enter")) {
            focusList();
            QTest::keyClick(m_view, Qt::Key_Return);
        } else if (line == QLatin1String("Esc")) {
            // In the form, where a user leaves editing.
            auto* field = child<QLineEdit>(m_window.get(), "m_lineEditChannelName");
            field->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(field, Qt::Key_Escape);
        } else if (line == QLatin1String("Del") || line == QLatin1String("Ctrl+D") || line == QLatin1String("Alt+Up")
                   || line == QLatin1String("Alt+Down")) {
            focusList();
            const QKeySequence keys = line == QLatin1String("Del")      ? QKeySequence(QKeySequence::Delete)
                                      : line == QLatin1String("Ctrl+D") ? QKeySequence(Qt::CTRL | Qt::Key_D)
                                      : line == QLatin1String("Alt+Up") ? QKeySequence(Qt::ALT | Qt::Key_Up)
                                                                        : QKeySequence(Qt::ALT | Qt::Key_Down);
            QTest::keySequence(m_view, keys);
        } else if (line == QLatin1String("Ctrl+Z") || line == QLatin1String("Ctrl+Y")
                   || line == QLatin1String("Ctrl+Shift+Z")) {
            // Wherever the focus is: a text field keeps them for its own
            // typing, as it should.
            QTest::keySequence(keyTarget(), QKeySequence(line));
        } else if ((m = alt.match(line)).hasMatch()) {
            QTest::keyClick(keyTarget(), Qt::Key(Qt::Key_0 + m.captured(1).toInt()), Qt::AltModifier);
        } else if (line == QLatin1String("PAL") || line == QLatin1String("NTSC")) {
            QWidget* toggle = child<QWidget>(m_window.get(), "PalNtscSwitch");
            ::click(toggle->findChild<QPushButton*>(line == QLatin1String("NTSC") ? "m_btnOFF" : "m_btnON"));
        } else if ((m = form.match(line)).hasMatch()) {
            fillForm(m.captured(1), m.captured(2), m.captured(3), m.captured(4));
            ::click(child<QPushButton>(m_window.get(), "m_btnAddDevice"));
        } else if ((m = answered.match(line)).hasMatch()) {
            // Asked only when there is something to clear, or to save.
            m_answers << answerCode(m.captured(2));
            if (m.captured(1) == QLatin1String("Clear")) {
                ::click(child<QPushButton>(m_window.get(), "m_btnClear"));
            } else {
                trigger("actionNewPlan");
                if (m_doc->undoStack()->count() == 0)
                    m_opened = m_doc->plan();
            }
        } else if ((m = open.match(line)).hasMatch()) {
            openPlan(m.captured(1).toInt(), m.captured(2).toUInt(), m.captured(4));
        } else if (line == QLatin1String("Save")) {
            savePlan();
        } else if (line == QLatin1String("undo everything, then redo everything")) {
            undoAndRedo();
        } else {
            fault(QStringLiteral("no such step"));
        }
        if (!m_unexpected.isEmpty())
            fault(QStringLiteral("a dialog nobody expected: ") + m_unexpected.join(QStringLiteral("; ")));
    }

    void trigger(const char* name)
    {
        auto* action = m_window->findChild<QAction*>(QString::fromLatin1(name));
        if (!action)
            return fault(QStringLiteral("no action %1").arg(QLatin1String(name)));
        action->trigger();
    }

    // Dragging a card: pressed on an unselected card it is dragged alone
    // (and selected), on a selected one the whole selection goes.
    void dragCards(int from, int onto, bool lowerHalf)
    {
        const QModelIndex source = cardIndex(from);
        const QModelIndex target = cardIndex(onto);
        if (!source.isValid() || !target.isValid())
            return;
        if (!m_view->selectionModel()->isSelected(source))
            m_view->selectRows({source.row()});
        QModelIndexList dragged;
        for (const int row : m_view->selectedRows())
            dragged << m_view->model()->index(row, 0);
        std::unique_ptr<QMimeData> data(m_view->model()->mimeData(dragged));
        if (!data)
            return fault(QStringLiteral("the list gave nothing to drag"));
        const QRect rect = shownCard(target);
        const QPoint at(rect.center().x(), lowerHalf ? rect.bottom() - 3 : rect.top() + 3);
        QWidget* viewport = m_view->viewport();
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
    }

    void fillForm(const QString& name, const QString& count, const QString& encoding, const QString& resolution)
    {
        typeInto(child<QLineEdit>(m_window.get(), "m_lineEditChannelName"), name);
        typeInto(child<QLineEdit>(m_window.get(), "m_lineEditChannelCounts"), count);
        // A choice the form does not offer (another kind of device is
        // chosen) stays as it is, as it would for a user.
        for (const auto& [combo, text] : {std::pair{"m_comboxEncodingType", encoding},
                                          std::pair{"m_comboBoxResolution", resolution}}) {
            auto* box = child<QComboBox>(m_window.get(), combo);
            const int index = box->findText(text);
            if (index >= 0)
                box->setCurrentIndex(index);
        }
    }

    void openPlan(int groups, quint32 planSeed, const QString& answer)
    {
        const engine::Plan plan = generatedPlan(m_catalogue, groups, planSeed);
        m_openPath = QDir(m_folder).filePath(QStringLiteral("open-%1.velomar").arg(planSeed));
        QString error;
        if (!engine::savePlanFile(m_openPath, plan, &error))
            return fault(QStringLiteral("the plan to open was not written: ") + error);
        const bool asked = m_window->planSession()->isModified();
        if (!answer.isEmpty())
            m_answers << answerCode(answer);
        trigger("actionOpenPlan");
        if (!asked)
            m_answers.clear();
        if (m_doc->undoStack()->count() != 0)
            return;   // kept the plan shown
        if (withoutShownTab(m_doc->plan()) != withoutShownTab(plan))
            return fault(QStringLiteral("the plan opened is not the plan in the file: ")
                         + difference(plan, m_doc->plan()));
        m_opened = m_doc->plan();
    }

    // Save, as the window does it (Save As for a plan not yet saved), and
    // the file read back.
    void savePlan()
    {
        trigger("actionSavePlan");
        const QString path = m_window->planSession()->path();
        if (path.isEmpty())
            return fault(QStringLiteral("Save kept no file name"));
        const engine::PlanReadResult read = engine::readPlanFile(path);
        if (read.error.isError())
            return fault(QStringLiteral("the saved plan does not read back: ") + read.error.toString());
        if (read.plan != m_doc->plan())
            return fault(QStringLiteral("the saved plan is not the plan shown: ") + difference(m_doc->plan(), read.plan));
    }

    void undoAndRedo()
    {
        QUndoStack* history = m_doc->undoStack();
        const engine::Plan before = m_doc->plan();
        // Steps undone before are left undone: redone up to here only.
        const int here = history->index();
        // Through the window's Undo and Redo, a step at a time, as a user
        // holding Ctrl+Z would.
        for (int undone = 1; history->canUndo(); ++undone) {
            const int index = history->index();
            m_window->undoAction()->trigger();
            if (history->index() != index - 1)
                return fault(QStringLiteral("Undo did nothing with %1 steps left").arg(index));
            if (undone % 32 == 0)
                settle();
        }
        settle();
        if (m_opened && withoutShownTab(m_doc->plan()) != withoutShownTab(*m_opened))
            return fault(QStringLiteral("everything undone is not the plan opened: ")
                         + difference(*m_opened, m_doc->plan()));
        m_problem = check();
        if (!m_problem.isEmpty())
            return;
        for (int redone = 1; history->index() < here; ++redone) {
            const int index = history->index();
            m_window->redoAction()->trigger();
            if (history->index() != index + 1)
                return fault(QStringLiteral("Redo did nothing with %1 steps to go").arg(here - index));
            if (redone % 32 == 0)
                settle();
        }
        settle();
        if (withoutShownTab(m_doc->plan()) != withoutShownTab(before))
            return fault(QStringLiteral("everything redone is not the plan before: ") + difference(before, m_doc->plan()));
    }

    // ---- the checks after each step

    QString check() const
    {
        const int groups = m_doc->groupCount();
        const int rows = m_view->model()->rowCount();
        if (rows != groups)
            return QStringLiteral("the list shows %1 cards for %2 groups").arg(rows).arg(groups);
        for (const int row : m_view->selectedRows()) {
            if (row < 0 || row >= groups)
                return QStringLiteral("card %1 is selected of %2").arg(row + 1).arg(groups);
        }
        const QModelIndex current = m_view->currentIndex();
        if (current.isValid() && current.row() >= groups)
            return QStringLiteral("card %1 is current of %2").arg(current.row() + 1).arg(groups);
        const int edited = m_editor->editingRow();
        if (edited < -1 || edited >= groups)
            return QStringLiteral("the form edits group %1 of %2").arg(edited + 1).arg(groups);
        const int marked = m_list->editingRow();
        if (marked != edited)
            return QStringLiteral("the form edits group %1, the list marks card %2 as edited").arg(edited + 1).arg(marked + 1);
        if (m_editor->frameStandard() != m_doc->plan().standard)
            return QStringLiteral("the PAL/NTSC switch does not show the plan's standard");
        // Through the plan file writer the window saves with.
        const QString path = QDir(m_folder).filePath(QStringLiteral("check.velomar"));
        QString error;
        if (!engine::savePlanFile(path, m_doc->plan(), &error))
            return QStringLiteral("the plan was not saved: ") + error;
        const engine::PlanReadResult read = engine::readPlanFile(path);
        if (read.error.isError())
            return QStringLiteral("the saved plan does not read back: ") + read.error.toString();
        if (read.plan != m_doc->plan())
            return QStringLiteral("the saved plan is not the plan shown: ") + difference(m_doc->plan(), read.plan);
        return QString();
    }

    const engine::Catalogue& m_catalogue;
    const QString m_folder;
    const quint32 m_seed;
    Dice m_dice;
    bool m_random = false;
    const bool m_verbose = qEnvironmentVariableIsSet("VELOMAR_SOAK_VERBOSE");
    StartedWindow m_window;
    PlanDocument* m_doc = nullptr;
    DeviceAddPage* m_list = nullptr;
    DeviceListView* m_view = nullptr;
    DeviceEditor* m_editor = nullptr;
    QSet<QAbstractItemModel*> m_watched;
    QStringList m_steps;
    QString m_problem;
    QList<int> m_answers;
    QStringList m_unexpected;
    QString m_openPath;
    std::optional<engine::Plan> m_opened;
};

quint32 settingOr(const char* name, quint32 fallback)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

    QTemporaryDir m_setup;
    QTemporaryDir m_dir;
    std::unique_ptr<engine::Catalogue> m_catalogue;

private slots:
    void initTestCase()
    {
        QVERIFY(m_setup.isValid());
        QVERIFY(m_dir.isValid());
        KestraGUIToolkit::SetTargetPath(QStringLiteral(VELOMAR_BUILD_DIR));
        QVERIFY(useSetupLanguage(m_setup.filePath(QStringLiteral("Setup.xml")), 0));
        m_catalogue = std::make_unique<engine::Catalogue>();
        QVERIFY(m_catalogue->isLoaded());
    }

    void cleanupTestCase()
    {
        m_catalogue.reset();
        apt::LanaguageManager::destroyInstance();
        KestraGUIToolkit::SetTargetPath(QString());
    }

    void init()
    {
        // A warning of Qt's (an index of the wrong model, a persistent index
        // gone astray) is a fault like any other; the offscreen platform's
        // remark about size hints is not.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support propagateSizeHints)")));
        QFile::remove(PlanSession::settingsFilePath());
        QFile::remove(PlanSession::recoveryFilePath());
        QFile::remove(PlanSession::recoveryOriginPath());
    }

    // Sequences that crashed the window: the card open in the form was
    // renumbered (a row went in or out above it) while the list was
    // between the two halves of announcing that change.
    void renumberingTheEditedCard_data()
    {
        QTest::addColumn<int>("groups");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("moved up, the list clicked below the cards, undone")
            << 3 << QStringList{"click card 3", "Alt+Up", "click empty", "Ctrl+Z"};
        QTest::newRow("a card above deleted by its trash icon, undone")
            << 6 << QStringList{"click card 5", "trash card 2", "Ctrl+Z"};
        QTest::newRow("two cards above deleted by their trash icons")
            << 6 << QStringList{"click card 5", "trash card 2", "trash card 1"};
        QTest::newRow("a selection made, a card above deleted, undone and redone")
            << 6 << QStringList{"click card 5", "Shift+click card 3", "trash card 2", "Ctrl+Z", "Ctrl+Y"};
        QTest::newRow("the card above duplicated, undone")
            << 6 << QStringList{"click card 5", "Up", "Ctrl+D", "Ctrl+Z"};
        // The same kinds of change through the other ways of making them.
        QTest::newRow("edited card moved down by a drag above it, undone, redone")
            << 6 << QStringList{"click card 4", "drag card 1 onto the lower half of card 5", "Ctrl+Z", "Ctrl+Shift+Z"};
        QTest::newRow("cards above deleted with Del, undone, the form updated")
            << 6
            << QStringList{"click card 6", "Ctrl+click card 1", "Ctrl+click card 2", "Del", "Ctrl+Z",
                           QString::fromUtf8("form: name “Kept”, count 3, H.264, 1080P, ✓ Update")};
        QTest::newRow("edited card deleted, undone, Esc")
            << 6 << QStringList{"click card 2", "Del", "Ctrl+Z", "Esc", "Ctrl+Y"};
        QTest::newRow("a card added while another is edited, cleared, undone")
            << 3
            << QStringList{"click card 2", "Esc", QString::fromUtf8("form: name “New”, count 2, H.265, 4MP, + Add"),
                           "click card 4", "Clear, Yes", "Ctrl+Z", "Ctrl+Z"};
    }

    void renumberingTheEditedCard()
    {
        QFETCH(int, groups);
        QFETCH(QStringList, steps);
        Soak soak(*m_catalogue, m_dir.path(), 0);
        QVERIFY(soak.start());
        CrashReport crashes;
        const QString opening = QStringLiteral("Open a plan of %1 groups (plan seed 7)").arg(groups);
        QVERIFY2(soak.step(opening), qPrintable(soak.report(QStringLiteral("failed"))));
        for (const QString& line : steps)
            QVERIFY2(soak.step(line), qPrintable(soak.report(QStringLiteral("failed"))));
        QVERIFY2(soak.undoAndRedoEverything(), qPrintable(soak.report(QStringLiteral("failed"))));
    }

    // The random run: VELOMAR_SOAK_STEPS steps (2,000 unless set) from
    // VELOMAR_SOAK_SEED.
    void randomRun()
    {
        const quint32 seed = settingOr("VELOMAR_SOAK_SEED", kDefaultSeed);
        const int steps = int(settingOr("VELOMAR_SOAK_STEPS", kDefaultSteps));
        qInfo("soak: %d steps from seed %u", steps, seed);
        Soak soak(*m_catalogue, m_dir.path(), seed);
        soak.setRandom(true);
        QVERIFY(soak.start());
        CrashReport crashes;
        Dice plans(seed ^ 0x5eedu);
        const QString opening = QStringLiteral("Open a plan of %1 groups (plan seed %2)")
                                    .arg(plans.between(5, 20))
                                    .arg(plans.next());
        QVERIFY2(soak.step(opening), qPrintable(soak.report(QStringLiteral("failed"))));
        // The whole history undone and redone at intervals the seed picks.
        Dice checks(seed ^ 0xc4ecu);
        int nextCheck = checks.between(40, 160);
        for (int done = 1; done <= steps; ++done) {
            const bool ok = done == nextCheck ? soak.undoAndRedoEverything() : soak.randomStep();
            if (done == nextCheck)
                nextCheck += checks.between(40, 160);
            QVERIFY2(ok, qPrintable(soak.report(QStringLiteral("failed"))));
            if (done % 10000 == 0)
                qInfo("soak: %d steps done", done);
        }
        QVERIFY2(soak.undoAndRedoEverything(), qPrintable(soak.report(QStringLiteral("failed"))));
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
