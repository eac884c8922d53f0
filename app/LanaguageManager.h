#pragma once
#include "toolkit/CUiSingleton.h"

#include <QList>
#include <QLocale>

class QTranslator;

namespace apt {

// Fixes the interface language once per run: installs the translators for the
// configured language and picks the locale.
class LanaguageManager : public KestraGUIToolkit::CUiSingleton<LanaguageManager>
{
public:
    LanaguageManager();
    ~LanaguageManager() override;

    int getLanguage() const;
    QLocale getLocale() const;
    int translatorCount() const;
    QList<QTranslator*> translators() const;

private:
    QLocale m_locale;
    QList<QTranslator*> m_translators;
    int m_iLanguage = 0;
};

} // namespace apt
