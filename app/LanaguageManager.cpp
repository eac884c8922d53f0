// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LanaguageManager.h"

#include "app/Configure.h"
#include "app/ConfigureManager.h"
#include "toolkit/KestraGUIToolkit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTranslator>

namespace apt {

LanaguageManager::LanaguageManager()
{
    install(static_cast<int>(ConfigureManager::instance()->getTranslator()));
}

LanaguageManager::~LanaguageManager()
{
    // Deleting a translator removes it from the application.
    qDeleteAll(m_translators);
    m_translators.clear();
}

void LanaguageManager::install(int language)
{
    m_iLanguage = language;

    QString programFile;
    QString qtFile;
    QString toolkitFile;
    switch (m_iLanguage) {
    case 0:
        programFile = QStringLiteral("velomar_en.qm");
        m_locale = QLocale(QLocale::English, QLocale::UnitedStates);
        break;
    case 1:
        programFile = QStringLiteral("velomar_zh.qm");
        qtFile = QStringLiteral("qt_zh_CN.qm");
        toolkitFile = QStringLiteral("KestraGUIToolkit_zh.qm");
        m_locale = QLocale(QLocale::Chinese, QLocale::China);
        break;
    case 8:
        programFile = QStringLiteral("velomar_ru.qm");
        qtFile = QStringLiteral("qt_ru.qm");
        m_locale = QLocale(QLocale::Russian, QLocale::Russia);
        break;
    default:
        break;
    }

    const QString folder = KestraGUIToolkit::GetTargetPath() + QStringLiteral("translations/");
    // A translator whose file is missing stays installed but empty: the
    // interface then falls back to the English source texts.
    auto add = [this, &folder](const QString& file) {
        auto* translator = new QTranslator;
        if (!file.isEmpty())
            (void)translator->load(file, folder);
        QCoreApplication::installTranslator(translator);
        m_translators.append(translator);
    };

    add(programFile);
    if (!qtFile.isEmpty())
        add(qtFile);
    // Installed last so its texts win over Qt's own for the toolkit widgets.
    add(toolkitFile);
    // Figures are formatted with the language's locale from here on.
    KestraGUIToolkit::InitGuiLocale(m_locale);
}

void LanaguageManager::switchTo(int language)
{
    if (language == m_iLanguage)
        return;
    // Out first, so that no text of the old language can still be found
    // behind the new one's gaps.
    qDeleteAll(m_translators);
    m_translators.clear();
    install(language);
    // Installing an empty translator tells nobody, and a language without
    // files of its own has only those: the widgets are told here whatever
    // was installed.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        QEvent changed(QEvent::LanguageChange);
        QCoreApplication::sendEvent(application, &changed);
    }
}

QList<int> LanaguageManager::knownLanguages()
{
    return {0, 1, 8};
}

QList<int> LanaguageManager::offeredLanguages()
{
    QList<int> offered;
    const QList<int> known = knownLanguages();
    const Configure* entry = ConfigureManager::instance()->getConfigure(CONFIGURE_LANGUAGES);
    const QStringList parts = entry ? entry->value().split(QLatin1Char(',')) : QStringList();
    for (const QString& part : parts) {
        // Read here rather than through getLanguages(), which turns "1 " or
        // "x" into 0 and would offer English for them.
        bool ok = false;
        const int number = part.trimmed().toInt(&ok);
        if (ok && known.contains(number) && !offered.contains(number))
            offered.append(number);
    }
    return offered.isEmpty() ? known : offered;
}

QString LanaguageManager::nativeName(int language)
{
    switch (language) {
    case 0: return QStringLiteral("English");
    // Kept as UTF-8 text so the names read the same whatever the system's
    // code page is.
    case 1: return QString::fromUtf8("中文");
    case 8: return QString::fromUtf8("Русский");
    default: return QString();
    }
}

bool LanaguageManager::storeLanguage(int language, QString* error)
{
    return ConfigureManager::instance()->setValue(CONFIGURE_TRANSLATOR, QString::number(language), error);
}

int LanaguageManager::getLanguage() const
{
    return m_iLanguage;
}

QLocale LanaguageManager::getLocale() const
{
    return m_locale;
}

int LanaguageManager::translatorCount() const
{
    return m_translators.size();
}

QList<QTranslator*> LanaguageManager::translators() const
{
    return m_translators;
}

} // namespace apt
