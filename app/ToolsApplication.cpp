// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ToolsApplication.h"

#include "app/Configure.h"
#include "app/ConfigureManager.h"
#include "app/LanaguageManager.h"
#include "app/VelomarMainPage.h"
#include "document/PlanDocument.h"
#include "engine/Catalogue.h"
#include "toolkit/CFile.h"
#include "toolkit/KestraGUIToolkit.h"
#include "toolkit/Logging.h"
#include "toolkit/UserFileMove.h"
#include "zodiz/BaseDialog.h"
#include "zodiz/BaseTitle.h"
#include "zodiz/DialogRunner.h"
#include "zodiz/Restyle.h"

#include "ISkinPlugin.h"

#include <QDataStream>
#include <QDir>
#include <QResource>
#include <QFontInfo>
#include <QHash>
#include <QHelpEvent>
#include <QIcon>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPalette>
#include <QPluginLoader>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTextCodec>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

#include <memory>

namespace apt {
namespace {
const QString kDefaultSkin = QStringLiteral("Lustrel");
const QString kDefaultFontFamily = QStringLiteral("Microsoft YaHei");
const QString kToolkitSheets = QStringLiteral(":/Kestrasuite/Qss/Qss/KestraGUIToolkit/");
const QString kVelomarSheet = QStringLiteral(":/Kestrasuite/Qss/Qss/Velomar/Velomar.qss");
const QString kWindowIcon = QStringLiteral(":/zodiz/complex/Images/System/Complex/calculate.png");

// A property counts as set when it exists and, for text, is not the null
// string: a widget whose tool tip was never set has a null one, while a tool
// tip or text set to "" is still set.
bool hasProperty(const QObject* object, const char* name)
{
    const QVariant value = object->property(name);
    if (!value.isValid())
        return false;
    if (value.metaType().id() == QMetaType::QString)
        return !value.toString().isNull();
    return !value.isNull();
}

// Set while the application font changes on purpose: the font events are
// otherwise kept from the widgets (see notify()).
bool g_fontChanging = false;

ToolsApplication::ProcessStarter& processStarter()
{
    static ToolsApplication::ProcessStarter starter;
    return starter;
}

// The start-up messages are a little larger than the others: 400 x 256.
void prepareStartUpMessage(zodiz::BaseDialog& dialog, const QString& text, bool acknowledgeOnly)
{
    dialog.prepareMessage(QStringLiteral("APP_WARNINGDLG"), ToolsApplication::tr("Hint"), text, QSize(400, 256),
                          acknowledgeOnly);
}
} // namespace

ToolsApplication::ToolsApplication(const QString& id, int& argc, char** argv)
    : SharedTools::QtSingleApplication(id, argc, argv)
{
    connect(this, &SharedTools::QtSingleApplication::messageReceived, this, [this](const QByteArray& message) {
        QStringList files;
        if (readOpenFilesMessage(message, &files) && !files.isEmpty())
            emit filesHandedOver(files);
    });
}

ToolsApplication::~ToolsApplication() = default;

bool ToolsApplication::init()
{
    loadConfigure();
    initFont();
    loadSkin();
    loadStyle();
    initCodec();
    if (isRunning()) {
        // Files go to the copy that runs, which opens them; only without
        // files, or when it does not take them, is the user told.
        if (m_filesToOpen.isEmpty() || !handOverFiles())
            showAlreadyRunning();
        return false;
    }
    return checkScreen();
}

void ToolsApplication::loadConfigure()
{
    // A missing Setup.xml is normal on a fresh install: defaults apply. The
    // user's copy, once a setting was changed, wins over the shipped one.
    (void)ConfigureManager::instance()->load(KestraGUIToolkit::DataFileForReading(QStringLiteral("Setup.xml")));
}

QString ToolsApplication::installedFamily(const QString& family)
{
    // A configured family this machine lacks sends every font made from it
    // (each size, each widget's own font) through fontconfig's fallback
    // search again; a dozen of them were an eighth of the start-up. The
    // match is asked for once and its answer used from then on, which draws
    // exactly what the fallback drew.
    static QHash<QString, QString> resolved;
    const auto known = resolved.constFind(family);
    if (known != resolved.cend())
        return *known;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return family;
    QFont probe(family, kDefaultFontSize);
    probe.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    QString found = QFontInfo(probe).family();
    if (found.isEmpty())
        found = family;
    resolved.insert(family, found);
    return found;
}

QFont ToolsApplication::defaultFont(const QString& family)
{
    QFont font(installedFamily(family), kDefaultFontSize);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    return font;
}

QString ToolsApplication::fontFamilyForLanguage(int language)
{
    switch (language) {
    case 9: return QStringLiteral("Batang");
    case 10: return QStringLiteral("Tahoma");
    default: return kDefaultFontFamily;
    }
}

void ToolsApplication::switchLanguage(int language)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // The font the language would have had at start-up.
        const QFont font = defaultFont(fontFamilyForLanguage(language));
        if (QApplication::font().family() != font.family()) {
            g_fontChanging = true;
            QApplication::setFont(font);
            g_fontChanging = false;
        }
    }
    LanaguageManager::instance()->switchTo(language);
}

