// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "toolkit/CUiSingleton.h"

#include <QList>
#include <QLocale>
#include <QString>

class QTranslator;

namespace apt {

// The interface language of this run: installs the translators for the
// configured language at start and picks the locale; switchTo() puts
// another language in their place while the program runs.
class LanaguageManager : public KestraGUIToolkit::CUiSingleton<LanaguageManager>
{
public:
    LanaguageManager();
    ~LanaguageManager() override;

    // The languages the program has texts for, by their numbers in
    // Setup.xml: 0 English, 1 Chinese, 8 Russian.
    static QList<int> knownLanguages();
    // What Setup.xml's Languages entry offers, in its order, without
    // repeats and without numbers the program has no texts for; all known
    // languages when the entry offers none of them.
    static QList<int> offeredLanguages();
    // A language's name in that language ("English", "中文", "Русский");
    // empty for a number the program does not know.
    static QString nativeName(int language);
    // Makes `language` the one the next start uses (Setup.xml's Translator,
    // written atomically); switchTo() is what changes the running one.
    // `error` gets the system's reason when the file could not be written.
    static bool storeLanguage(int language, QString* error = nullptr);

    // Removes this language's translators and installs those of
    // `language`, makes its locale the one figures are formatted with, then tells the application (and so every
    // widget) of the change by a QEvent::LanguageChange. Nothing happens
    // for the language that runs already.
    void switchTo(int language);

    int getLanguage() const;
    QLocale getLocale() const;
    int translatorCount() const;
    QList<QTranslator*> translators() const;

private:
    void install(int language);

    QLocale m_locale;
    QList<QTranslator*> m_translators;
    int m_iLanguage = 0;
};

} // namespace apt
