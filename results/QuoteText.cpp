// SPDX-FileCopyrightText: 2026 The Velomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/QuoteText.h"

#include "toolkit/KestraGUIToolkit.h"
#include "zodiz/DialogPlacement.h"
#include "zodiz/DialogRunner.h"
#include "zodiz/TipDialog.h"

#include <QDialog>
#include <QFileInfo>
#include <QLocale>

#include <cmath>

namespace {

// Leaves out group separators so that parseAmount can read the text back. parseAmount accepts only
// digits and one decimal point, so a "1,234" from the plain GUI locale would be refused.
QLocale plainLocale()
{
    QLocale locale = KestraGUIToolkit::GuiLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// Fewest decimals (0 to 2) that show `value` to the cent.
int decimalsOf(double value)
{
    // The value is rounded to whole cents first, and the sign is ignored. For example, 40 gives
    // 4000 cents and 0 decimals, 2.5 gives 250 and 1 decimal, and 0.25 gives 25 and 2 decimals.
    // 2.004 rounds to 200 cents, so it shows as "2".
    const qint64 cents = qint64(std::llround(std::fabs(value) * 100.0));
    return cents % 100 == 0 ? 0 : (cents % 10 == 0 ? 1 : 2);
}

} // namespace

QString QuoteText::money(double value)
{
    // Always shows two decimals and the locale's group separators, so 1234.5 becomes "1,234.50" in
    // an English locale.
    return KestraGUIToolkit::GuiLocale().toString(value, 'f', 2);
}

QString QuoteText::quantity(double value)
{
    return KestraGUIToolkit::GuiLocale().toString(value, 'f', decimalsOf(value));
}

QString QuoteText::editable(double value)
{
    // Uses the same decimals rule as quantity() but without group separators, so the field's text
    // passes parseAmount unchanged.
    return plainLocale().toString(value, 'f', decimalsOf(value));
}

QString QuoteText::editableMoney(double value)
{
    return plainLocale().toString(value, 'f', 2);
}

bool QuoteText::parseAmount(const QString& typed, double maximum, double& value, QString* why)
{
    // Stores the message only when the caller asked for one, and always returns false, so each
    // check below can end with a single return.
    const auto refuse = [why](const QString& message) {
        if (why)
            *why = message;
        return false;
    };
    QString text = typed.trimmed();
    if (text.isEmpty())
        return refuse(tr("a number is needed, such as 180 or 49.90"));
    // Both the ASCII hyphen and the Unicode minus sign count as negative. This check comes before
    // the character filter so that "-5" is reported as negative, not as "not a number".
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QChar(0x2212)))
        return refuse(tr("“%1” is negative; give a number from 0").arg(text));
    const QString point = KestraGUIToolkit::GuiLocale().decimalPoint();
    if (point != QLatin1String("."))
        text.replace(point, QLatin1String("."));
    // Allows at most one point and refuses a bare "."; the loop then refuses any character other
    // than a digit or a point. Empty input was already turned away above.
    bool plain = text.count(QLatin1Char('.')) <= 1 && text != QLatin1String(".");
    for (const QChar c : std::as_const(text))
        plain = plain && ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'));
    if (!plain || text.size() > 16)
        return refuse(tr("“%1” is not a number; give a number such as 180 or 49.90").arg(typed.trimmed()));
    const qsizetype at = text.indexOf(QLatin1Char('.'));
    // Counts the characters after the point. For "49.905", the point is at index 2 and the size is
    // 6, so 6 − 2 − 1 = 3 decimals, which is refused.
    if (at >= 0 && text.size() - at - 1 > 2)
        return refuse(tr("“%1” has more than two decimals").arg(typed.trimmed()));
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok)
        return refuse(tr("“%1” is not a number; give a number such as 180 or 49.90").arg(typed.trimmed()));
    // Zero and `maximum` itself pass. The refusal shows the maximum without decimals or
    // separators.
    if (number > maximum)
        return refuse(tr("“%1” is more than %2").arg(typed.trimmed(), plainLocale().toString(maximum, 'f', 0)));
    value = number;
    return true;
}

QString QuoteText::askCsvToSave(QWidget* parent, const QString& caption, const QString& suggested)
{
    QString path =
        zodiz::DialogRunner::getSaveFileName(parent, caption, suggested, tr("CSV files (*.csv);;All files (*)"));
    // A cancelled dialog returns an empty path, and a name that already has a suffix is returned
    // as chosen.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    // Trailing dots are dropped so that "bill." becomes "bill.csv" rather than "bill..csv".
    // QFileInfo gives "bill." an empty suffix, which is why it reaches this line.
    while (path.endsWith(QLatin1Char('.')))
        path.chop(1);
    path += QStringLiteral(".csv");
    if (!QFileInfo::exists(path))
        return path;
    // The file dialog only checked the name as it was typed, so the new ".csv" name gets its own
    // replace question here.
    NM_Velomar::TipDialog dialog;
    dialog.setObjectName(QStringLiteral("ReplaceDialog"));
    dialog.setDialogFixedSize(420, 200);
    dialog.setTitle(caption);
    dialog.setTipText(tr("“%1” already exists. Replace it?").arg(QFileInfo(path).fileName()));
    dialog.setConfirmButtonText(tr("Replace"));
    zodiz::centreOnWindow(parent, &dialog);
    // Declining the replace returns an empty path, which callers treat the same as a cancel.
    return zodiz::DialogRunner::exec(&dialog) == QDialog::Accepted ? path : QString();
}

QString QuoteText::askCsvToOpen(QWidget* parent, const QString& caption, const QString& folder)
{
    return zodiz::DialogRunner::getOpenFileName(parent, caption, folder, tr("CSV files (*.csv);;All files (*)"));
}