void ToolsApplication::initFont()
{
    setFont(defaultFont(kDefaultFontFamily));
}

bool ToolsApplication::offersSkin(const QJsonObject& metaData, const QString& name)
{
    if (metaData.value(QLatin1String("IID")).toString() != QLatin1String(qobject_interface_iid<Kestrasuite::ISkinPlugin*>()))
        return false;
    const QJsonArray keys = metaData.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
    return keys.contains(QJsonValue(name));
}

Kestrasuite::ISkinPlugin* ToolsApplication::findSkinPlugin(const QString& name, const QString& folder)
{
    if (name.isNull())
        return nullptr;
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Unsorted);
    for (const QString& file : files) {
        // The loader goes out of scope after each file without unloading:
        // a loaded skin must stay loaded for its resources to stay readable.
        QPluginLoader loader(QDir::cleanPath(folder + QLatin1Char('/') + file));
        // The metadata is read from the file without loading it, so other
        // plug-ins and stray files in the folder are never loaded.
        if (!offersSkin(loader.metaData(), name))
            continue;
        QObject* root = loader.instance();
        if (!root)
            continue;
        auto* plugin = qobject_cast<Kestrasuite::ISkinPlugin*>(root);
        if (!plugin)
            continue;
        if (plugin->keys().contains(name))
            return plugin;
    }
    return nullptr;
}

void ToolsApplication::loadSkin()
{
    const Configure* entry = ConfigureManager::instance()->getConfigure(CONFIGURE_SKIN);
    const QString name = entry ? entry->value() : kDefaultSkin;
    const QString folder = KestraGUIToolkit::GetPluginPath() + QStringLiteral("skins/");
    // Finding it is what every start does: only for whoever asks. Without
    // it the window has no artwork, which a supporter must be able to see.
    if (findSkinPlugin(name, folder))
        qCDebug(lcSkin, "[Tool]LoadSkin = %s Success", qPrintable(name));
    else
        qCWarning(lcSkin, "[Tool]LoadSkin = %s failed", qPrintable(name));
}

QStringList ToolsApplication::toolkitStyleSheetFiles(const QString& folder)
{
    QStringList files;
    if (folder.startsWith(QLatin1Char(':'))) {
        // The skin's folder is in the resource tree, which names its files
        // in the order a listing of the folder gives them, for a tenth of
        // the listing's work.
        // QResource keeps the listing to itself and its kind.
        struct Entry : QResource
        {
            using QResource::QResource;
            using QResource::children;
            using QResource::isDir;
        };
        const Entry tree(folder);
        const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        for (const QString& name : tree.children()) {
            if (!Entry(base + name).isDir())
                files.append(name);
        }
    } else {
        files = QDir(folder).entryList(QDir::Files, QDir::Unsorted);
    }
    files.removeAll(QStringLiteral("MacSpecial.qss"));
    return files;
}

QString ToolsApplication::buildStyleSheet(const QString& toolkitFolder, const QString& lastSheet)
{
    return KestraGUIToolkit::CFile::ReadAll(toolkitStyleSheetFiles(toolkitFolder), toolkitFolder)
           + KestraGUIToolkit::CFile::ReadAll(lastSheet);
}

void ToolsApplication::loadStyle()
{
    if (QStyle* style = QStyleFactory::create(QStringLiteral("CommonStyle")))
        setStyle(style);
    else
        qCDebug(lcSkin, "[ToolsApplication::loadStyle]The CommonStyle does not exist.");
    QString sheet = buildStyleSheet(kToolkitSheets, kVelomarSheet);
    // The skin's colours for every widget go into the application palette.
    QPalette colours = palette();
    if (zodiz::liftUniversalColours(sheet, colours))
        setPalette(colours);
    setStyleSheet(sheet);
}

void ToolsApplication::initCodec()
{
    KestraGUIToolkit::InitGuiTextCodec(QTextCodec::codecForLocale());
    // First use: installs the translators, so everything shown from here on
    // is translated.
    LanaguageManager* languages = LanaguageManager::instance();
    const int language = languages->getLanguage();
    if (language == 9 || language == 10)
        setFont(defaultFont(fontFamilyForLanguage(language)));
    KestraGUIToolkit::InitGuiLocale(languages->getLocale());
}

bool ToolsApplication::screenCheckPasses(const QList<QRect>& screens)
{
    bool wideEnough = false;
    bool highEnough = false;
    for (const QRect& screen : screens) {
        if (screen.right() + 1 >= kReferenceWidth)
            wideEnough = true;
        if (screen.bottom() + 1 >= kReferenceHeight)
            highEnough = true;
    }
    return wideEnough && highEnough;
}

bool ToolsApplication::checkScreen()
{
    QList<QRect> geometries;
    for (const QScreen* screen : QGuiApplication::screens())
        geometries.append(screen->geometry());
    if (screenCheckPasses(geometries)) {
        setWindowIcon(QIcon(kWindowIcon));
        return true;
    }

    zodiz::BaseDialog dialog;
    prepareStartUpMessage(dialog, tr("Display resolution less than 1024*768,are you sure to start the program?"), false);
    return zodiz::DialogRunner::exec(&dialog) == QDialog::Accepted;
}

void ToolsApplication::showHint(const QString& text)
{
    zodiz::BaseDialog dialog;
    prepareStartUpMessage(dialog, text, true);
    zodiz::DialogRunner::exec(&dialog);
}

void ToolsApplication::showAlreadyRunning()
{
    showHint(tr("Velomar is already running."));
}

void ToolsApplication::setProcessStarter(ProcessStarter starter)
{
    processStarter() = std::move(starter);
}

bool ToolsApplication::restart()
{
    const QString program = applicationFilePath();
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // The user manual is looked up in the working folder.
    const QString folder = QDir::currentPath();

    releaseInstance();
    const bool started = processStarter() ? processStarter()(program, arguments, folder)
                                          : QProcess::startDetached(program, arguments, folder);
    if (!started) {
        (void)isRunning();   // takes the guard back
        qCWarning(lcApp, "[ToolsApplication] could not start %s again", qPrintable(program));
        showHint(tr("Velomar could not be restarted. Start it again yourself."));
        return false;
    }
    // Ends the event loop without the exit question: the plan was already
    // given up when the restart was confirmed.
    exit(0);
    return true;
}

bool ToolsApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        if (event->type() == QEvent::ApplicationFontChange && !g_fontChanging)
            return true;

        if (event->type() == QEvent::ToolTip && receiver && hasProperty(receiver, "toolTip")
            && !receiver->inherits("QLineEdit")) {
            // Labels, buttons and combo boxes show what they currently hold,
            // which may be cut off on screen; the tool tip text itself only
            // marks that they want one.
            const char* source = hasProperty(receiver, "text")          ? "text"
                                 : hasProperty(receiver, "currentText") ? "currentText"
                                                                        : nullptr;
            if (source) {
                const auto* help = static_cast<QHelpEvent*>(event);
                QToolTip::showText(help->globalPos(), receiver->property(source).toString(),
                                   qobject_cast<QWidget*>(receiver));
                return true;
            }
        }
        return SharedTools::QtSingleApplication::notify(receiver, event);
    } catch (...) {
        // An exception must not end the event loop; the event just counts as
        // not handled.
        return false;
    }
}

ToolsApplication::WindowPlacement ToolsApplication::mainWindowGeometry(const QRect& available)
{
    WindowPlacement placement;
    const int w = available.width();
    const int h = available.height();
    if (h >= kMainWindowHeight) {
        // Keep the screen's aspect ratio at the reference height; the window
        // system picks the position.
        placement.size = QSize(static_cast<int>(static_cast<qint64>(w) * kMainWindowHeight / h), kMainWindowHeight);
        placement.moveToOrigin = false;
    } else {
        placement.size = QSize(w, h);
        placement.moveToOrigin = true;
    }
    return placement;
}

void ToolsApplication::placeMainWindow(QWidget* window, const QRect& available)
{
    if (!window)
        return;
    const WindowPlacement placement = mainWindowGeometry(available);
    window->resize(placement.size);
    if (placement.moveToOrigin)
        window->move(0, 0);
}

namespace {
const QByteArray kOpenFilesTag = QByteArrayLiteral("velomar-open/1");
} // namespace

QStringList ToolsApplication::filesFromArguments(const QStringList& arguments, const QString& folder)
{
    QStringList files;
    for (const QString& argument : arguments) {
        if (argument.isEmpty() || argument.startsWith(QLatin1Char('-')))
            continue;
        files << QDir::cleanPath(QDir(folder).absoluteFilePath(argument));
    }
    return files;
}

void ToolsApplication::setFilesToOpen(const QStringList& files)
{
    m_filesToOpen = files;
}

QByteArray ToolsApplication::openFilesMessage(const QStringList& files)
{
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kOpenFilesTag << files;
    return message;
}

bool ToolsApplication::readOpenFilesMessage(const QByteArray& message, QStringList* files)
{
    QDataStream in(message);
    in.setVersion(QDataStream::Qt_6_0);
    QByteArray tag;
    QStringList list;
    in >> tag >> list;
    if (in.status() != QDataStream::Ok || tag != kOpenFilesTag)
        return false;
    if (files)
        *files = list;
    return true;
}

bool ToolsApplication::handOverFiles()
{
    if (sendMessage(openFilesMessage(m_filesToOpen)))
        return true;
    qCWarning(lcApp, "[ToolsApplication] the running copy did not take the files");
    return false;
}

int ToolsApplication::startUp(int& argc, char** argv, const BeforeLoop& beforeLoop, OldUserFiles oldFiles)
{
    return startUp(QStringLiteral("Velomar"), argc, argv, beforeLoop, oldFiles);
}

int ToolsApplication::startUp(const QString& id, int& argc, char** argv, const BeforeLoop& beforeLoop,
                              OldUserFiles oldFiles)
{
    ToolsApplication app(id, argc, argv);
    app.setApplicationName(tr("Velomar"));
    // Before anything reads the settings, the equipment or the prices.
    if (oldFiles == OldUserFiles::Move)
        KestraGUIToolkit::MoveUserFilesOutOfBuildTree();
    // Lets the desktop match the windows to the menu entry and its icon.
    app.setDesktopFileName(QStringLiteral("com.velomar.Velomar"));
    addLibraryPath(QDir::toNativeSeparators(KestraGUIToolkit::GetPluginPath()));
    app.setFilesToOpen(filesFromArguments(app.arguments().mid(1), QDir::currentPath()));

    if (!app.init()) {
        // No loop runs yet; this only records the request.
        app.exit(0);
        return -1;
    }

    // ---- Main window -------------------------------------------------------
    // The shipped data is read once, here, for every page. The catalogue,
    // the plan and then the window are declared after the application
    // object and in this order, so each ends before what it points into.
    engine::Catalogue catalogue;
    PlanDocument document(&catalogue);
    auto mainPage = std::make_unique<VelomarMainPage>(&catalogue, &document);
    mainPage->connectPages();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        placeMainWindow(mainPage.get(), screen->availableGeometry());
    mainPage->show();
    // Files given to a later start arrive here; the ones given to this
    // start open now, after the offer to restore a plan lost in a crash.
    QObject::connect(&app, &ToolsApplication::filesHandedOver, mainPage.get(),
                     &VelomarMainPage::openHandedOverFiles);
    mainPage->startSession(app.filesToOpen());
    if (beforeLoop)
        beforeLoop(app, mainPage.get());
    const int code = app.exec();
    mainPage.reset();
    return code;
}

} // namespace apt
